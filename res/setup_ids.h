// Resource identifiers of setup, shared by the resource script and the code.
#pragma once

#define IDS_SETUP_TITLE 1
