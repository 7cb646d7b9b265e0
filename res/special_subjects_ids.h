// The special subjects, their member picker and the piece pairs.
#pragma once

// "追加（科目）": picks the members of a special subject, course or elective group.
#define IDD_PICK_SUBJECT 3960
#define IDC_PICK_SUBJECT_BAR 418
#define IDC_PICK_SUBJECT_QUIT 108
#define IDC_PICK_SUBJECT_REGISTER 415

// The special-subject detail screen and its change dialog ("特別科目修正").
#define IDD_SPECIAL_SUBJECT_DETAIL 3961
#define IDC_MEMBER_LIST_BAR 418
#define ID_SPECIAL_SUBJECT_RENAME 32876
#define IDD_SPECIAL_SUBJECT_CHANGE 3962
#define IDC_CHANGE_EDIT 1000
#define IDC_CHANGE_REGISTER 415

// The inter-piece attributes screen and its pair dialog.
#define IDD_PIECE_PAIRS 3963
#define IDC_PAIR_LIST_BAR 456
#define IDD_PIECE_PAIR 3964
#define IDC_PAIR_FIRST_CLASS 134
#define IDC_PAIR_FIRST_PIECE 478
#define IDC_PAIR_SECOND_CLASS 142
#define IDC_PAIR_SECOND_PIECE 523
#define IDC_PAIR_REGISTER 415
#define IDC_PAIR_QUIT 108

// The menus of the special-subject list, the pairs and the special-subject detail.
#define IDR_SPECIAL_SUBJECTS 137
#define IDR_PIECE_PAIRS 140
#define IDR_SPECIAL_SUBJECT_DETAIL 153

// Their screen toolbars.
#define IDR_SPECIAL_SUBJECTS_BAR 254
#define IDR_PIECE_PAIRS_BAR 250
#define IDR_SPECIAL_SUBJECT_DETAIL_BAR 246
