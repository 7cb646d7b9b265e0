// The course detail and student subjects screens and the course name dialog.
#pragma once

#define IDD_COURSE_DETAIL 3990
#define IDD_STUDENT_SUBJECTS 3991
#define IDC_SUBJECT_TABLE_BAR 418

// "コース情報設定": the course's name.
#define IDD_COURSE_NAME 282
#define IDC_COURSE_NAME_EDIT 1000
#define IDC_COURSE_NAME_REGISTER 415

#define ID_COURSE_RENAME 32877
#define ID_SORT_BY_ELECTIVE_GROUP 32881
#define ID_SET_FROM_COURSE 32903
#define ID_STUDENT_RENAME 32904
#define ID_ADD_SUBJECTS 458

// The menus (the templates of screens 806 and 807) and 806's toolbar.
#define IDR_COURSE_DETAIL 192
#define IDR_STUDENT_SUBJECTS 193
#define IDR_COURSE_DETAIL_BAR 209
