// Resource identifiers of kvr2014, shared by the resource script and the code.
#pragma once

#define IDS_APP_TITLE 1
#define IDS_FONT_GOTHIC 2
