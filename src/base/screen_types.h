// The screen types of the program: every window the user works in is one
// MDI child of one type. One row per kind holds what the opener and the
// child frame need of it (caption, command, template, toolbar, minimum size,
// which open flag it shares and which open screens refuse it), what the
// lists, boards and sheets ask of it (captions of their questions, the
// traits below, its help topic) and, for a timetable sheet, what the sheet
// shows. The views attach themselves to the kinds in the program's list of
// screens.
#pragma once

#include <span>
#include <string>

namespace kvr {

// The kinds of screen. The numbers are stored in files and carried by the
// screen-closed message, so they never change.
enum ScreenKind : int {
    SCREEN_SUBJECT_NAMES = 101,
    SCREEN_OTHER_NAMES = 102,
    SCREEN_SCHOOL_INFO = 201,
    SCREEN_SUBJECT_AREA_INFO = 202,
    SCREEN_DUTY_INFO = 203,
    SCREEN_MEETING_INFO = 204,
    SCREEN_GRADE_INFO = 205,
    SCREEN_CLASS_INFO = 206,
    SCREEN_ROOM_INFO = 207,
    SCREEN_TEACHER_INFO = 208,
    SCREEN_REGULAR_SUBJECT_INFO = 209,
    SCREEN_EVENT_INFO = 210,
    SCREEN_SPECIAL_SUBJECTS = 301,
    SCREEN_PIECES_BY_TEACHER = 302,
    SCREEN_PIECES_BY_CLASS = 303,
    SCREEN_PIECES_BY_ROOM = 304,
    SCREEN_PIECE_PAIR_ATTRIBUTES = 305,
    SCREEN_SPECIAL_SUBJECT_DETAIL = 306,
    SCREEN_PIECES_BY_TEACHER_DETAIL = 308,
    SCREEN_PIECES_BY_CLASS_DETAIL = 309,
    SCREEN_PIECES_BY_ROOM_DETAIL = 310,
    SCREEN_PIECE_CHECK = 401,
    SCREEN_SUBJECT_PAIR_CONDITIONS = 402,
    SCREEN_CREATION_CONDITIONS = 403,
    SCREEN_PIECE_ORDER = 404,
    SCREEN_TIMETABLE_CREATION = 405,
    SCREEN_HOURS_CALC = 406,
    SCREEN_ASSIGN = 407,
    SCREEN_PARTIAL_CONFIRM = 408,
    SCREEN_SWAP_BOARD = 409,
    SCREEN_MANUAL = 410,
    SCREEN_ALL_CLASSES_TIMETABLE = 501,
    SCREEN_CLASS_TIMETABLE = 502,
    SCREEN_ALL_TEACHERS_TIMETABLE = 503,
    SCREEN_TEACHER_TIMETABLE = 504,
    SCREEN_ALL_ROOMS_TIMETABLE = 505,
    SCREEN_ROOM_TIMETABLE = 506,
    SCREEN_PRINALTO_ALL_CLASSES_H = 510,
    SCREEN_PRINALTO_ALL_CLASSES_V = 511,
    SCREEN_PRINALTO_ALL_TEACHERS_H = 512,
    SCREEN_PRINALTO_ALL_TEACHERS_V = 513,
    SCREEN_PRINALTO_ALL_ROOMS_H = 514,
    SCREEN_PRINALTO_ALL_ROOMS_V = 515,
    SCREEN_PRINALTO_CLASS = 516,
    SCREEN_PRINALTO_TEACHER = 517,
    SCREEN_PRINALTO_ROOM = 518,
    SCREEN_COMPARE_ALL_CLASSES = 551,
    SCREEN_COMPARE_CLASS = 552,
    SCREEN_COMPARE_ALL_TEACHERS = 553,
    SCREEN_COMPARE_TEACHER = 554,
    SCREEN_COMPARE_ALL_ROOMS = 555,
    SCREEN_COMPARE_ROOM = 556,
    SCREEN_STUDENT_TIMETABLE = 557,
    SCREEN_PRINALTO_STUDENT = 558,  // sheet kinds no command opens
    SCREEN_COMPARE_STUDENT = 559,
    SCREEN_ALL_STUDENTS_TIMETABLE = 560,
    SCREEN_PRINALTO_ALL_STUDENTS_H = 561,  // sheet kinds no command opens
    SCREEN_PRINALTO_ALL_STUDENTS_V = 562,
    SCREEN_COMPARE_ALL_STUDENTS = 563,
    SCREEN_COURSE_INFO = 604,
    SCREEN_STUDENT_INFO = 605,
    SCREEN_ELECTIVE_GROUP_INFO = 606,
    SCREEN_SUPERVISION_SEARCH = 701,
    SCREEN_EXAM_TIMETABLE = 702,
    SCREEN_UNIT_INPUT = 801,
    SCREEN_CURRICULUM = 802,
    SCREEN_ACTUAL_INPUT = 803,
    SCREEN_CURRICULUM_ACTUAL = 804,
    SCREEN_TERM_ACTUAL = 805,
    SCREEN_COURSE_DETAIL = 806,
    SCREEN_STUDENT_SUBJECTS = 807,
    SCREEN_ELECTIVE_GROUP_DETAIL = 808,
    SCREEN_SELECTION_LIST = 809,
};

inline constexpr int kNoScreen = 0;
inline constexpr int kNoBar = 0;
// The "new" command of the file menu: one more manual board.
inline constexpr int kNewManualBoardCommand = 32976;

inline constexpr int kNotASheet = -1;

// What a timetable sheet kind shows; the kinds that are no sheet keep the
// defaults.
struct SheetFacts {
    int entity = kNotASheet;  // 0 classes, 1 teachers, 2 rooms, 3 students
    bool perEntity = false;   // one entity at a time
    bool comparison = false;  // beside another saved timetable
    // The Prinalto sheets' time axis, 1 across, 2 down: their templates carry
    // it and their all-entities screens keep to it; 0 as the template says.
    int timeAxis = 0;
    int templateGroup = 0;             // of the print templates, 1-17; 0 none
    const char* caption = nullptr;     // the sheet screen frame's, Shift-JIS
    const char* layoutFile = nullptr;  // written by 終了 (a comparison's own layout)
    int sheetIndex = 0;                // of the Prinalto sheet-change files, 0 none
};

// The entities whose pieces a counts or detail screen lists, numbered as the
// sheets number entities.
enum PieceEntity : int {
    kPiecesOfNone = kNotASheet,
    kPiecesOfClasses = 0,
    kPiecesOfTeachers = 1,
    kPiecesOfRooms = 2,
};

// Everything the program knows of one kind of screen; a field left out of a
// row keeps its default.
struct ScreenType {
    int type = kNoScreen;
    const char* caption = nullptr;  // Shift-JIS
    // The caption in the shared-entry mode, nullptr: the screen is not shared.
    const char* sharedEntryCaption = nullptr;
    int command = 0;
    int templateId = 0;       // resource of the template: menu and icon of its frame
    int toolbar = kNoBar;     // kNoBar for none
    int minColumns = 0;       // minimum size in character widths
    int minRows = 0;          // and in row heights
    bool shortFrame = false;  // a frame with no remembered rectangle opens less high
    // The open flag it shares, named by the type leading its group; the types
    // of one flag also share one template object (one window between them).
    int flag = kNoScreen;
    int refusedBy[2] = {kNoScreen, kNoScreen};  // flags that refuse the opening while set
    bool reusable = false;                      // a second request brings the open window back
    // The caption of the question before printing; nullptr: the view's title.
    const char* printCaption = nullptr;
    const char* listCaption = nullptr;    // of a master list's messages, nullptr for none
    const char* deleteCaption = nullptr;  // of a master list's delete question, nullptr for none
    int sortItemsMode = -1;               // the sort dialog's list mode, -1 for none
    char codeLetter = '\0';               // leads the codes of the records it lists, '\0' for none
    unsigned traits = 0;                  // ScreenTrait bits
    int helpTopic = 0;                    // of the help file, 0 for none
    SheetFacts sheet = {};
    PieceEntity pieceEntity = kPiecesOfNone;  // whose pieces it lists
    int detailScreen = kNoScreen;             // opened on a row of its list, kNoScreen for none
};

// What a kind of screen is, beyond its own number.
enum ScreenTrait : unsigned {
    // Its records' codes are kept the same in every span.
    kSyncedAcrossSpans = 1u << 0,
    // Its records may be changed while a span other than the whole year is shown.
    kEditedInAnySpan = 1u << 1,
    // Its records' names live in the name dictionary.
    kNamesInDictionary = 1u << 2,
    // Copy and paste are offered (though they hold nothing to do).
    kOffersCopyPaste = 1u << 3,
    // A timetable sheet of classes, teachers, rooms or students, all or one.
    kTimetableSheet = 1u << 4,
    // A display screen: the timetable sheets and their comparisons.
    kDisplaySheet = 1u << 5,
    kCalendar = 1u << 6,
    // A board the timetable is placed on by hand.
    kBoard = 1u << 7,
    // The courses, students and elective groups exist only in the high-school
    // edition; their screens open in no other.
    kHighSchoolOnly = 1u << 8,
    // Its texts depend on the subject names' display length.
    kShowsSubjectNames = 1u << 9,
    // It works on the timetable, which is built before it opens.
    kNeedsTimetable = 1u << 10,
};

// Every screen type in the order of the codes.
std::span<const ScreenType> ScreenTypes();
// The sheet facts of a kind, the sheet kinds no screen shows included;
// nullptr for a kind that is no sheet.
const SheetFacts* FindSheetKind(int kind);
// The row of a type or command, nullptr when none.
const ScreenType* FindScreenType(int type);
const ScreenType* FindScreenByCommand(int command);
// Whether the row of the type has the trait; false for a type with no row.
bool ScreenHas(int type, ScreenTrait trait);
// Whose pieces the type lists; kPiecesOfNone for a type with no row or none.
PieceEntity PieceEntityOf(int type);
bool IsHighSchoolOnlyScreen(int type);
// The caption of the row's field, "" for a type with no row or none.
const char* ScreenListCaption(int type);
const char* ScreenDeleteCaption(int type);
// The caption of the question before printing, nullptr when the view's own
// title serves.
const char* ScreenPrintCaption(int type);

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
