/*
 * Holds the constant table of screen kinds and answers questions about it. Callers arrive with a
 * type number or a menu command, the two finders scan the table for the row, and the trait and
 * caption functions build on FindScreenType, each with its own answer for a missing row. Captions
 * for new frames, the dialog bar that goes with a toolbar and the default frame rectangle are
 * worked out here too, partly from small tables of their own. Nothing is changed at run time, so
 * the calls may come in any order.
 */
#include "base/screen_types.h"

#include <array>

namespace kvr {

namespace {

// Fills the unused places in the rows' braced pairs. It is 0, a number no ScreenKind has, so an
// empty place can't be mistaken for a screen.
constexpr int N = kNoScreen;

// clang-format off
constexpr std::array kScreens = {
    ScreenType{SCREEN_SUBJECT_NAMES, "科目名称", 32768, 132, 256, 63, 11, SCREEN_SUBJECT_NAMES, {N, N}, false, "科目名称", "科目名称設定", nullptr, -1, '\0', kSyncedAcrossSpans | kShowsSubjectNames},
    ScreenType{SCREEN_OTHER_NAMES, "その他名称", 32769, 133, kNoBar, 37, 11, SCREEN_OTHER_NAMES, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', 0},
    ScreenType{SCREEN_SCHOOL_INFO, "学校情報設定", 32770, 133, kNoBar, 75, 18, SCREEN_SCHOOL_INFO, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', 0},
    ScreenType{SCREEN_SUBJECT_AREA_INFO, "教科情報設定", 32802, 160, 253, 55, 11, SCREEN_SUBJECT_AREA_INFO, {N, N}, false, "Kavelo", "教科情報設定", "教科情報設定", -1, 'S', kSyncedAcrossSpans | kNamesInDictionary},
    ScreenType{SCREEN_DUTY_INFO, "校務情報設定", 32804, 160, 253, 50, 11, SCREEN_SUBJECT_AREA_INFO, {N, N}, false, "Kavelo", nullptr, "校務情報設定", -1, '\0', kNamesInDictionary},
    ScreenType{SCREEN_MEETING_INFO, "会議情報設定", 32773, 160, 253, 50, 11, SCREEN_SUBJECT_AREA_INFO, {N, N}, false, "Kavelo", "会議情報設定", "会議情報設定", -1, 'M', kSyncedAcrossSpans | kNamesInDictionary},
    ScreenType{SCREEN_GRADE_INFO, "学年情報設定", 32774, 160, 253, 50, 15, SCREEN_SUBJECT_AREA_INFO, {N, N}, false, "Kavelo", "学年情報設定", "学年情報設定", -1, 'G', kSyncedAcrossSpans | kNamesInDictionary},
    ScreenType{SCREEN_CLASS_INFO, "クラス情報設定", 32806, 134, 128, 60, 11, SCREEN_CLASS_INFO, {N, N}, false, "Kavelo", "クラス情報設定", "クラス情報設定", 3, 'C', kSyncedAcrossSpans | kNamesInDictionary | kOffersCopyPaste},
    ScreenType{SCREEN_ROOM_INFO, "教室情報設定", 32776, 134, 128, 60, 11, SCREEN_CLASS_INFO, {N, N}, false, "Kavelo", "教室情報設定", "教室情報設定", -1, 'R', kSyncedAcrossSpans | kNamesInDictionary | kOffersCopyPaste},
    ScreenType{SCREEN_TEACHER_INFO, "先生情報設定", 32777, 134, 128, 82, 11, SCREEN_CLASS_INFO, {N, N}, false, "Kavelo", "先生情報設定", "先生情報設定", 5, 'T', kSyncedAcrossSpans | kNamesInDictionary | kOffersCopyPaste},
    ScreenType{SCREEN_REGULAR_SUBJECT_INFO, "普通科目情報設定", 32778, 134, 128, 82, 11, SCREEN_CLASS_INFO, {N, N}, false, "Kavelo", "普通科目情報設定", "科目情報設定", 6, '\0', kEditedInAnySpan | kOffersCopyPaste | kShowsSubjectNames},
    ScreenType{SCREEN_EVENT_INFO, "行事情報設定", 32779, 146, 161, 80, 20, SCREEN_EVENT_INFO, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', 0},
    ScreenType{SCREEN_SPECIAL_SUBJECTS, "特別科目設定", 32781, 137, 254, 73, 13, SCREEN_SPECIAL_SUBJECTS, {SCREEN_SPECIAL_SUBJECT_DETAIL, N}, false, "特別科目設定", "特別科目情報設定", nullptr, -1, '\0', kEditedInAnySpan},
    ScreenType{SCREEN_PIECES_BY_TEACHER, "先生別コマ設定", 32782, 210, 237, 40, 12, SCREEN_PIECES_BY_TEACHER, {SCREEN_PIECES_BY_TEACHER_DETAIL, N}, false, nullptr, nullptr, nullptr, -1, '\0', 0},
    ScreenType{SCREEN_PIECES_BY_CLASS, "クラス別コマ設定", 32783, 210, 237, 40, 12, SCREEN_PIECES_BY_TEACHER, {SCREEN_PIECES_BY_TEACHER_DETAIL, N}, false, nullptr, nullptr, nullptr, -1, '\0', 0},
    ScreenType{SCREEN_PIECES_BY_ROOM, "教室別コマ一覧", 32817, 210, 237, 40, 12, SCREEN_PIECES_BY_TEACHER, {SCREEN_PIECES_BY_TEACHER_DETAIL, N}, false, nullptr, nullptr, nullptr, -1, '\0', 0},
    ScreenType{SCREEN_PIECE_PAIR_ATTRIBUTES, "コマ間属性設定", 32784, 140, 250, 64, 11, SCREEN_PIECE_PAIR_ATTRIBUTES, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kShowsSubjectNames},
    ScreenType{SCREEN_SPECIAL_SUBJECT_DETAIL, "特別科目設定（詳細）", 306, 153, 246, 52, 16, SCREEN_SPECIAL_SUBJECT_DETAIL, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kShowsSubjectNames},
    ScreenType{SCREEN_PIECES_BY_TEACHER_DETAIL, "詳細", 308, 139, 132, 70, 16, SCREEN_PIECES_BY_TEACHER_DETAIL, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kShowsSubjectNames},
    ScreenType{SCREEN_PIECES_BY_CLASS_DETAIL, "詳細", 309, 139, 132, 85, 16, SCREEN_PIECES_BY_TEACHER_DETAIL, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kShowsSubjectNames},
    ScreenType{SCREEN_PIECES_BY_ROOM_DETAIL, "詳細", 310, 139, 132, 85, 16, SCREEN_PIECES_BY_TEACHER_DETAIL, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kShowsSubjectNames},
    ScreenType{SCREEN_PIECE_CHECK, "コマチェック", 32785, 138, kNoBar, 75, 15, SCREEN_PIECE_CHECK, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_SUBJECT_PAIR_CONDITIONS, "科目間条件設定", 32786, 140, 250, 65, 11, SCREEN_SUBJECT_PAIR_CONDITIONS, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kShowsSubjectNames | kNeedsTimetable},
    ScreenType{SCREEN_CREATION_CONDITIONS, "作成条件設定", 32787, 138, kNoBar, 76, 23, SCREEN_CREATION_CONDITIONS, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_PIECE_ORDER, "コマ順決定", 32800, 141, 240, 65, 13, SCREEN_PIECE_ORDER, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kShowsSubjectNames | kNeedsTimetable},
    ScreenType{SCREEN_TIMETABLE_CREATION, "時間割作成", 32788, 142, 239, 80, 22, SCREEN_TIMETABLE_CREATION, {SCREEN_SWAP_BOARD, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_HOURS_CALC, "時数計算", 32789, 143, 235, 78, 17, SCREEN_HOURS_CALC, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_ASSIGN, "割当", 407, 152, 243, 60, 20, SCREEN_ASSIGN, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kBoard | kNeedsTimetable},
    ScreenType{SCREEN_PARTIAL_CONFIRM, "部分確定", 408, 208, 243, 40, 15, SCREEN_PARTIAL_CONFIRM, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kBoard | kNeedsTimetable},
    ScreenType{SCREEN_SWAP_BOARD, "手差替", 409, 151, 242, 70, 22, SCREEN_SWAP_BOARD, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kBoard | kNeedsTimetable},
    ScreenType{SCREEN_MANUAL, "手動", 410, 150, 238, 40, 32, SCREEN_MANUAL, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kBoard | kNeedsTimetable},
    ScreenType{SCREEN_ALL_CLASSES_TIMETABLE, "全クラス時間割", 32790, 144, 234, 70, 17, SCREEN_ALL_CLASSES_TIMETABLE, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kTimetableSheet | kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_CLASS_TIMETABLE, "クラス別時間割", 32791, 201, 233, 70, 15, SCREEN_CLASS_TIMETABLE, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kTimetableSheet | kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_ALL_TEACHERS_TIMETABLE, "全先生時間割", 32792, 144, 234, 70, 17, SCREEN_ALL_TEACHERS_TIMETABLE, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kTimetableSheet | kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_TEACHER_TIMETABLE, "先生別時間割", 32793, 201, 233, 70, 15, SCREEN_TEACHER_TIMETABLE, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kTimetableSheet | kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_ALL_ROOMS_TIMETABLE, "全教室時間割", 32794, 144, 234, 70, 17, SCREEN_ALL_ROOMS_TIMETABLE, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kTimetableSheet | kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_ROOM_TIMETABLE, "教室別時間割", 32795, 201, 233, 70, 15, SCREEN_ROOM_TIMETABLE, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kTimetableSheet | kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_PRINALTO_ALL_CLASSES_H, "全クラス時間割（横：時間）", 32820, 205, 236, 70, 17, SCREEN_PRINALTO_ALL_CLASSES_H, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_PRINALTO_ALL_CLASSES_V, "全クラス時間割（縦：時間）", 32821, 205, 236, 70, 17, SCREEN_PRINALTO_ALL_CLASSES_H, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_PRINALTO_ALL_TEACHERS_H, "全先生時間割（横：時間）", 32823, 205, 236, 70, 17, SCREEN_PRINALTO_ALL_CLASSES_H, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_PRINALTO_ALL_TEACHERS_V, "全先生時間割（縦：時間）", 32825, 205, 236, 70, 17, SCREEN_PRINALTO_ALL_CLASSES_H, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_PRINALTO_ALL_ROOMS_H, "全教室時間割（横：時間）", 32824, 205, 236, 70, 17, SCREEN_PRINALTO_ALL_CLASSES_H, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_PRINALTO_ALL_ROOMS_V, "全教室時間割（縦：時間）", 32826, 205, 236, 70, 17, SCREEN_PRINALTO_ALL_CLASSES_H, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_PRINALTO_CLASS, "クラス別時間割", 32827, 206, 236, 70, 15, SCREEN_PRINALTO_CLASS, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_PRINALTO_TEACHER, "先生別時間割", 32828, 206, 236, 70, 15, SCREEN_PRINALTO_CLASS, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_PRINALTO_ROOM, "教室別時間割", 32829, 206, 236, 70, 15, SCREEN_PRINALTO_CLASS, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kNeedsTimetable},
    ScreenType{SCREEN_COMPARE_ALL_CLASSES, "全クラス比較時間割 ", 32837, 203, 244, 70, 17, SCREEN_COMPARE_ALL_CLASSES, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_COMPARE_CLASS, "クラス別比較時間割 ", 32838, 204, 247, 70, 15, SCREEN_COMPARE_CLASS, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_COMPARE_ALL_TEACHERS, "全先生比較時間割 ", 32839, 203, 244, 70, 17, SCREEN_COMPARE_ALL_TEACHERS, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_COMPARE_TEACHER, "先生別比較時間割 ", 32840, 204, 247, 70, 15, SCREEN_COMPARE_TEACHER, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_COMPARE_ALL_ROOMS, "全教室比較時間割 ", 32841, 203, 244, 70, 17, SCREEN_COMPARE_ALL_ROOMS, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_COMPARE_ROOM, "教室別比較時間割 ", 32842, 204, 247, 70, 15, SCREEN_COMPARE_ROOM, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_STUDENT_TIMETABLE, "生徒別時間割", 32906, 201, 233, 70, 15, SCREEN_STUDENT_TIMETABLE, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kTimetableSheet | kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_ALL_STUDENTS_TIMETABLE, "全生徒時間割", 32905, 144, 234, 70, 17, SCREEN_ALL_STUDENTS_TIMETABLE, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kTimetableSheet | kDisplaySheet | kNeedsTimetable},
    ScreenType{SCREEN_COURSE_INFO, "コース情報設定", 32861, 160, 255, 50, 11, SCREEN_SUBJECT_AREA_INFO, {SCREEN_COURSE_DETAIL, N}, false, "Kavelo", "コース情報設定", nullptr, -1, '\0', kEditedInAnySpan | kHighSchoolOnly},
    ScreenType{SCREEN_STUDENT_INFO, "生徒情報設定", 32862, 134, 128, 80, 11, SCREEN_CLASS_INFO, {SCREEN_STUDENT_SUBJECTS, N}, false, "Kavelo", "生徒情報設定", nullptr, 8, 'E', kNamesInDictionary | kOffersCopyPaste | kHighSchoolOnly},
    ScreenType{SCREEN_ELECTIVE_GROUP_INFO, "選択群情報設定", 32863, 191, 252, 38, 11, SCREEN_ELECTIVE_GROUP_INFO, {SCREEN_ELECTIVE_GROUP_DETAIL, SCREEN_SELECTION_LIST}, false, "選択群設定", "選択群情報設定", nullptr, -1, '\0', kEditedInAnySpan | kHighSchoolOnly},
    ScreenType{SCREEN_SUPERVISION_SEARCH, "自習監督検索", 32805, 133, kNoBar, 58, 11, SCREEN_SUPERVISION_SEARCH, {N, N}, false, nullptr, nullptr, nullptr, 7, '\0', 0},
    ScreenType{SCREEN_EXAM_TIMETABLE, "試験時間割", 32807, 149, 228, 78, 22, SCREEN_EXAM_TIMETABLE, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', 0},
    ScreenType{SCREEN_UNIT_INPUT, "単元入力", 32799, 140, 250, 76, 13, SCREEN_UNIT_INPUT, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kCalendar},
    ScreenType{SCREEN_CURRICULUM, "カリキュラム表示", 32801, 194, 230, 80, 22, SCREEN_CURRICULUM, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kCalendar},
    ScreenType{SCREEN_ACTUAL_INPUT, "授業実績入力", 32902, 147, 229, 80, 25, SCREEN_ACTUAL_INPUT, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kCalendar},
    ScreenType{SCREEN_CURRICULUM_ACTUAL, "カリキュラム実績表示", 32904, 148, 248, 80, 22, SCREEN_CURRICULUM_ACTUAL, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kCalendar},
    ScreenType{SCREEN_TERM_ACTUAL, "学期実績表示", 805, 200, 237, 80, 25, SCREEN_TERM_ACTUAL, {N, N}, true, nullptr, nullptr, nullptr, -1, '\0', kCalendar},
    ScreenType{SCREEN_COURSE_DETAIL, "コース情報詳細表示", 806, 192, 209, 58, 12, SCREEN_COURSE_DETAIL, {N, N}, false, "選択群詳細設定", nullptr, nullptr, -1, '\0', kHighSchoolOnly},
    ScreenType{SCREEN_STUDENT_SUBJECTS, "生徒選択科目表示", 807, 193, 129, 70, 15, SCREEN_STUDENT_SUBJECTS, {N, N}, false, "選択群詳細設定", nullptr, nullptr, -1, '\0', kHighSchoolOnly},
    ScreenType{SCREEN_ELECTIVE_GROUP_DETAIL, "選択群詳細設定", 194, 199, 245, 65, 17, SCREEN_ELECTIVE_GROUP_DETAIL, {SCREEN_SELECTION_LIST, N}, false, nullptr, nullptr, nullptr, -1, '\0', kHighSchoolOnly | kShowsSubjectNames},
    ScreenType{SCREEN_SELECTION_LIST, "選択一覧", 32868, 207, 128, 50, 20, SCREEN_SELECTION_LIST, {N, N}, false, nullptr, nullptr, nullptr, -1, '\0', kHighSchoolOnly},
};
// clang-format on

struct SharedCaption {
    // A ScreenKind number, compared with the type of the row whose caption is wanted.
    int type;
    // Replaces the ordinary caption as a whole; nothing is appended to it, so the text must be
    // complete.
    const char* caption;
};
// The captions that differ in the shared-entry mode. A screen missing here, SCREEN_DUTY_INFO for
// one, keeps its ordinary caption in that mode without any error, so a screen that is to announce
// the mode needs a line of its own. Each type stands here once; with a duplicate, the earlier line
// would win.
constexpr SharedCaption kSharedEntryCaptions[] = {
    {SCREEN_SUBJECT_NAMES, "科目名称(分担作成中)"},
    {SCREEN_SCHOOL_INFO, "学校情報設定(分担作成中)"},
    {SCREEN_SUBJECT_AREA_INFO, "教科情報設定(分担作成中)"},
    {SCREEN_MEETING_INFO, "会議情報設定(分担作成中)"},
    {SCREEN_GRADE_INFO, "学年情報設定(分担作成中)"},
    {SCREEN_CLASS_INFO, "クラス情報設定(分担作成中)"},
    {SCREEN_ROOM_INFO, "教室情報設定(分担作成中)"},
};

}  // namespace

// Looks the row up afresh on each call and tests its trait bits. Traits are single bits, so one
// row can carry several: a row with kBoard | kNeedsTimetable answers true to either of the two and
// false to kCalendar.
bool ScreenHas(int type, ScreenTrait trait) {
    const ScreenType* screen = FindScreenType(type);
    // The null test must stand first, since a number such as SCREEN_PRINALTO_STUDENT has no row
    // and there would be no traits to read.
    return screen != nullptr && (screen->traits & trait) != 0;
}

// A type without a row counts as not restricted, because ScreenHas answers false for it. A caller
// that must refuse unknown types has to check for the row itself.
bool IsHighSchoolOnlyScreen(int type) {
    return ScreenHas(type, kHighSchoolOnly);
}

// Both a missing row and a row without this caption give the empty string, so the result can be
// used as text without a null test. The caller can't tell the two cases apart.
const char* ScreenListCaption(int type) {
    const ScreenType* screen = FindScreenType(type);
    return screen != nullptr && screen->listCaption != nullptr ? screen->listCaption : "";
}

// Unlike the list and delete captions, this one may be null, and callers must test it before using
// it as text. Null tells them to take the view's own title, which an empty string would not.
const char* ScreenPrintCaption(int type) {
    const ScreenType* screen = FindScreenType(type);
    // A row's own null passes through unchanged, so it reads the same as a missing row.
    return screen != nullptr ? screen->printCaption : nullptr;
}

// Follows the same rule as ScreenListCaption: the result is never null, and an empty string stands
// for no row as well as for no caption.
const char* ScreenDeleteCaption(int type) {
    const ScreenType* screen = FindScreenType(type);
    return screen != nullptr && screen->deleteCaption != nullptr ? screen->deleteCaption : "";
}

// The span only refers to the table and copies no row. The table lives as long as the program, so
// the span and pointers to its rows may be kept; neither is owned by the caller.
std::span<const ScreenType> ScreenTypes() {
    return kScreens;
}

// Goes through the rows from the top and stops at the first match, so a type must have just one
// row: a second one would never be found. The pointer leads into the constant table and stays
// valid; it must not be freed.
const ScreenType* FindScreenType(int type) {
    for (const ScreenType& screen : kScreens) {
        if (screen.type == type) return &screen;
    }
    // Reached also for real ScreenKind values, since some sheet kinds have no row. Callers must
    // therefore test the result even when they pass an enumerator.
    return nullptr;
}

// Maps a menu command to the screen it opens. As with types, the first row with the command wins,
// so two rows must not share one.
const ScreenType* FindScreenByCommand(int command) {
    // The file menu's command stands in no row, as a row holds one command only. It is answered
    // before the scan, which would otherwise end in nullptr, and leads to the same row as the
    // manual board's own command.
    if (command == kNewManualBoardCommand) return FindScreenType(SCREEN_MANUAL);
    for (const ScreenType& screen : kScreens) {
        if (screen.command == command) return &screen;
    }
    return nullptr;
}

// Picks the caption in three steps: the numbered manual board, then the shared-entry text, then
// the row's own. The result is a new string, so it doesn't depend on the row afterwards.
std::string ScreenCaption(const ScreenType& screen, int manualSerial, bool sharedEntryMode) {
    // The serial counts from 0 and the caption from 1: manualSerial 2 gives 手動3. Tested first, so
    // the number appears whatever the mode.
    if (screen.type == SCREEN_MANUAL) return screen.caption + std::to_string(manualSerial + 1);
    // Outside this mode the list isn't looked at. Inside it, a type that isn't listed falls
    // through to the ordinary caption below.
    if (sharedEntryMode) {
        for (const SharedCaption& shared : kSharedEntryCaptions) {
            if (shared.type == screen.type) return shared.caption;
        }
    }
    // The row must have a caption here, because a std::string can't be built from a null pointer.
    // A ScreenType left at its defaults would break this.
    return screen.caption;
}

// Finds the toolbar's line in a small table and then decides by that line's rule whether the bar
// is shown now. The answer depends on the current screen and week mode, so it must be asked again
// when either changes.
int AttachedDialogBar(int toolbar, int currentScreenType, int weekMode) {
    // The condition for showing a bar: without one, only while SCREEN_ASSIGN is the current type,
    // or only while weekMode is at least 1.
    enum Shown { kAlways, kOnTheAssignBoard, kWithTheWeeks };
    struct BarOfToolbar {
        int toolbar;
        int bar;
        Shown shown;
    };
    // Each toolbar stands here once, while a bar may serve several: 303 goes with five toolbars,
    // all under the week rule. A toolbar that isn't listed has no dialog bar.
    static constexpr BarOfToolbar kBars[] = {
        {238, 228, kAlways},       {242, 302, kAlways},       {243, 301, kOnTheAssignBoard},
        {234, 303, kWithTheWeeks}, {244, 303, kWithTheWeeks}, {247, 303, kWithTheWeeks},
        {233, 303, kWithTheWeeks}, {236, 303, kWithTheWeeks}, {235, 304, kAlways},
        {228, 306, kAlways},
    };
    for (const BarOfToolbar& row : kBars) {
        if (row.toolbar != toolbar) continue;
        // The toolbar number alone isn't enough for 243, which stands in the rows of both
        // SCREEN_ASSIGN and SCREEN_PARTIAL_CONFIRM; the current type decides. Likewise toolbar 234
        // gives bar 303 with weekMode 1 but kNoBar with weekMode 0.
        const bool shown = row.shown == kAlways ||
                           (row.shown == kOnTheAssignBoard && currentScreenType == SCREEN_ASSIGN) ||
                           (row.shown == kWithTheWeeks && weekMode >= 1);
        // The search ends here even when the bar is hidden, which is right only as long as no
        // toolbar has a second line further down.
        return shown ? row.bar : kNoBar;
    }
    return kNoBar;
}

// Chooses between two heights by the type number alone, without looking at the table, so a type
// with no row also gets a usable rectangle, the higher one.
ScreenRect DefaultScreenRect(int type) {
    const bool shorter = type == SCREEN_TIMETABLE_CREATION || type == SCREEN_SWAP_BOARD ||
                         type == SCREEN_EXAM_TIMETABLE;
    // The corner is 0, 0, so right and bottom are also the width and height: 641 by 459, or 641 by
    // 413 for the three types above, 46 pixels less.
    return {0, 0, 641, shorter ? 413 : 459};
}

}  // namespace kvr
