// The screen types of the program: every window the user works in is one
// MDI child of one type. The table holds what the opener and the child frame
// need of each: caption, command, template, toolbar, minimum size, which
// open flag it shares and which open screens refuse it.
#pragma once

#include <span>
#include <string>

namespace kvr {

inline constexpr int SCREEN_SUBJECT_NAMES = 101;
inline constexpr int SCREEN_OTHER_NAMES = 102;
inline constexpr int SCREEN_SCHOOL_INFO = 201;
inline constexpr int SCREEN_SUBJECT_AREA_INFO = 202;
inline constexpr int SCREEN_DUTY_INFO = 203;
inline constexpr int SCREEN_MEETING_INFO = 204;
inline constexpr int SCREEN_GRADE_INFO = 205;
inline constexpr int SCREEN_CLASS_INFO = 206;
inline constexpr int SCREEN_ROOM_INFO = 207;
inline constexpr int SCREEN_TEACHER_INFO = 208;
inline constexpr int SCREEN_REGULAR_SUBJECT_INFO = 209;
inline constexpr int SCREEN_EVENT_INFO = 210;
inline constexpr int SCREEN_SPECIAL_SUBJECTS = 301;
inline constexpr int SCREEN_PIECES_BY_TEACHER = 302;
inline constexpr int SCREEN_PIECES_BY_CLASS = 303;
inline constexpr int SCREEN_PIECES_BY_ROOM = 304;
inline constexpr int SCREEN_PIECE_PAIR_ATTRIBUTES = 305;
inline constexpr int SCREEN_SPECIAL_SUBJECT_DETAIL = 306;
inline constexpr int SCREEN_PIECES_BY_TEACHER_DETAIL = 308;
inline constexpr int SCREEN_PIECES_BY_CLASS_DETAIL = 309;
inline constexpr int SCREEN_PIECES_BY_ROOM_DETAIL = 310;
inline constexpr int SCREEN_PIECE_CHECK = 401;
inline constexpr int SCREEN_SUBJECT_PAIR_CONDITIONS = 402;
inline constexpr int SCREEN_CREATION_CONDITIONS = 403;
inline constexpr int SCREEN_PIECE_ORDER = 404;
inline constexpr int SCREEN_TIMETABLE_CREATION = 405;
inline constexpr int SCREEN_HOURS_CALC = 406;
inline constexpr int SCREEN_ASSIGN = 407;
inline constexpr int SCREEN_PARTIAL_CONFIRM = 408;
inline constexpr int SCREEN_SWAP_BOARD = 409;
inline constexpr int SCREEN_MANUAL = 410;
inline constexpr int SCREEN_ALL_CLASSES_TIMETABLE = 501;
inline constexpr int SCREEN_CLASS_TIMETABLE = 502;
inline constexpr int SCREEN_ALL_TEACHERS_TIMETABLE = 503;
inline constexpr int SCREEN_TEACHER_TIMETABLE = 504;
inline constexpr int SCREEN_ALL_ROOMS_TIMETABLE = 505;
inline constexpr int SCREEN_ROOM_TIMETABLE = 506;
inline constexpr int SCREEN_PRINALTO_ALL_CLASSES_H = 510;
inline constexpr int SCREEN_PRINALTO_ALL_CLASSES_V = 511;
inline constexpr int SCREEN_PRINALTO_ALL_TEACHERS_H = 512;
inline constexpr int SCREEN_PRINALTO_ALL_TEACHERS_V = 513;
inline constexpr int SCREEN_PRINALTO_ALL_ROOMS_H = 514;
inline constexpr int SCREEN_PRINALTO_ALL_ROOMS_V = 515;
inline constexpr int SCREEN_PRINALTO_CLASS = 516;
inline constexpr int SCREEN_PRINALTO_TEACHER = 517;
inline constexpr int SCREEN_PRINALTO_ROOM = 518;
inline constexpr int SCREEN_COMPARE_ALL_CLASSES = 551;
inline constexpr int SCREEN_COMPARE_CLASS = 552;
inline constexpr int SCREEN_COMPARE_ALL_TEACHERS = 553;
inline constexpr int SCREEN_COMPARE_TEACHER = 554;
inline constexpr int SCREEN_COMPARE_ALL_ROOMS = 555;
inline constexpr int SCREEN_COMPARE_ROOM = 556;
inline constexpr int SCREEN_STUDENT_TIMETABLE = 557;
inline constexpr int SCREEN_ALL_STUDENTS_TIMETABLE = 560;
inline constexpr int SCREEN_COURSE_INFO = 604;
inline constexpr int SCREEN_STUDENT_INFO = 605;
inline constexpr int SCREEN_ELECTIVE_GROUP_INFO = 606;
inline constexpr int SCREEN_SUPERVISION_SEARCH = 701;
inline constexpr int SCREEN_EXAM_TIMETABLE = 702;
inline constexpr int SCREEN_UNIT_INPUT = 801;
inline constexpr int SCREEN_CURRICULUM = 802;
inline constexpr int SCREEN_ACTUAL_INPUT = 803;
inline constexpr int SCREEN_CURRICULUM_ACTUAL = 804;
inline constexpr int SCREEN_TERM_ACTUAL = 805;
inline constexpr int SCREEN_COURSE_DETAIL = 806;
inline constexpr int SCREEN_STUDENT_SUBJECTS = 807;
inline constexpr int SCREEN_ELECTIVE_GROUP_DETAIL = 808;
inline constexpr int SCREEN_SELECTION_LIST = 809;

inline constexpr int kNoScreen = 0;
inline constexpr int kNoBar = 0;
// The "new" command of the file menu: one more manual board.
inline constexpr int kNewManualBoardCommand = 32976;

struct ScreenType {
    int type;
    const char* caption;  // Shift-JIS
    int command;
    int templateId;  // resource of the template: menu and icon of its frame
    int toolbar;     // kNoBar for none
    int minColumns;  // minimum size in character widths
    int minRows;     // and in row heights
    // The open flag it shares, named by the type leading its group; the types
    // of one flag also share one template object (one window between them).
    int flag;
    int refusedBy[2];  // flags that refuse the opening while set, kNoScreen for none
    bool reusable;     // a second request brings the open window back
};

// Every screen type in the order of the codes.
std::span<const ScreenType> ScreenTypes();
// The row of a type or command, nullptr when none.
const ScreenType* FindScreenType(int type);
const ScreenType* FindScreenByCommand(int command);
// The courses, students and elective groups exist only in the high-school
// edition; their screens open in no other.
bool IsHighSchoolOnlyScreen(int type);

// The caption a new frame of the type gets: the manual board's carries its
// number (manualSerial + 1); in the shared-entry mode the shareable screens
// say so.
std::string ScreenCaption(const ScreenType& screen, int manualSerial, bool sharedEntryMode);

// The dialog bar shown beside a screen toolbar, kNoBar for none.
int AttachedDialogBar(int toolbar, int currentScreenType, int weekMode);

// The rectangle of a frame with no remembered one.
struct ScreenRect {
    int left, top, right, bottom;
    bool operator==(const ScreenRect&) const = default;
};
ScreenRect DefaultScreenRect(int type);

}  // namespace kvr
