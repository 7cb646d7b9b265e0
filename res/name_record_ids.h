// The name-record dialog: a name and an abbreviation of one dictionary entry.
#pragma once

#define IDD_NAME_RECORD 3950
#define IDC_NAME_RECORD_EDIT 1000
#define IDC_NAME_RECORD_REGISTER 415
