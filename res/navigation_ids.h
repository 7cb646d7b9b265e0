// Resource ids of the navigation pane and the wizard.
#pragma once

#define IDD_NAVIGATION_PANE 167
#define IDC_NAV_TAB 1006
#define IDC_NAV_SHARED_ENTRY 1162
#define IDC_NAV_IMPORT_EXPORT 1163
#define IDC_NAV_TREE_KAVELO 1170
#define IDC_NAV_TREE_PRINALTO 1171
// The trees' images: 16 pixels each, side by side, magenta where clear.
#define IDB_NAV_IMAGES_HIGH 130
#define IDB_NAV_IMAGES_JUNIOR 259

#define IDD_WIZARD 224
#define IDC_WIZARD_BACK 414
#define IDC_WIZARD_NEXT 415
#define IDC_WIZARD_ALWAYS 32910
#define IDC_WIZARD_GUIDE 1119
#define IDC_WIZARD_SCROLL 1019
#define IDC_WIZARD_TITLE 1120
