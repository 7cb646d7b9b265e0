// The file format choices of the timetable export and of filing.
#pragma once

#define IDD_EXPORT_FORMAT 335
#define IDC_EXPORT_CSV 1120
#define IDC_EXPORT_XML 1121
#define IDD_FILING_TYPE 232
#define IDC_FILING_CSV 1062
#define IDC_FILING_TEXT 1063
#define IDC_PF_FILING 493
