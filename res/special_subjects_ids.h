// The special subjects, their member picker and the piece pairs.
#pragma once

// "追加（科目）": picks the members of a special subject, course or elective group.
#define IDD_PICK_SUBJECT 3960
#define IDC_PICK_SUBJECT_BAR 418
#define IDC_PICK_SUBJECT_QUIT 108
#define IDC_PICK_SUBJECT_REGISTER 415
