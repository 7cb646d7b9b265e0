// What a sheet kind's one row makes the sheets do: which entities they show,
// one or all of them, beside another timetable or not, which templates and
// built-in layout they start from, which sheet-change files they keep and
// which screen shows them.
#include <gtest/gtest.h>

#include <string>

#include "base/screen_types.h"
#include "construction/sheet_change_files.h"
#include "display/display_sheet.h"
#include "display/entity_sheet_kinds.h"
#include "layout/content_fit.h"
#include "sheet/template_kinds.h"

namespace kvr {
namespace {

using E = SheetEntity;

// The sheet screens: the all-entities screen, the one-entity screen, or none
// (a sheet only templates and exports know).
enum class Shown { kAll, kOne, kNone };

struct SheetCase {
    int kind;
    E entity;
    bool perEntity;
    bool comparison;
    int group;  // template group, 0 none
    int pat;    // of the built-in layout
    int ty;
    int sheetIndex;          // of the sheet-change files, 0 none
    Shown shown;             //
    int forcedTy;            // an all-entities screen's
    const char* layoutFile;  // the screen's, nullptr for none
};

// clang-format off
constexpr SheetCase kSheets[] = {
    {SCREEN_ALL_CLASSES_TIMETABLE, E::kClass, false, false, 1, 11, 1, 0, Shown::kAll, 0, "KVRPRN1C"},
    {SCREEN_CLASS_TIMETABLE, E::kClass, true, false, 2, 21, 1, 2, Shown::kOne, 0, "KVRPRN2C"},
    {SCREEN_ALL_TEACHERS_TIMETABLE, E::kTeacher, false, false, 3, 12, 1, 0, Shown::kAll, 0, "KVRPRN1T"},
    {SCREEN_TEACHER_TIMETABLE, E::kTeacher, true, false, 4, 22, 1, 4, Shown::kOne, 0, "KVRPRN2T"},
    {SCREEN_ALL_ROOMS_TIMETABLE, E::kRoom, false, false, 5, 13, 1, 0, Shown::kAll, 0, "KVRPRN1R"},
    {SCREEN_ROOM_TIMETABLE, E::kRoom, true, false, 6, 23, 1, 6, Shown::kOne, 0, "KVRPRN2R"},
    {SCREEN_PRINALTO_ALL_CLASSES_H, E::kClass, false, false, 9, 11, 1, 1, Shown::kAll, 1, "KVRPRN1C"},
    {SCREEN_PRINALTO_ALL_CLASSES_V, E::kClass, false, false, 10, 11, 2, 7, Shown::kAll, 2, "KVRPRN1C"},
    {SCREEN_PRINALTO_ALL_TEACHERS_H, E::kTeacher, false, false, 12, 12, 1, 3, Shown::kAll, 1, "KVRPRN1T"},
    {SCREEN_PRINALTO_ALL_TEACHERS_V, E::kTeacher, false, false, 13, 12, 2, 8, Shown::kAll, 2, "KVRPRN1T"},
    {SCREEN_PRINALTO_ALL_ROOMS_H, E::kRoom, false, false, 15, 13, 1, 5, Shown::kAll, 1, "KVRPRN1R"},
    {SCREEN_PRINALTO_ALL_ROOMS_V, E::kRoom, false, false, 16, 13, 2, 9, Shown::kAll, 2, "KVRPRN1R"},
    {SCREEN_PRINALTO_CLASS, E::kClass, true, false, 11, 21, 1, 2, Shown::kOne, 0, "KVRPRN2C"},
    {SCREEN_PRINALTO_TEACHER, E::kTeacher, true, false, 14, 22, 1, 4, Shown::kOne, 0, "KVRPRN2T"},
    {SCREEN_PRINALTO_ROOM, E::kRoom, true, false, 17, 23, 1, 6, Shown::kOne, 0, "KVRPRN2R"},
    // A comparison starts from the built-in layout of no template kind.
    {SCREEN_COMPARE_ALL_CLASSES, E::kClass, false, true, 0, 11, 1, 0, Shown::kAll, 0, "KVRPRN1X"},
    {SCREEN_COMPARE_CLASS, E::kClass, true, true, 0, 11, 1, 0, Shown::kOne, 0, "KVRPRN2M"},
    {SCREEN_COMPARE_ALL_TEACHERS, E::kTeacher, false, true, 0, 11, 1, 0, Shown::kAll, 0, "KVRPRN1Y"},
    {SCREEN_COMPARE_TEACHER, E::kTeacher, true, true, 0, 11, 1, 0, Shown::kOne, 0, "KVRPRN2N"},
    {SCREEN_COMPARE_ALL_ROOMS, E::kRoom, false, true, 0, 11, 1, 0, Shown::kAll, 0, "KVRPRN1Z"},
    {SCREEN_COMPARE_ROOM, E::kRoom, true, true, 0, 11, 1, 0, Shown::kOne, 0, "KVRPRN2O"},
    {SCREEN_STUDENT_TIMETABLE, E::kStudent, true, false, 8, 24, 1, 0, Shown::kOne, 0, "KVRPRN2S"},
    {SCREEN_PRINALTO_STUDENT, E::kStudent, true, false, 0, 24, 1, 0, Shown::kNone, 0, nullptr},
    {SCREEN_COMPARE_STUDENT, E::kStudent, true, true, 0, 11, 1, 0, Shown::kNone, 0, nullptr},
    {SCREEN_ALL_STUDENTS_TIMETABLE, E::kStudent, false, false, 7, 14, 1, 0, Shown::kAll, 0, "KVRPRN1S"},
    {SCREEN_PRINALTO_ALL_STUDENTS_H, E::kStudent, false, false, 0, 14, 1, 0, Shown::kNone, 0, nullptr},
    {SCREEN_PRINALTO_ALL_STUDENTS_V, E::kStudent, false, false, 0, 14, 2, 0, Shown::kNone, 0, nullptr},
    {SCREEN_COMPARE_ALL_STUDENTS, E::kStudent, false, true, 0, 11, 1, 0, Shown::kNone, 0, nullptr},
};
// clang-format on

TEST(SheetKinds, EachSheetKindShowsPrintsAndFilesAsBefore) {
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(FindSheetKind(c.kind), nullptr);
        EXPECT_EQ(EntityOfSheetKind(c.kind), c.entity);
        EXPECT_EQ(IsPerEntitySheetKind(c.kind), c.perEntity);
        EXPECT_EQ(IsCompareSheetKind(c.kind), c.comparison);
        EXPECT_EQ(TemplateGroupOfKind(c.kind), c.group);
        const SheetLayoutRec layout = DefaultSheetLayout(c.kind, 5, 6);
        EXPECT_EQ(layout.pat, c.pat);
        EXPECT_EQ(layout.ty, c.ty);
        EXPECT_EQ(DefaultPageSetup(c.kind, "F", 15).lin, c.perEntity && !c.comparison ? 50 : 52);
        EXPECT_EQ(SheetIndexOfScreenType(c.kind), c.sheetIndex);

        const DisplaySheetKind* all = FindDisplaySheetKind(c.kind);
        const EntitySheetKind* one = FindEntitySheetKind(c.kind);
        ASSERT_EQ(all != nullptr, c.shown == Shown::kAll);
        ASSERT_EQ(one != nullptr, c.shown == Shown::kOne);
        EXPECT_EQ(FindScreenType(c.kind) != nullptr, c.shown != Shown::kNone);
        if (all != nullptr) {
            EXPECT_EQ(all->entityKind, static_cast<int>(c.entity));
            EXPECT_EQ(all->comparison, c.comparison);
            EXPECT_EQ(all->forcedTy, c.forcedTy);
            EXPECT_STREQ(all->layoutFile, c.layoutFile);
        }
        if (one != nullptr) {
            EXPECT_EQ(one->entityKind, static_cast<int>(c.entity));
            EXPECT_EQ(one->comparison, c.comparison);
            EXPECT_STREQ(one->layoutFile, c.layoutFile);
        }
    }
}

TEST(SheetKinds, TheSheetScreensCaptionsAndLabels) {
    EXPECT_STREQ(FindDisplaySheetKind(SCREEN_ALL_CLASSES_TIMETABLE)->caption, "全クラス時間割 ");
    EXPECT_STREQ(FindDisplaySheetKind(SCREEN_PRINALTO_ALL_ROOMS_V)->caption,
                 "全教室時間割（縦：時間）");
    EXPECT_STREQ(FindDisplaySheetKind(SCREEN_COMPARE_ALL_TEACHERS)->caption, "全先生比較時間割 ");
    const EntitySheetKind* student = FindEntitySheetKind(SCREEN_STUDENT_TIMETABLE);
    EXPECT_STREQ(student->caption, "生徒別時間割 ");
    EXPECT_STREQ(student->label, "生徒");
    const EntitySheetKind* room = FindEntitySheetKind(SCREEN_COMPARE_ROOM);
    EXPECT_STREQ(room->caption, "教室別比較時間割 ");
    EXPECT_STREQ(room->label, "教室");
    EXPECT_STREQ(FindEntitySheetKind(SCREEN_PRINALTO_TEACHER)->label, "先生");
}

// In the Prinalto template mode the one-entity timetables of classes,
// teachers and rooms take the Prinalto sheets' templates.
TEST(SheetKinds, ThePrinaltoModeLendsItsTemplates) {
    for (const SheetCase& c : kSheets) {
        int expected = c.kind;
        if (c.kind == SCREEN_CLASS_TIMETABLE) expected = SCREEN_PRINALTO_CLASS;
        if (c.kind == SCREEN_TEACHER_TIMETABLE) expected = SCREEN_PRINALTO_TEACHER;
        if (c.kind == SCREEN_ROOM_TIMETABLE) expected = SCREEN_PRINALTO_ROOM;
        EXPECT_EQ(MapTemplateSheetKind(c.kind, 1), expected) << c.kind;
        EXPECT_EQ(MapTemplateSheetKind(c.kind, 0), c.kind) << c.kind;
    }
    EXPECT_EQ(MapTemplateSheetKind(SCREEN_CLASS_INFO, 1), SCREEN_CLASS_INFO);
}

// A kind that is no sheet is none for every sheet question.
TEST(SheetKinds, OtherKindsAreNoSheet) {
    for (int kind : {int{kNoScreen}, int{SCREEN_CLASS_INFO}, int{SCREEN_MANUAL}, 507, 999}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(FindSheetKind(kind), nullptr);
        EXPECT_EQ(EntityOfSheetKind(kind), E::kNone);
        EXPECT_FALSE(IsPerEntitySheetKind(kind));
        EXPECT_FALSE(IsCompareSheetKind(kind));
        EXPECT_EQ(TemplateGroupOfKind(kind), 0);
        EXPECT_EQ(SheetIndexOfScreenType(kind), 0);
        EXPECT_EQ(FindDisplaySheetKind(kind), nullptr);
        EXPECT_EQ(FindEntitySheetKind(kind), nullptr);
    }
}

// Every screen that shows a sheet is one of the two sheet screens, by its
// row alone: a new sheet kind needs nothing beyond its row.
TEST(SheetKinds, EverySheetRowIsShownByItsScreen) {
    int sheets = 0;
    for (const ScreenType& screen : ScreenTypes()) {
        if (FindSheetKind(screen.type) == nullptr) continue;
        ++sheets;
        const bool one = screen.sheet.perEntity;
        EXPECT_EQ(FindDisplaySheetKind(screen.type) != nullptr, !one) << screen.type;
        EXPECT_EQ(FindEntitySheetKind(screen.type) != nullptr, one) << screen.type;
    }
    EXPECT_EQ(sheets, 23);
}

}  // namespace
}  // namespace kvr
