// The screen table: one row per kind that opens, and the facts the lists,
// boards and sheets take from it are those they held themselves before.
#include "base/screen_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kvr {
namespace {

// Every kind a command or the navigation opens.
constexpr int kOpenedKinds[] = {
    SCREEN_SUBJECT_NAMES,
    SCREEN_OTHER_NAMES,
    SCREEN_SCHOOL_INFO,
    SCREEN_SUBJECT_AREA_INFO,
    SCREEN_DUTY_INFO,
    SCREEN_MEETING_INFO,
    SCREEN_GRADE_INFO,
    SCREEN_CLASS_INFO,
    SCREEN_ROOM_INFO,
    SCREEN_TEACHER_INFO,
    SCREEN_REGULAR_SUBJECT_INFO,
    SCREEN_EVENT_INFO,
    SCREEN_SPECIAL_SUBJECTS,
    SCREEN_PIECES_BY_TEACHER,
    SCREEN_PIECES_BY_CLASS,
    SCREEN_PIECES_BY_ROOM,
    SCREEN_PIECE_PAIR_ATTRIBUTES,
    SCREEN_SPECIAL_SUBJECT_DETAIL,
    SCREEN_PIECES_BY_TEACHER_DETAIL,
    SCREEN_PIECES_BY_CLASS_DETAIL,
    SCREEN_PIECES_BY_ROOM_DETAIL,
    SCREEN_PIECE_CHECK,
    SCREEN_SUBJECT_PAIR_CONDITIONS,
    SCREEN_CREATION_CONDITIONS,
    SCREEN_PIECE_ORDER,
    SCREEN_TIMETABLE_CREATION,
    SCREEN_HOURS_CALC,
    SCREEN_ASSIGN,
    SCREEN_PARTIAL_CONFIRM,
    SCREEN_SWAP_BOARD,
    SCREEN_MANUAL,
    SCREEN_ALL_CLASSES_TIMETABLE,
    SCREEN_CLASS_TIMETABLE,
    SCREEN_ALL_TEACHERS_TIMETABLE,
    SCREEN_TEACHER_TIMETABLE,
    SCREEN_ALL_ROOMS_TIMETABLE,
    SCREEN_ROOM_TIMETABLE,
    SCREEN_PRINALTO_ALL_CLASSES_H,
    SCREEN_PRINALTO_ALL_CLASSES_V,
    SCREEN_PRINALTO_ALL_TEACHERS_H,
    SCREEN_PRINALTO_ALL_TEACHERS_V,
    SCREEN_PRINALTO_ALL_ROOMS_H,
    SCREEN_PRINALTO_ALL_ROOMS_V,
    SCREEN_PRINALTO_CLASS,
    SCREEN_PRINALTO_TEACHER,
    SCREEN_PRINALTO_ROOM,
    SCREEN_COMPARE_ALL_CLASSES,
    SCREEN_COMPARE_CLASS,
    SCREEN_COMPARE_ALL_TEACHERS,
    SCREEN_COMPARE_TEACHER,
    SCREEN_COMPARE_ALL_ROOMS,
    SCREEN_COMPARE_ROOM,
    SCREEN_STUDENT_TIMETABLE,
    SCREEN_ALL_STUDENTS_TIMETABLE,
    SCREEN_COURSE_INFO,
    SCREEN_STUDENT_INFO,
    SCREEN_ELECTIVE_GROUP_INFO,
    SCREEN_SUPERVISION_SEARCH,
    SCREEN_EXAM_TIMETABLE,
    SCREEN_UNIT_INPUT,
    SCREEN_CURRICULUM,
    SCREEN_ACTUAL_INPUT,
    SCREEN_CURRICULUM_ACTUAL,
    SCREEN_TERM_ACTUAL,
    SCREEN_COURSE_DETAIL,
    SCREEN_STUDENT_SUBJECTS,
    SCREEN_ELECTIVE_GROUP_DETAIL,
    SCREEN_SELECTION_LIST,
};

std::string Text(const char* text) {
    return text != nullptr ? text : "(none)";
}

TEST(ScreenKinds, EveryOpenedKindHasOneRowInTheOrderOfTheNumbers) {
    const auto rows = ScreenTypes();
    ASSERT_EQ(rows.size(), std::size(kOpenedKinds));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].type, kOpenedKinds[i]) << i;
        EXPECT_EQ(FindScreenType(kOpenedKinds[i]), &rows[i]) << kOpenedKinds[i];
        if (i > 0) {
            EXPECT_LT(rows[i - 1].type, rows[i].type) << rows[i].type;
        }
    }
    // Sheet kinds the template manager takes but nothing opens.
    for (int kind : {int{SCREEN_PRINALTO_STUDENT}, int{SCREEN_PRINALTO_ALL_STUDENTS_H},
                     int{SCREEN_PRINALTO_ALL_STUDENTS_V}, kNoScreen}) {
        EXPECT_EQ(FindScreenType(kind), nullptr) << kind;
        EXPECT_FALSE(ScreenHas(kind, kTimetableSheet)) << kind;
    }
}

TEST(ScreenKinds, CommandsAreUniqueAndLeadBackToTheirRow) {
    const auto rows = ScreenTypes();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            EXPECT_NE(rows[i].command, rows[j].command) << rows[i].type << " " << rows[j].type;
        EXPECT_NE(rows[i].command, kNewManualBoardCommand) << rows[i].type;
        EXPECT_EQ(FindScreenByCommand(rows[i].command), &rows[i]) << rows[i].type;
    }
}

// The caption of the question before printing, which the printed screens
// ask in their views: the information lists ask under the program's name.
// The lists' own captions, their code letters and the span traits are
// checked by what the lists do with them, in the master list tests.
TEST(ScreenKinds, ThePrintQuestionIsAskedUnderTheKindsCaption) {
    const std::vector<int> infoLists = {SCREEN_SUBJECT_AREA_INFO, SCREEN_DUTY_INFO,
                                        SCREEN_MEETING_INFO,      SCREEN_GRADE_INFO,
                                        SCREEN_CLASS_INFO,        SCREEN_ROOM_INFO,
                                        SCREEN_TEACHER_INFO,      SCREEN_REGULAR_SUBJECT_INFO,
                                        SCREEN_COURSE_INFO,       SCREEN_STUDENT_INFO};
    const std::pair<int, const char*> own[] = {
        {SCREEN_SUBJECT_NAMES, "科目名称"},          {SCREEN_SPECIAL_SUBJECTS, "特別科目設定"},
        {SCREEN_ELECTIVE_GROUP_INFO, "選択群設定"},  {SCREEN_COURSE_DETAIL, "選択群詳細設定"},
        {SCREEN_STUDENT_SUBJECTS, "選択群詳細設定"},
    };
    for (const ScreenType& row : ScreenTypes()) {
        const char* expected = nullptr;
        if (std::find(infoLists.begin(), infoLists.end(), row.type) != infoLists.end())
            expected = "Kavelo";
        for (const auto& [kind, caption] : own)
            if (kind == row.type) expected = caption;
        EXPECT_EQ(Text(ScreenPrintCaption(row.type)), Text(expected)) << row.type;
    }
    EXPECT_EQ(ScreenPrintCaption(kNoScreen), nullptr);
    EXPECT_STREQ(ScreenListCaption(kNoScreen), "");
    EXPECT_STREQ(ScreenDeleteCaption(kNoScreen), "");
    // The duty list shows no rows of its own, yet keeps the caption its
    // delete question would take.
    EXPECT_STREQ(ScreenDeleteCaption(SCREEN_DUTY_INFO), "校務情報設定");
    EXPECT_STREQ(ScreenListCaption(SCREEN_DUTY_INFO), "");
}

// The sort dialog, shown in its view, lists the items of the mode its list's
// kind names.
TEST(ScreenKinds, TheSortableListsNameTheModeOfTheirSortDialog) {
    const std::pair<int, int> modes[] = {
        {SCREEN_CLASS_INFO, 3},   {SCREEN_TEACHER_INFO, 5},       {SCREEN_REGULAR_SUBJECT_INFO, 6},
        {SCREEN_STUDENT_INFO, 8}, {SCREEN_SUPERVISION_SEARCH, 7},
    };
    for (const ScreenType& row : ScreenTypes()) {
        int expected = -1;
        for (const auto& [kind, mode] : modes)
            if (kind == row.type) expected = mode;
        EXPECT_EQ(row.sortItemsMode, expected) << row.type;
    }
}

// What the traits make of a kind, asked as the screens ask: the opener's
// edition check, the sheets' and boards' questions (the spans' rules are
// checked by what the master lists allow in a span).
struct TraitCase {
    ScreenTrait trait;
    std::vector<int> kinds;  // every kind that has it
};

TEST(ScreenKinds, EachTraitBelongsToTheKindsThatBehaveSo) {
    const TraitCase cases[] = {
        {kNamesInDictionary, {202, 203, 204, 205, 206, 207, 208, 605}},
        {kOffersCopyPaste, {206, 207, 208, 209, 605}},
        {kTimetableSheet, {501, 502, 503, 504, 505, 506, 557, 560}},
        {kDisplaySheet, {501, 502, 503, 504, 505, 506, 551, 552, 553, 554, 555, 556, 557, 560}},
        {kCalendar, {801, 802, 803, 804, 805}},
        {kBoard, {407, 408, 409, 410}},
        {kHighSchoolOnly, {604, 605, 606, 806, 807, 808, 809}},
        {kShowsSubjectNames, {101, 209, 305, 306, 308, 309, 310, 402, 404, 808}},
    };
    for (const TraitCase& c : cases) {
        for (const ScreenType& row : ScreenTypes()) {
            const bool listed =
                std::find(c.kinds.begin(), c.kinds.end(), row.type) != c.kinds.end();
            EXPECT_EQ(ScreenHas(row.type, c.trait), listed)
                << "trait " << c.trait << " kind " << row.type;
        }
    }
    // Construction and display screens work on the timetable.
    for (const ScreenType& row : ScreenTypes())
        EXPECT_EQ(ScreenHas(row.type, kNeedsTimetable), row.type / 100 == 4 || row.type / 100 == 5)
            << row.type;
    EXPECT_TRUE(IsHighSchoolOnlyScreen(SCREEN_SELECTION_LIST));
    EXPECT_FALSE(IsHighSchoolOnlyScreen(SCREEN_CLASS_INFO));
}

// The piece screens of teachers, classes and rooms list their own
// entity's pieces, and each counts screen opens the detail of the same
// entity; no other kind lists pieces by entity or opens a detail.
TEST(ScreenKinds, EachPieceScreenListsItsOwnEntityAndOpensItsOwnDetail) {
    struct Case {
        int counts, detail;
        PieceEntity entity;
    };
    const Case cases[] = {
        {SCREEN_PIECES_BY_TEACHER, SCREEN_PIECES_BY_TEACHER_DETAIL, kPiecesOfTeachers},
        {SCREEN_PIECES_BY_CLASS, SCREEN_PIECES_BY_CLASS_DETAIL, kPiecesOfClasses},
        {SCREEN_PIECES_BY_ROOM, SCREEN_PIECES_BY_ROOM_DETAIL, kPiecesOfRooms},
    };
    for (const ScreenType& row : ScreenTypes()) {
        const Case* c = nullptr;
        for (const Case& each : cases)
            if (row.type == each.counts || row.type == each.detail) c = &each;
        EXPECT_EQ(PieceEntityOf(row.type), c != nullptr ? c->entity : kPiecesOfNone) << row.type;
        EXPECT_EQ(row.detailScreen, c != nullptr && row.type == c->counts ? c->detail : kNoScreen)
            << row.type;
    }
    EXPECT_EQ(PieceEntityOf(kNoScreen), kPiecesOfNone);
}

// In the shared-entry mode the screens one teacher may fill in while
// another builds the timetable say so in their caption; the others keep it.
TEST(ScreenKinds, TheSharedScreensSaySoInTheSharedEntryMode) {
    const std::vector<int> shared = {
        SCREEN_SUBJECT_NAMES, SCREEN_SCHOOL_INFO, SCREEN_SUBJECT_AREA_INFO, SCREEN_MEETING_INFO,
        SCREEN_GRADE_INFO,    SCREEN_CLASS_INFO,  SCREEN_ROOM_INFO};
    for (const ScreenType& row : ScreenTypes()) {
        if (row.type == SCREEN_MANUAL) continue;
        const std::string caption = ScreenCaption(row, 0, true);
        if (std::find(shared.begin(), shared.end(), row.type) != shared.end())
            EXPECT_EQ(caption, std::string(row.caption) + "(分担作成中)") << row.type;
        else
            EXPECT_EQ(caption, row.caption) << row.type;
        EXPECT_EQ(ScreenCaption(row, 0, false), row.caption) << row.type;
    }
}

// The console, the swap board and the exam timetable open less high.
TEST(ScreenKinds, AFrameWithNoRememberedPlaceOpensAtItsKindsSize) {
    for (const ScreenType& row : ScreenTypes()) {
        const bool shorter = row.type == SCREEN_TIMETABLE_CREATION ||
                             row.type == SCREEN_SWAP_BOARD || row.type == SCREEN_EXAM_TIMETABLE;
        EXPECT_EQ(DefaultScreenRect(row.type), (ScreenRect{0, 0, 641, shorter ? 413 : 459}))
            << row.type;
    }
    EXPECT_EQ(DefaultScreenRect(kNoScreen), (ScreenRect{0, 0, 641, 459}));
}

// The sheets no screen shows have a sheet row and no screen row.
TEST(ScreenKinds, SheetsNoScreenShowsAreSheetsOnly) {
    for (int kind : {int{SCREEN_PRINALTO_STUDENT}, int{SCREEN_COMPARE_STUDENT},
                     int{SCREEN_PRINALTO_ALL_STUDENTS_H}, int{SCREEN_PRINALTO_ALL_STUDENTS_V},
                     int{SCREEN_COMPARE_ALL_STUDENTS}}) {
        EXPECT_EQ(FindScreenType(kind), nullptr) << kind;
        ASSERT_NE(FindSheetKind(kind), nullptr) << kind;
        EXPECT_EQ(FindSheetKind(kind)->entity, 3) << kind;
    }
    EXPECT_EQ(FindSheetKind(SCREEN_CLASS_INFO), nullptr);
    EXPECT_EQ(FindSheetKind(kNoScreen), nullptr);
}

}  // namespace
}  // namespace kvr
