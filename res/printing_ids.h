// Resource ids of the printing windows.
#pragma once

#define IDD_PRINT_ABORT 205
#define IDC_PRINT_ABORT_STOP 525
#define IDC_PRINT_ABORT_TEXT 526
