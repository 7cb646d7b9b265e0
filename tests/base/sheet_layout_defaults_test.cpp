/*
 * Runs the layout initialisers on a local struct whose fields start at marker values, then checks
 * which fields were written, with what, and which were left alone. InitSheetLayout is driven by a
 * kind number and InitBoardLayout by a board type plus two numbers. BoardLayoutDays is checked on
 * its own, as it takes only counts and a week mode.
 */
#include "base/sheet_layout_defaults.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kvr {
namespace {

// The fields the defaults touch, plus two they must leave alone.
struct Layout {
    // No expected default is -7, so a field that still holds it was not written.
    int pat = -7, mm = -7, mc = -7, ml = -7, ksu = -7, kno1 = -7, kno2 = -7, kno3 = -7;
    int gouc = -7, gout = -7, gour = -7, xx = -7, yy = -7, hou = -7, ty = -7;
    int flgl = -7, flgt = -7, flgc = -7, flgr = -7, mcf = -7, sx = -7, sy = -7;
    int mch = -7, dy = -7;
    // 9 differs from the 1 and 3 expected below, so a skipped byte shows up.
    std::uint8_t kei1 = 9, kei2 = 9, kei3 = 9, kei4 = 9, kei5 = 9, kei6 = 9, kei7 = 9, kei8 = 9,
                 kei9 = 9;
};

TEST(SheetLayoutDefaults, EachKindGetsItsPatternAndCellItems) {
    struct Case {
        // kno2 and kno3 are what remains of 2, 3, 4 once kind % 3 + 2 is taken out: kind 4 drops 3
        // and leaves 2 and 4.
        int kind, pat, kno2, kno3;
    } cases[] = {{0, 11, 3, 4}, {1, 12, 2, 4}, {2, 13, 2, 3},
                 {3, 21, 3, 4}, {4, 22, 2, 4}, {5, 23, 2, 3}};
    for (const Case& c : cases) {
        Layout l;
        InitSheetLayout(c.kind, l);
        EXPECT_EQ(l.pat, c.pat);
        EXPECT_EQ(l.kno2, c.kno2) << "kind " << c.kind;
        EXPECT_EQ(l.kno3, c.kno3) << "kind " << c.kind;
        EXPECT_EQ(l.kno1, 1);
        EXPECT_EQ(l.mm, 8);
        EXPECT_EQ(l.mc, 8);
        EXPECT_EQ(l.ml, 1);
        EXPECT_EQ(l.ksu, 2);
        // Five fields of 1 each; a single one left at -7 would bring the sum to -3.
        EXPECT_EQ(l.gouc + l.gout + l.gour + l.hou + l.ty, 5);
        EXPECT_EQ(l.flgl + l.flgt + l.flgc + l.flgr + l.mcf + l.sx + l.sy, 0);
        for (std::uint8_t kei :
             {l.kei1, l.kei2, l.kei3, l.kei4, l.kei5, l.kei6, l.kei7, l.kei8, l.kei9})
            EXPECT_EQ(kei, 1);
        EXPECT_EQ(l.xx, -7) << "fields not named keep their values";
        EXPECT_EQ(l.mch, -7);
        EXPECT_EQ(l.dy, -7);
    }
    // Kind 6 is one past the last kind, and pat must keep its marker.
    Layout untouched;
    InitSheetLayout(6, untouched);
    EXPECT_EQ(untouched.pat, -7);
}

TEST(SheetLayoutDefaults, BoardsShowTheirWeekAndTheirOwnChanges) {
    struct DaysCase {
        int weekMode, daysPerCycle, firstWeekDays, days;
    } days[] = {{0, 6, 6, 6}, {1, 11, 6, 11}, {2, 11, 6, 6}, {3, 10, 5, 5}, {4, 11, 6, 5}};
    for (const DaysCase& c : days)
        EXPECT_EQ(BoardLayoutDays(c.weekMode, c.daysPerCycle, c.firstWeekDays), c.days)
            << "week mode " << c.weekMode;

    struct BoardCase {
        BoardLayout board;
        int pat, xx, yy, kei1, kno2, kno3;
    } boards[] = {
        {BoardLayout::kManualClass, 21, 6, 7, 3, 3, 4},
        {BoardLayout::kManualTeacher, 22, 6, 7, 3, 2, 4},
        {BoardLayout::kManualAllClasses, 11, 6, 7, 3, 3, 4},
        {BoardLayout::kSwapClasses, 11, -7, -7, 1, 3, 4},
        {BoardLayout::kSwapTeachers, 12, -7, -7, 1, 2, 4},
        {BoardLayout::kConfirm, 11, -7, -7, 1, 3, 4},
        {BoardLayout::kAssign, 11, -7, -7, 1, 3, 4},
        {BoardLayout::kAssignRoom, 11, -7, -7, 1, 4, 3},
    };
    for (const BoardCase& c : boards) {
        Layout l;
        // The 6 and 7 reach xx and yy on the three manual boards only; the other boards leave both
        // fields at -7.
        InitBoardLayout(c.board, l, 6, 7);
        EXPECT_EQ(l.pat, c.pat) << static_cast<int>(c.board);
        EXPECT_EQ(l.xx, c.xx) << static_cast<int>(c.board);
        EXPECT_EQ(l.yy, c.yy) << static_cast<int>(c.board);
        EXPECT_EQ(l.kei1, c.kei1) << static_cast<int>(c.board);
        EXPECT_EQ(l.kei2, 1);
        EXPECT_EQ(l.kno2, c.kno2) << static_cast<int>(c.board);
        EXPECT_EQ(l.kno3, c.kno3) << static_cast<int>(c.board);
    }
}

}  // namespace
}  // namespace kvr
