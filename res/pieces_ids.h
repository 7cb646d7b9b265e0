// The piece counts and piece detail screens and the piece-adding dialog.
#pragma once

#define IDD_PIECE_COUNTS 3920
#define IDD_PIECE_DETAIL 3921
#define IDD_ADD_PIECE_SUBJECT 3922

// The templates of the screens (their menus and keys) and their toolbars.
#define IDR_PIECE_COUNTS 210
#define IDR_PIECE_DETAIL 139
#define IDR_PIECE_COUNTS_BAR 237
#define IDR_PIECE_DETAIL_BAR 132

#define IDC_PIECE_LIST_BAR 418
#define IDC_PIECE_CLASS_BAR 419
#define IDC_PIECE_MODE_BOX 463
#define IDC_PIECE_COMPACT 1005
#define IDC_PIECE_DETAILED 1006

#define ID_PIECE_ADD_REGULAR 459
#define ID_PIECE_ADD_SPECIAL 460
#define ID_PIECE_ADD_SPLIT 32926
#define ID_PIECE_DELETE 32880
#define ID_PIECE_DELETE_ALL 32899

#define IDC_ADD_PIECE_CLOSE 108
#define IDC_ADD_PIECE_REGISTER 415
#define IDC_ADD_PIECE_CANCEL 468
