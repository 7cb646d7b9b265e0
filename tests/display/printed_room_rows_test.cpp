// Printed all-entities pages whose room rows grow with the pieces that meet
// in a room: every room prints, within the margins, and every row label
// stands beside its row, on every page and in every layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/canvas.h"
#include "base/paint_globals.h"
#include "base/screen_types.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "display/entity_pages.h"
#include "display/sheet_pages.h"
#include "sheet/compare_table.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

using Op = RecordingCanvas::Op;

// The places of the lines across (their y) or down (their x), in order.
std::vector<int> Rules(const RecordingCanvas& canvas, bool across) {
    std::vector<int> at;
    for (const Op& op : canvas.ops) {
        if (op.kind != Op::Kind::kLine && op.kind != Op::Kind::kPenLine) continue;
        if (across && op.rect.top == op.rect.bottom) at.push_back(op.rect.top);
        if (!across && op.rect.left == op.rect.right) at.push_back(op.rect.left);
    }
    std::sort(at.begin(), at.end());
    return at;
}

std::vector<int> HorizontalRules(const RecordingCanvas& canvas) {
    return Rules(canvas, true);
}

std::vector<int> VerticalRules(const RecordingCanvas& canvas) {
    return Rules(canvas, false);
}

std::vector<const Op*> Texts(const RecordingCanvas& canvas, const std::string& text) {
    std::vector<const Op*> found;
    for (const Op& op : canvas.ops)
        if (op.kind == Op::Kind::kText && op.text == text) found.push_back(&op);
    return found;
}

// The junior-high sample printed on paper whose grid line is a fraction
// of a logical unit, as real paper's is.
class PrintedRoomRowsTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        device.font = {12, 0, 6};
        page = DefaultPageSetup(SCREEN_ALL_ROOMS_TIMETABLE, "VL Gothic", 12);
        page.til = 2;
        page.lin = 91;
        ASSERT_GE(g_roomCount, 3);
    }
    void TearDown() override {
        g_compareLoaded = 0;
        g_prinaltoMode = 0;
        SheetSampleTest::TearDown();
    }
    SheetLayoutRec Layout(int sheetKind, int ty) const {
        SheetLayoutRec l = DefaultSheetLayout(sheetKind, g_daysPerCycle, g_periodsPerDay);
        l.ty = ty;
        l.ksu = 1;
        l.prn = 0;
        l.dx = 0;
        l.xsu = ty == 1 ? 2 : g_roomCount;
        l.ysu = ty == 1 ? g_roomCount * 3 : g_daysPerCycle;
        // Headings across, whole names, two-byte period labels.
        l.hou = 1;
        l.mm = std::max({l.mm, l.mc, 2});
        return l;
    }
    void SetRoomCount(int room, int day, int period, int count) {
        g_roomCellCount[GridIndex(room, day, period) - 1] = count;
    }
    RecordingCanvas Print(const SheetLayoutRec& l, int pageNumber, int sheetKind, int entityKind,
                          SheetTableDrawer drawer = nullptr) {
        RecordingCanvas canvas;
        EXPECT_TRUE(PrintAllSheetPage(l, page, 2, pageNumber, sheetKind, entityKind, device, canvas,
                                      drawer));
        return canvas;
    }
    // No room holds more than one piece in a slot.
    void OnePieceASlot() {
        for (int room = 1; room <= g_roomCount; ++room)
            for (int day = 1; day <= g_daysPerCycle; ++day)
                for (int period = 1; period <= g_periodsPerDay; ++period)
                    SetRoomCount(room, day, period,
                                 std::min(1, GetRoomCellCount(room, day, period)));
    }
    // Every page the all-rooms sheet counts, none printing past its bottom
    // margin.
    std::vector<RecordingCanvas> PrintEveryRoomPage(const SheetLayoutRec& l) {
        const SheetPageGrid grid = StretchPageGrid(page, device);
        const int bottom = static_cast<int>(grid.top + page.lin * grid.lineHeight) + 1;
        std::vector<RecordingCanvas> pages;
        const int count = CountPrintedSheetPages(l, 2, 2);
        for (int p = 1; p <= count; ++p) {
            pages.push_back(Print(l, p, SCREEN_ALL_ROOMS_TIMETABLE, 2));
            for (const Op& op : pages.back().ops) EXPECT_LE(op.rect.bottom, bottom) << "page " << p;
        }
        return pages;
    }
    PageSetupRec page;
    PageDevice device;
};

// Each row label (the period headings time down, the room names time
// across) stands just under the rule above its row: never drifted into the
// row before, however many rows and grown sub-rows come before it.
TEST_F(PrintedRoomRowsTest, EveryRowLabelStandsBesideItsRow) {
    ASSERT_NE(StretchPageGrid(page, device).lineHeight,
              std::floor(StretchPageGrid(page, device).lineHeight));
    // Rooms meet in every slot of the first two days.
    for (int day = 1; day <= 2; ++day)
        for (int period = 1; period <= g_periodsPerDay; ++period) SetRoomCount(2, day, period, 2);
    struct Case {
        int sheetKind;
        int ty;
    } cases[] = {{SCREEN_ALL_ROOMS_TIMETABLE, 2},
                 {SCREEN_ALL_ROOMS_TIMETABLE, 1},
                 {SCREEN_ALL_CLASSES_TIMETABLE, 2},
                 {SCREEN_ALL_CLASSES_TIMETABLE, 1}};
    for (const Case& c : cases) {
        const SheetLayoutRec l = Layout(c.sheetKind, c.ty);
        const int entityKind = c.sheetKind == SCREEN_ALL_ROOMS_TIMETABLE ? 2 : 0;
        const RecordingCanvas canvas = Print(l, 1, c.sheetKind, entityKind);
        const std::vector<int> rules = HorizontalRules(canvas);
        std::vector<int> labels;
        if (c.ty == 2) {
            for (int period = 1; period <= g_periodsPerDay; ++period)
                for (const Op* op : Texts(canvas, SheetPeriodLabel(period)))
                    labels.push_back(op->rect.top);
        } else {
            for (int e = 1; e <= SheetEntityCount(entityKind + 1); ++e)
                for (const Op* op : Texts(canvas, SheetEntityName(l, entityKind + 1, e)))
                    labels.push_back(op->rect.top);
        }
        ASSERT_GE(labels.size(), 5u) << c.sheetKind << " ty " << c.ty;
        for (int y : labels) {
            const auto above = std::upper_bound(rules.begin(), rules.end(), y);
            ASSERT_NE(above, rules.begin()) << c.sheetKind << " ty " << c.ty << " y " << y;
            EXPECT_LE(y - *std::prev(above), 3) << c.sheetKind << " ty " << c.ty << " y " << y;
        }
    }
}

// Time down, a room sheet compared with another timetable: a cell that
// differs after a slot where rooms meet stands beside its own slot's
// heading, as the grown rows of the headings and rules put it.
TEST_F(PrintedRoomRowsTest, ComparedCellsFollowTheGrownSlotRows) {
    const std::size_t cells = static_cast<std::size_t>(g_cellsPerCycle);
    std::copy(g_classGrid, g_classGrid + cells * g_maxClasses, g_compareClassGrid);
    std::copy(g_teacherGrid, g_teacherGrid + cells * g_maxTeachers, g_compareTeacherGrid);
    std::copy(g_roomGrid, g_roomGrid + cells * g_maxRooms, g_compareRoomGrid);
    g_compareLoaded = 1;
    SetRoomCount(1, 1, 1, 3);
    const int period = 4;
    g_compareRoomGrid[GridIndex(2, 1, period) - 1] = GetRoomCellPiece(2, 1, period) + 1;
    const SheetLayoutRec l = Layout(SCREEN_ALL_ROOMS_TIMETABLE, 2);
    const RecordingCanvas canvas = Print(l, 1, SCREEN_COMPARE_ALL_ROOMS, 2, DrawCompareSheetTable);
    const std::vector<const Op*> headings = Texts(canvas, SheetPeriodLabel(period));
    ASSERT_FALSE(headings.empty());
    const int heading = headings.front()->rect.top;
    int cell = 1 << 30;
    for (const Op& op : canvas.ops)
        if (op.kind == Op::Kind::kText && op.colour == MakeColour(0, 0, 255))
            cell = std::min(cell, op.rect.top);
    EXPECT_EQ(cell, heading);
}

// Time down, printed page by page with a class left out before the page:
// each page's frame closes after its own last column, which stands inside
// it, in the plain and in the Prinalto rules.
TEST_F(PrintedRoomRowsTest, EveryPagesColumnsStandInsideItsFrame) {
    g_rowFlagArrays[5][0] = 0;
    for (int prinalto : {0, 1}) {
        g_prinaltoMode = prinalto;
        SheetLayoutRec l = Layout(SCREEN_ALL_CLASSES_TIMETABLE, 2);
        l.xsu = 2;
        const int sheetKind =
            prinalto == 1 ? SCREEN_PRINALTO_ALL_CLASSES_V : SCREEN_ALL_CLASSES_TIMETABLE;
        const int pages = CountPrintedSheetPages(l, 2, 0);
        ASSERT_EQ(pages, 3);
        for (int p = 1; p <= pages; ++p) {
            const RecordingCanvas canvas = Print(l, p, sheetKind, 0);
            const std::vector<int> xs = VerticalRules(canvas);
            ASSERT_FALSE(xs.empty());
            int names = 0;
            for (int cls = 2; cls <= g_classCount; ++cls)
                for (const Op* op : Texts(canvas, SheetEntityName(l, 1, cls))) {
                    ++names;
                    EXPECT_LT(op->rect.left, xs.back()) << "prinalto " << prinalto << " page " << p;
                    EXPECT_GT(op->rect.left, xs.front())
                        << "prinalto " << prinalto << " page " << p;
                }
            EXPECT_EQ(names, p < pages ? 2 : 1) << "prinalto " << prinalto << " page " << p;
        }
    }
}

// A Prinalto sheet's rule between two rows on page 2 takes the edit of the
// class in the lower row there: a piece the two classes share with its
// line left out leaves out that one segment.
TEST_F(PrintedRoomRowsTest, PrinaltoSegmentsOfALaterPageFollowItsOwnClasses) {
    ASSERT_NE(g_printEditStyle, nullptr);
    g_prinaltoMode = 1;
    SheetLayoutRec l = Layout(SCREEN_ALL_CLASSES_TIMETABLE, 1);
    l.ysu = 3;
    l.xsu = 1;
    ASSERT_EQ(g_classCount, 6);
    // Classes 4 and 5, the first two rows of page 2, share day 1's first
    // piece.
    g_classGrid[GridIndex(5, 1, 1) - 1] = g_classGrid[GridIndex(4, 1, 1) - 1];
    ASSERT_GT(GetClassCellPiece(5, 1, 1), 0);
    const std::size_t rules = HorizontalRules(Print(l, 2, SCREEN_PRINALTO_ALL_CLASSES_H, 0)).size();
    g_printEditStyle[GridIndex(5, 1, 1) - 1] = 1 << 4;  // no line above it
    const std::size_t edited =
        HorizontalRules(Print(l, 2, SCREEN_PRINALTO_ALL_CLASSES_H, 0)).size();
    g_printEditStyle[GridIndex(5, 1, 1) - 1] = 0;
    EXPECT_EQ(edited + 1, rules);
}

// A room whose busiest slot holds more pieces than a page has rows: its
// rows go on over the next page, named again there, and no page prints
// past its bottom margin.
TEST_F(PrintedRoomRowsTest, ARoomTallerThanAPageGoesOnOverTheNextPage) {
    OnePieceASlot();
    SetRoomCount(1, 1, 1, 5);
    SheetLayoutRec l = Layout(SCREEN_ALL_ROOMS_TIMETABLE, 1);
    l.ysu = 3;
    l.xsu = g_daysPerCycle;
    page.lin = l.ksu * l.ysu + 2;
    const std::vector<RecordingCanvas> pages = PrintEveryRoomPage(l);
    ASSERT_GE(pages.size(), 3u);
    std::vector<int> pagesOfRoom(static_cast<std::size_t>(g_roomCount) + 1, 0);
    for (const RecordingCanvas& canvas : pages) {
        for (int room = 1; room <= g_roomCount; ++room)
            if (!Texts(canvas, SheetEntityName(l, 3, room)).empty())
                ++pagesOfRoom[static_cast<std::size_t>(room)];
    }
    EXPECT_EQ(pagesOfRoom[1], 2);
    for (int room = 2; room <= g_roomCount; ++room)
        EXPECT_EQ(pagesOfRoom[static_cast<std::size_t>(room)], 1) << room;
}

// Time down, two days a page, a room holding three pieces in every period
// of the first day: the pages of days are cut where the grown slot rows
// reach the page's rows, every slot prints once, within the margins, a
// day going on over a page named again there, and the page count is the
// pages that print.
TEST_F(PrintedRoomRowsTest, TimeDownPagesAreCutByTheirGrownRows) {
    OnePieceASlot();
    for (int period = 1; period <= g_periodsPerDay; ++period) SetRoomCount(1, 1, period, 3);
    SheetLayoutRec l = Layout(SCREEN_ALL_ROOMS_TIMETABLE, 2);
    l.ysu = 2;
    page.lin = PrintedNameColumnWidth(l) + l.ksu * l.ysu * g_periodsPerDay + 1;
    const std::vector<RecordingCanvas> pages = PrintEveryRoomPage(l);
    // Day 1's first four periods; its last two with day 2; days 3 and 4;
    // day 5.
    ASSERT_EQ(g_daysPerCycle, 5);
    ASSERT_EQ(g_periodsPerDay, 6);
    EXPECT_EQ(pages.size(), 4u);
    std::vector<int> labels(static_cast<std::size_t>(g_periodsPerDay) + 1, 0);
    int dayOneNamed = 0;
    for (const RecordingCanvas& canvas : pages) {
        dayOneNamed += static_cast<int>(Texts(canvas, SheetDayLabel(1)).size());
        for (int period = 1; period <= g_periodsPerDay; ++period)
            labels[static_cast<std::size_t>(period)] +=
                static_cast<int>(Texts(canvas, SheetPeriodLabel(period)).size());
    }
    for (int period = 1; period <= g_periodsPerDay; ++period)
        EXPECT_EQ(labels[static_cast<std::size_t>(period)], g_daysPerCycle) << period;
    // Day 1 is named again on the page it goes on over.
    EXPECT_EQ(dayOneNamed, 2);
}

// The second week of a two-week cycle, all rooms printed: the first room
// grows on the sixth day of the cycle, the page split measures it there,
// and every room prints.
class SecondWeekRoomPagesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Reallocate(2, 10, 6);
        SetDefaultNames();
        for (const auto& [code, name] :
             {std::pair{"R000000001", "理科室"}, std::pair{"R000000002", "音楽室"},
              std::pair{"R000000003", "美術室"}}) {
            AddRoom(code);
            InsertNameDictEntry(code, name, "");
        }
        Build();
        for (int i = 0; i < g_rowFlagLengths[7]; ++i) g_rowFlagArrays[7][i] = 1;
        checkAtEnd_ = false;
        g_sheetCharWidth = 6;
        g_sheetLineHeight = 12;
    }
};

TEST_F(SecondWeekRoomPagesTest, EveryRoomPrints) {
    ASSERT_EQ(g_daysPerCycle, 10);
    ASSERT_EQ(g_firstWeekDays, 5);
    g_roomCellCount[GridIndex(1, 6, 1) - 1] = 3;
    SheetLayoutRec l = DefaultSheetLayout(SCREEN_ALL_ROOMS_TIMETABLE, 10, 6);
    l.ty = 1;
    l.dx = 0;
    l.xsu = 5;
    l.ysu = 3;
    const PageSetupRec page = DefaultPageSetup(SCREEN_ALL_ROOMS_TIMETABLE, "VL Gothic", 12);
    PageDevice device;
    device.font = {12, 0, 6};
    std::set<int> printed;
    const int pages = CountPrintedSheetPages(l, 1, 2);
    EXPECT_EQ(pages, 2);
    for (int p = 1; p <= pages; ++p) {
        RecordingCanvas canvas;
        ASSERT_TRUE(
            PrintAllSheetPage(l, page, 1, p, SCREEN_ALL_ROOMS_TIMETABLE, 2, device, canvas));
        for (int room = 1; room <= 3; ++room)
            if (!Texts(canvas, SheetEntityName(l, 3, room)).empty()) printed.insert(room);
    }
    EXPECT_EQ(printed, (std::set<int>{1, 2, 3}));
}

// Prinalto 教室別 with 全部 on the default A4 portrait template: ten days
// make a table wider than the page, so the tables go over the pages in
// blocks of the days that fit. Every room shows every day of both weeks
// once, nothing stands past the page's right margin, and the page count
// is the pages that print.
TEST_F(SecondWeekRoomPagesTest, AllDaysOfBothWeeksPrintWithinThePage) {
    g_prinaltoMode = 1;
    for (int i = 0; i < g_rowFlagLengths[10]; ++i) g_rowFlagArrays[10][i] = 1;
    const int kind = SCREEN_PRINALTO_ROOM;
    const SheetLayoutRec l = DefaultSheetLayout(kind, 10, 6);
    const PageSetupRec page = DefaultPageSetup(kind, "VL Gothic", 12);
    ASSERT_EQ(page.siz, 0);
    ASSERT_EQ(page.ang, 0);
    // Ten days of mm + ml columns and the period column do not fit col.
    ASSERT_GT(10 * (l.mm + l.ml) + l.ml + 4, page.col);
    PageDevice device;
    device.font = {12, 0, 6};
    const SheetPageGrid grid = StretchPageGrid(page, device);
    const double right = grid.left + page.col * grid.charWidth;
    std::set<std::string> labels;
    for (int day = 1; day <= 10; ++day) labels.insert(SheetDayLabel(day));
    const int pages = CountEntitySheetPages(l, page, 2, kind, device);
    ASSERT_GE(pages, 2);
    int day = 0;
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        RecordingCanvas canvas;
        ASSERT_TRUE(PrintEntitySheetPage(l, page, 2, p, kind, device, canvas));
        bool tables = false;
        for (const Op& op : canvas.ops) {
            if (op.kind == Op::Kind::kText) {
                EXPECT_LE(op.rect.left + static_cast<double>(op.text.size()) * grid.charWidth,
                          right + grid.charWidth)
                    << op.text;
                tables = tables || op.text.find("室") != std::string::npos;
            } else if (op.kind == Op::Kind::kLine || op.kind == Op::Kind::kPenLine) {
                EXPECT_LE(op.rect.right, right + 1);
            }
        }
        EXPECT_TRUE(tables) << "a page without a table";
        for (const Op& op : canvas.ops)
            if (op.kind == Op::Kind::kText && labels.count(op.text) != 0) ++day;
    }
    // Three rooms, each with every day of the cycle headed once.
    EXPECT_EQ(day, 3 * 10);
    g_prinaltoMode = 0;
}

}  // namespace
}  // namespace kvr
