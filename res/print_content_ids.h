// The print-content editor and its border dialog.
#pragma once

#define IDD_PRINT_CONTENT_EDIT 247
#define IDD_CELL_RULE_LINE 255

// Print-content editor.
#define IDC_PCE_TARGET 1201
#define IDC_PCE_CHANGE 1202
#define IDC_PCE_KIND_GROUP 1203
#define IDC_PCE_BY_SUBJECT 1204
#define IDC_PCE_BY_PIECE 1205
#define IDC_PCE_SINGLE 1206
#define IDC_PCE_COPY_MARK 1207
#define IDC_PCE_LINE_EDIT 539
#define IDC_PCE_VSCROLL 390
#define IDC_PCE_HSCROLL 391
#define IDC_PCE_REGISTER 570
#define IDC_PCE_RESET 106
#define IDC_PCE_COPY 1018
#define IDC_PCE_COPY_END 411
#define IDC_PCE_CANCEL 216

// Border style: 基準通り to 二重線, and the bulk boxes.
#define IDC_CRL_LAYOUT 575
#define IDC_CRL_NONE 576
#define IDC_CRL_SOLID 577
#define IDC_CRL_DOTTED 578
#define IDC_CRL_THICK 579
#define IDC_CRL_DOUBLE 580
#define IDC_CRL_BULK_H 571
#define IDC_CRL_BULK_V 572
