// The help topics the screens and dialogs open: the numbers of the help
// file's topics, kind by kind, and none where a kind or dialog has none.
#include "base/help_topics.h"

#include <gtest/gtest.h>

#include "base/screen_types.h"

namespace kvr {
namespace {

// A topic of 0 means that the screen kind has no help topic.
struct ScreenCase {
    int type;
    int topic;
};

// Topic numbers are not unique, so a topic cannot be turned back into a screen kind. 111000 serves
// the details by class and by room, 77000 serves the special subjects and their detail, and 5000
// belongs both to the subject names and to a Prinalto sheet.
constexpr ScreenCase kScreenCases[] = {
    {SCREEN_SUBJECT_NAMES, 5000},
    {SCREEN_OTHER_NAMES, 2000},
    {SCREEN_SCHOOL_INFO, 12000},
    {SCREEN_SUBJECT_AREA_INFO, 13000},
    {SCREEN_DUTY_INFO, 18000},
    {SCREEN_MEETING_INFO, 24000},
    {SCREEN_GRADE_INFO, 30000},
    {SCREEN_CLASS_INFO, 36000},
    {SCREEN_ROOM_INFO, 44000},
    {SCREEN_TEACHER_INFO, 52000},
    {SCREEN_REGULAR_SUBJECT_INFO, 60000},
    {SCREEN_SPECIAL_SUBJECTS, 77000},
    {SCREEN_PIECES_BY_TEACHER, 92000},
    {SCREEN_PIECES_BY_CLASS, 105000},
    {SCREEN_PIECES_BY_ROOM, 118000},
    {SCREEN_PIECE_PAIR_ATTRIBUTES, 126000},
    {SCREEN_SPECIAL_SUBJECT_DETAIL, 77000},
    {SCREEN_PIECES_BY_TEACHER_DETAIL, 98000},
    {SCREEN_PIECES_BY_CLASS_DETAIL, 111000},
    {SCREEN_PIECES_BY_ROOM_DETAIL, 111000},
    {SCREEN_ALL_CLASSES_TIMETABLE, 184000},
    {SCREEN_CLASS_TIMETABLE, 195000},
    {SCREEN_ALL_TEACHERS_TIMETABLE, 206000},
    {SCREEN_TEACHER_TIMETABLE, 217000},
    {SCREEN_ALL_ROOMS_TIMETABLE, 228000},
    {SCREEN_ROOM_TIMETABLE, 239000},
    {SCREEN_PRINALTO_ALL_CLASSES_H, 4000},
    {SCREEN_PRINALTO_ALL_CLASSES_V, 5000},
    {SCREEN_PRINALTO_ALL_TEACHERS_H, 39000},
    {SCREEN_PRINALTO_ALL_TEACHERS_V, 40000},
    {SCREEN_PRINALTO_ALL_ROOMS_H, 74000},
    {SCREEN_PRINALTO_ALL_ROOMS_V, 75000},
    {SCREEN_PRINALTO_CLASS, 23000},
    {SCREEN_PRINALTO_TEACHER, 57000},
    {SCREEN_PRINALTO_ROOM, 92000},
    // Kinds with no topic of their own.
    {SCREEN_EVENT_INFO, 0},
    {SCREEN_COURSE_INFO, 0},
    {SCREEN_STUDENT_INFO, 0},
    {SCREEN_MANUAL, 0},
    {SCREEN_ALL_STUDENTS_TIMETABLE, 0},
    {SCREEN_STUDENT_TIMETABLE, 0},
    {SCREEN_COMPARE_ALL_CLASSES, 0},
    {SCREEN_COMPARE_TEACHER, 0},
    {SCREEN_PRINALTO_ALL_STUDENTS_H, 0},
    {SCREEN_EXAM_TIMETABLE, 0},
    {kNoScreen, 0},
};

// The kind is printed on failure, since the topic numbers alone would not tell which row went
// wrong.
TEST(HelpTopics, EachScreenKindOpensItsTopic) {
    for (const ScreenCase& c : kScreenCases) EXPECT_EQ(ScreenHelpTopic(c.type), c.topic) << c.type;
}

// Guards against a kind that gets a topic in the program but no row here. One side counts the
// kinds of the screen table that have a topic, the other the rows above with one. Equal counts,
// together with the lookup of each row, mean that both hold the same kinds, provided that no kind
// is listed twice above.
TEST(HelpTopics, EveryKindWithATopicIsOneTheTableOpens) {
    int withTopic = 0;
    for (const ScreenType& screen : ScreenTypes())
        if (ScreenHelpTopic(screen.type) != 0) ++withTopic;
    int listed = 0;
    for (const ScreenCase& c : kScreenCases) {
        // Rows without a topic are passed over, because the first count leaves such kinds out as
        // well; kNoScreen is among them.
        if (c.topic == 0) continue;
        ++listed;
        EXPECT_NE(FindScreenType(c.type), nullptr) << c.type;
    }
    EXPECT_EQ(withTopic, listed);
}

// The topic depends on the pair: the same dialog can have a topic under one screen and 0 under
// another.
struct DialogCase {
    HelpDialog dialog;
    int currentScreenType;
    int topic;
};

// The dialogs do not simply pass on the topic of the screen below them. The school information
// screen has 12000 of its own, yet the attribute dialog gives 0 there; the timetable of all
// classes has 184000, yet the print-content editor gives 0. Where these two dialogs do answer, the
// number equals the screen's own. The subject picker has its own topic, 86000, under both screens
// listed.
constexpr DialogCase kDialogCases[] = {
    {HelpDialog::kPickSubject, SCREEN_SPECIAL_SUBJECT_DETAIL, 86000},
    {HelpDialog::kPickSubject, SCREEN_COURSE_DETAIL, 86000},
    {HelpDialog::kSpecialSubject, SCREEN_SPECIAL_SUBJECT_DETAIL, 77000},
    // The attribute dialogs answer for the master screens alone.
    {HelpDialog::kAttributes, SCREEN_SUBJECT_AREA_INFO, 13000},
    {HelpDialog::kAttributes, SCREEN_CLASS_INFO, 36000},
    {HelpDialog::kAttributes, SCREEN_REGULAR_SUBJECT_INFO, 60000},
    {HelpDialog::kAttributes, SCREEN_SCHOOL_INFO, 0},
    {HelpDialog::kAttributes, SCREEN_SPECIAL_SUBJECT_DETAIL, 0},
    {HelpDialog::kAttributes, SCREEN_SUPERVISION_SEARCH, 0},
    // The print-content editor: its Prinalto sheet's topic.
    {HelpDialog::kPrintContentEdit, SCREEN_PRINALTO_ALL_CLASSES_H, 4000},
    {HelpDialog::kPrintContentEdit, SCREEN_PRINALTO_ALL_CLASSES_V, 5000},
    {HelpDialog::kPrintContentEdit, SCREEN_PRINALTO_CLASS, 23000},
    {HelpDialog::kPrintContentEdit, SCREEN_PRINALTO_ALL_TEACHERS_H, 39000},
    {HelpDialog::kPrintContentEdit, SCREEN_PRINALTO_ALL_TEACHERS_V, 40000},
    {HelpDialog::kPrintContentEdit, SCREEN_PRINALTO_TEACHER, 57000},
    {HelpDialog::kPrintContentEdit, SCREEN_PRINALTO_ALL_ROOMS_H, 74000},
    {HelpDialog::kPrintContentEdit, SCREEN_PRINALTO_ALL_ROOMS_V, 75000},
    {HelpDialog::kPrintContentEdit, SCREEN_PRINALTO_ROOM, 92000},
    {HelpDialog::kPrintContentEdit, SCREEN_ALL_CLASSES_TIMETABLE, 0},
    {HelpDialog::kPrintContentEdit, SCREEN_PRINALTO_ALL_STUDENTS_H, 0},
};

// The dialog is cast to int for the message because a scoped enum has no stream output of its own.
TEST(HelpTopics, EachDialogOpensItsTopicUnderTheActiveScreen) {
    for (const DialogCase& c : kDialogCases)
        EXPECT_EQ(DialogHelpTopic(c.dialog, c.currentScreenType), c.topic)
            << static_cast<int>(c.dialog) << " under " << c.currentScreenType;
}

}  // namespace
}  // namespace kvr
