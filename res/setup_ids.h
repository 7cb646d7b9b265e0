// Resource identifiers of setup, shared by the resource script and the code.
#pragma once

#define IDD_SETUP_WELCOME 103
#define IDD_SETUP_LICENCE 104
#define IDD_SETUP_FOLDER 105
#define IDD_SETUP_COPY 106

#define IDC_SETUP_BROWSE 4
#define IDC_SETUP_START 1000
#define IDC_SETUP_HEADING 1005
#define IDC_SETUP_TEXT 1006
#define IDC_SETUP_LABEL 1007
#define IDC_SETUP_FOLDER_NEXT 1008
#define IDC_SETUP_PROGRESS 1009
#define IDC_SETUP_FOLDER 1011
#define IDC_SETUP_LICENCE 1012
#define IDC_SETUP_DISAGREE 1013
#define IDC_SETUP_AGREE 1014

// The button that goes one page back.
#define IDC_SETUP_BACK 3
