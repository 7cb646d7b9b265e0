// Resource and command numbers of the creation-conditions and
// inter-subject-conditions screens.
#pragma once

// Creation conditions: form, menu and the option boxes.
#define IDD_CREATION_CONDITIONS 179
#define IDR_CREATION_CONDITIONS 138
#define IDC_COND_MEETINGS 542
#define IDC_COND_LUNCH_BREAK 543
#define IDC_COND_HOMEROOM 544
#define IDC_COND_EXIT 108

// Inter-subject conditions: form, menu (its toolbar is 250) and commands.
#define IDD_SUBJECT_PAIRS 213
#define IDR_SUBJECT_PAIRS 140
#define IDR_SUBJECT_PAIRS_BAR 250
#define ID_PAIR_NEW 32879
#define ID_PAIR_DELETE 32880
#define IDC_PAIR_NEW_BUTTON 103
#define IDC_PAIR_DELETE_BUTTON 104
#define IDC_PAIR_END_DELETE 410
#define IDC_PAIR_EXIT 108
#define IDC_PAIR_COMBO 150
#define IDC_PAIR_BAR 418

// The subject picker "科目一覧".
#define IDD_SUBJECT_PICK 214
#define IDC_PICK_BAR 456
#define IDC_PICK_ENTER 415
