/*
 * Checks the timetable sheets of one class, teacher, room or student, both as printed pages and as
 * the on-screen sheet. The tests load a sample, mark entities in the global row flags, and then
 * either count and print pages or drive an EntitySheet through Open, Choose, Scroll and Paint.
 * Drawing goes to a RecordingCanvas, and the checks read texts, rules and colours back from its
 * list of operations. Comparison sheets also need a second set of grids and the g_compareLoaded
 * flag, which the tests put in place themselves. Two numberings run through it all: list positions
 * count from 0 and entities from 1, with 0 for none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/canvas.h"
#include "base/paint_globals.h"
#include "base/screen_types.h"
#include "data/code.h"
#include "data/deletion_cascade.h"
#include "data/grids.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/row_delete_watch.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "display/entity_list.h"
#include "display/entity_pages.h"
#include "display/entity_sheet.h"
#include "moved_piece.h"
#include "sheet/compare_table.h"
#include "sheet/room_rows.h"
#include "sheet/sheet_common.h"
#include "sheet/student_rows.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

using Kind = RecordingCanvas::Op::Kind;

// The comparison marks its cells in blue.
constexpr Colour kBlue = MakeColour(0, 0, 255);

std::vector<std::string> Names(const std::vector<EntityListEntry>& list) {
    std::vector<std::string> names;
    for (const EntityListEntry& e : list) names.push_back(e.name);
    return names;
}

// The result counts from 0 and indexes g_nameDict directly. DeleteNameDictEntry counts from 1,
// which is why its callers add 1.
int DictionaryPosition(const char* code) {
    return FindNameDictEntry(code, g_nameDictCount);
}

// The junior-high sample: six classes 1年1組 … 3年2組, a six-period day.
class EntitySheetTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        // The sample has to be loaded before the flags are set, since ChooseAll fills the arrays
        // by their present lengths. Array 8 holds the choice of classes, 9 that of teachers and 10
        // that of rooms.
        LoadSample("junior-high");
        for (int array : {8, 9, 10}) ChooseAll(array);
        page = DefaultPageSetup(502, "VL Gothic", 12);
        device.font = {12, 0, 6};
    }
    static void ChooseAll(int array) {
        ASSERT_NE(g_rowFlagArrays[array], nullptr);
        std::fill(g_rowFlagArrays[array], g_rowFlagArrays[array] + g_rowFlagLengths[array], 1);
    }
    // Clears the whole array before it sets the given entities, so nothing of an earlier choice
    // remains. Entities count from 1 and must not exceed the length of the array; an empty list
    // leaves nothing chosen.
    static void ChooseOnly(int array, std::vector<int> entities) {
        std::fill(g_rowFlagArrays[array], g_rowFlagArrays[array] + g_rowFlagLengths[array], 0);
        for (int e : entities) g_rowFlagArrays[array][e - 1] = 1;
    }
    SheetLayoutRec Layout(int kind) const {
        return DefaultSheetLayout(kind, g_daysPerCycle, g_periodsPerDay);
    }
    // The text ops of page n of a kind, in drawing order.
    std::vector<RecordingCanvas::Op> PageTexts(const SheetLayoutRec& layout, int kind, int n) {
        // A new canvas for each call keeps the operations of one page apart from those of another.
        RecordingCanvas canvas;
        EXPECT_TRUE(PrintEntitySheetPage(layout, page, 2, n, kind, device, canvas));
        std::vector<RecordingCanvas::Op> texts;
        for (const auto& op : canvas.ops)
            if (op.kind == Kind::kText) texts.push_back(op);
        return texts;
    }
    // The text must begin with the prefix: rfind from position 0 can match nowhere else. This lets
    // a name be found when blanks or other text follow it in the same operation.
    static bool Has(const std::vector<RecordingCanvas::Op>& texts, const std::string& prefix) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const auto& op) { return op.text.rfind(prefix, 0) == 0; });
    }
    // Takes the first match in drawing order, which need not be the highest on the page. The
    // result is -1 when no text matches.
    static int TopOf(const std::vector<RecordingCanvas::Op>& texts, const std::string& prefix) {
        for (const auto& op : texts)
            if (op.text.rfind(prefix, 0) == 0) return op.rect.top;
        return -1;
    }

    PageSetupRec page;
    PageDevice device;
};

TEST_F(EntitySheetTest, ListsRecordsInTableOrderUnderTheirNames) {
    EXPECT_EQ(Names(TableOrderEntityList(0)),
              (std::vector<std::string>{"1年1組  ", "1年2組  ", "2年1組  ", "2年2組  ", "3年1組  ",
                                        "3年2組  "}));
    // Swapping two records changes which row a class stands in but not its code. The list follows
    // the rows, so 3年2組 now comes first, as entity 1.
    std::swap(g_classes[0], g_classes[5]);
    const std::vector<EntityListEntry> list = TableOrderEntityList(0);
    EXPECT_EQ(list.front().name, "3年2組  ");
    EXPECT_EQ(list.front().entity, 1);
    // The comparison lists the dictionary in code order, its "＊" entry
    // standing for no class.
    const std::vector<EntityListEntry> byCode = CodeOrderEntityList(0);
    // Six classes and the "＊" entry make seven. 1年1組 still leads in code order but stands in row 6
    // since the swap, so its entity is 6.
    ASSERT_EQ(byCode.size(), 7u);
    EXPECT_EQ(byCode.front().name, "1年1組  ");
    EXPECT_EQ(byCode.front().entity, 6);
    EXPECT_EQ(byCode.back().entity, 0);
    // Position 6 is the "＊" entry, a real choice whose entity is 0. It replaces the class 3 shown
    // before, unlike a position outside the list, which keeps it.
    EXPECT_EQ(EntityAfterChoice(byCode, 6, 3), 0);
}

TEST_F(EntitySheetTest, ARecordWithoutANameIsLeftOutAndTheNextEntryShowsTheNextRecord) {
    // This removes the name of the second class, 1年2組, but leaves its record in the table. From
    // here on list positions and rows no longer run side by side.
    ASSERT_TRUE(DeleteNameDictEntry(DictionaryPosition("C000000102") + 1) >= 0);
    const std::vector<EntityListEntry> list = TableOrderEntityList(0);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[1].name, "2年1組  ");
    // Position 1 now stands for the third record. Taking position plus one as the row would show
    // class 2, the one without a name.
    EXPECT_EQ(EntityAfterChoice(list, 1, 0), 3);
    // Closed with nothing chosen, or past the end: the shown class stays.
    EXPECT_EQ(EntityAfterChoice(list, -1, 4), 4);
    EXPECT_EQ(EntityAfterChoice(list, 5, 4), 4);
}

TEST_F(EntitySheetTest, NamesAreCutToEightBytesBetweenCharacters) {
    NameDictEntry& entry = g_nameDict[DictionaryPosition("T000000001")];
    std::memcpy(entry.name, "A髙橋一郎 ", 10);  // one byte, then four characters
    // The A takes one byte and each following character two, so 郎 would fill bytes 8 and 9. A cut
    // at eight would split it, so the name ends after seven bytes.
    EXPECT_EQ(TableOrderEntityList(1).front().name, "A髙橋一");
}

TEST_F(EntitySheetTest, ClassesTwoToAPageGiveThreePagesEachClassOnce) {
    SheetLayoutRec layout = Layout(502);
    // One table across and two down make two to a page, so the six chosen classes need three
    // pages.
    layout.xsu = 1;
    layout.ysu = 2;
    ASSERT_EQ(CountEntitySheetPages(layout, page, 2, 502, device), 3);
    std::vector<std::string> printed;
    for (int n = 1; n <= 3; ++n)
        for (const char* name : {"1年1組", "1年2組", "2年1組", "2年2組", "3年1組", "3年2組"})
            if (Has(PageTexts(layout, 502, n), name)) printed.push_back(std::to_string(n) + name);
    // Each entry is the page number followed directly by the class name, so "22年1組" means 2年1組 on
    // page 2. Comparing the whole list also shows that no class is missing or printed twice.
    EXPECT_EQ(printed, (std::vector<std::string>{"11年1組", "11年2組", "22年1組", "22年2組",
                                                 "33年1組", "33年2組"}));
    // Nothing chosen: one page without a table.
    ChooseOnly(8, {});
    // The count does not fall to zero with nothing chosen, so a caller always has a page 1 to
    // print.
    EXPECT_EQ(CountEntitySheetPages(layout, page, 2, 502, device), 1);
    EXPECT_FALSE(Has(PageTexts(layout, 502, 1), "1年1組"));
}

TEST_F(EntitySheetTest, WithoutATitleTheTablesStartAtTheTopMargin) {
    SheetLayoutRec layout = Layout(502);
    // The value 1 prints the title in ctl and 2 leaves it out. Even with 1 the title appears on
    // the first page only.
    page.til = 1;
    page.ctl = "学期時間割";
    const int titled = TopOf(PageTexts(layout, 502, 1), "1年1組");
    EXPECT_TRUE(Has(PageTexts(layout, 502, 1), "学期時間割"));
    EXPECT_FALSE(Has(PageTexts(layout, 502, 2), "学期時間割"));
    page.til = 2;
    const int untitled = TopOf(PageTexts(layout, 502, 1), "1年1組");
    const SheetPageGrid grid = StretchPageGrid(page, device);
    // The title takes up four line heights, and without it the first table moves up by exactly
    // that much. The cast drops the fraction because the recorded positions are whole numbers.
    EXPECT_EQ(titled - untitled, static_cast<int>(4 * grid.lineHeight));
    EXPECT_LT(untitled - grid.top, grid.lineHeight);
}

TEST_F(EntitySheetTest, AWideTeacherHeadingTakesTwoLinesAndSpacesTheRows) {
    SheetLayoutRec layout = Layout(504);
    layout.xsu = 1;
    layout.ysu = 2;
    layout.mcf = 0x15;  // subject area, homeroom class, lesson count
    layout.mm = 1;
    const SheetPageGrid grid = StretchPageGrid(page, device);
    // The width of the whole table in drawing units: mm + ml characters for each day, then ml + 4
    // more, cut to a whole number. TeacherHeadingOnTwoLines compares the heading with this width,
    // so the test first makes sure that it really asks for two lines.
    const double width = static_cast<int>(
        ((layout.mm + layout.ml) * g_daysPerCycle + layout.ml + 4) * grid.charWidth);
    ASSERT_TRUE(TeacherHeadingOnTwoLines(layout, width, grid.charWidth));
    page.til = 2;
    const auto texts = PageTexts(layout, 504, 1);
    const int first = TopOf(texts, "佐藤一郎");
    const int second = TopOf(texts, "鈴木花子");
    // The gap between tables is scaled by 960/254 in whole-number arithmetic, which drops the
    // remainder. A setting of 10, for example, gives 9600 / 254 = 37.
    const int down = layout.yds * 96 * 10 / 254;
    // From one name to the next there is the gap, ksu lines for each period and three further
    // lines, each one unit taller than the line height of the grid.
    EXPECT_EQ(second - first,
              static_cast<int>(down + (layout.ksu * g_periodsPerDay + 3) * (grid.lineHeight + 1)));
    // The bracket stands on the line below the name.
    bool bracketBelow = false;
    // Only a bracket between the two names counts. One on the same line as the first name would
    // not have a greater top, and one below the second name belongs to the next table.
    for (const auto& op : texts)
        if (op.text.rfind("(", 0) == 0 && op.rect.top > first && op.rect.top < second)
            bracketBelow = true;
    EXPECT_TRUE(bracketBelow);
}

TEST_F(EntitySheetTest, ARoomPeriodGrowsALineForEachPieceMeetingThere) {
    ASSERT_GE(g_roomCount, 2);
    const int before = RoomTableLines(1, 2);
    // The cell is room 1, day 2, period 3. GridIndex counts from 1, so 1 is taken off to index the
    // array.
    g_roomCellCount[GridIndex(1, 2, 3) - 1] = 3;
    // The first piece uses the line that the period has anyway, and each further one adds a line.
    // Three pieces therefore add two.
    EXPECT_EQ(RoomTableLines(1, 2), before + 2);
    // A busy day outside the shown first week adds nothing there.
    if (g_weekMode > 0) {
        EXPECT_EQ(RoomTableLines(1, 0), before);
    }
}

TEST_F(EntitySheetTest, RoomPagesEndBeforeATablePassingTheGridAndHoldEachRoomOnce) {
    struct Case {
        const char* what;
        std::vector<RoomTableSize> tables;
        // Tables to a row and rows to a page. A page ends when the rows are used up or when the
        // next row would pass the height, whichever comes first.
        int across, down;
        double height;
        std::vector<int> perPage;
    } cases[] = {
        {"fits", {{1, 40}, {2, 40}, {3, 40}}, 1, 3, 120, {3}},
        {"third passes", {{1, 40}, {2, 40}, {3, 41}}, 1, 3, 120, {2, 1}},
        {"a row as tall as its tallest", {{1, 40}, {2, 90}, {3, 40}, {4, 40}}, 2, 2, 120, {2, 2}},
        {"taller than a page", {{1, 200}, {2, 10}}, 1, 2, 120, {1, 1}},
        {"full page", {{1, 10}, {2, 10}}, 1, 2, 120, {2}},
        {"none", {}, 1, 2, 120, {}},
    };
    for (const Case& c : cases) {
        const auto pages = PaginateRoomTables(c.tables, c.across, c.down, c.height);
        std::vector<int> sizes;
        std::vector<int> rooms;
        for (const auto& p : pages) {
            sizes.push_back(static_cast<int>(p.size()));
            for (const RoomTablePlace& place : p) {
                rooms.push_back(place.room);
                // Only rows after the first must end within the page. A table taller than the page
                // still has to be placed somewhere, so it stands in the first row of a page and
                // passes the height there.
                if (place.row > 0) {
                    EXPECT_LE(place.y + c.tables[static_cast<std::size_t>(place.room - 1)].height,
                              c.height)
                        << c.what;
                }
            }
        }
        EXPECT_EQ(sizes, c.perPage) << c.what;
        // The rooms are collected page by page, so an equal list proves that none is lost,
        // repeated or moved out of order.
        std::vector<int> all;
        for (const RoomTableSize& t : c.tables) all.push_back(t.room);
        EXPECT_EQ(rooms, all) << c.what;
    }
}

TEST_F(EntitySheetTest, EveryChosenRoomIsPrintedOnExactlyOnePage) {
    // Three pieces in a period of room 1 and two in one of room 3 make those two tables taller
    // than the others.
    g_roomCellCount[GridIndex(1, 1, 1) - 1] = 3;
    g_roomCellCount[GridIndex(3, 2, 4) - 1] = 2;
    // Either room sheet grows its tables outside the Prinalto mode, whose
    // rules are edited per cell and whose tables keep one row a period.
    struct Case {
        int kind;
        int prinalto;
        bool grows;
    } cases[] = {{506, 0, true}, {518, 0, true}, {518, 1, false}, {506, 1, false}};
    for (const auto& [kind, prinalto, grows] : cases) {
        g_prinaltoMode = prinalto;
        SheetLayoutRec layout = Layout(kind);
        layout.xsu = 1;
        layout.ysu = 3;
        // The last chosen room fills its page; the rooms after it are not chosen.
        ChooseOnly(10, {1, 2, 3});
        page.lin = 60;
        const int pages = CountEntitySheetPages(layout, page, 2, kind, device);
        // One counter for each room, with slot 0 left unused so that the room number is the index.
        std::vector<int> seen(static_cast<std::size_t>(g_roomCount + 1), 0);
        // Codes are ten bytes without a terminator. The eleventh byte stays zero through the
        // copies and ends the string that GetNameByCode is given.
        char code[11] = {};
        for (int n = 1; n <= pages; ++n) {
            const auto texts = PageTexts(layout, kind, n);
            EXPECT_FALSE(texts.empty()) << kind << " page " << n;
            for (int room = 1; room <= g_roomCount; ++room) {
                char name[21] = {};
                std::memcpy(code, g_rooms[room - 1].code, 10);
                GetNameByCode(code, name);
                // Six bytes are three full-width characters, enough to tell the rooms apart. Has
                // answers yes or no, so a name drawn twice on one page still counts as one page.
                if (Has(texts, std::string(name, 6))) ++seen[static_cast<std::size_t>(room)];
            }
        }
        EXPECT_EQ(seen[1], 1) << kind;
        EXPECT_EQ(seen[2], 1) << kind;
        EXPECT_EQ(seen[3], 1) << kind;
        EXPECT_EQ(seen[4], 0) << kind;
        // Three tables down fit on one page while each period keeps its one row. Once they grow,
        // the three together pass the page, and the third room goes to a second one.
        EXPECT_EQ(pages, grows ? 2 : 1) << kind << " prinalto " << prinalto;
    }
    // The mode is a global that the loop changes, so it is put back to 0 for the code that runs
    // afterwards.
    g_prinaltoMode = 0;
}

TEST_F(EntitySheetTest, ARoomTableTallerThanAPageIsCutBetweenItsPeriodRows) {
    // Ten units a line, no gap: a table is ten units a line and twenty of
    // heading, so a page of 60 holds four lines.
    const RoomTableFrame frame{1, 10, 0};
    using Parts = std::vector<std::tuple<int, int, int, int>>;
    // Each case lists the lines of the period rows and the parts expected from them. With four
    // lines to a page, rows of 1 and 3 lines share the first part and the three single rows make
    // the second.
    struct Case {
        const char* what;
        std::vector<int> rowLines;
        double height;
        Parts parts;  // first row, rows (0 the whole table), first sub-row, sub-rows
    } cases[] = {
        {"fits", {1, 2, 1}, 60, {{0, 0, 0, 0}}},
        {"two pages", {2, 2, 2, 2}, 60, {{0, 2, 0, 0}, {2, 2, 0, 0}}},
        {"as far as it fits", {1, 3, 1, 1, 1}, 60, {{0, 2, 0, 0}, {2, 3, 0, 0}}},
        {"a row taller than a page",
         {1, 9, 1},
         60,
         {{0, 1, 0, 0}, {1, 1, 0, 4}, {1, 1, 4, 4}, {1, 1, 8, 1}, {2, 1, 0, 0}}},
        {"a row taller than a page first", {6, 1}, 60, {{0, 1, 0, 4}, {0, 1, 4, 2}, {1, 1, 0, 0}}},
    };
    for (const Case& c : cases) {
        Parts got;
        for (const RoomTableSize& t : CutRoomTable(4, c.rowLines, frame, c.height)) {
            const RoomTablePart& p = t.part;
            got.emplace_back(p.firstRow, p.rows, p.firstSubRow, p.subRows);
            EXPECT_EQ(t.room, 4) << c.what;
            // A part counts as continued when it starts anywhere but at the top of the table, be
            // it at a later row or inside the first one.
            EXPECT_EQ(t.continued, p.firstRow > 0 || p.firstSubRow > 0) << c.what;
            // The lines of the part are worked out apart from the tested code. A part of a single
            // cut row has subRows lines, and otherwise the lines of its rows are added up.
            int lines = p.subRows;
            for (int r = p.firstRow; p.subRows == 0 && r < p.firstRow + p.rows; ++r)
                lines += c.rowLines[static_cast<std::size_t>(r)];
            // Zero rows stand for the whole table. The loop above adds nothing in that case, so
            // all the rows are summed here.
            if (p.rows == 0) {
                for (int n : c.rowLines) lines += n;
            }
            EXPECT_EQ(t.height, frame.Height(lines)) << c.what;
            EXPECT_LE(t.height, c.height) << c.what;
        }
        EXPECT_EQ(got, c.parts) << c.what;
    }
    // The part that goes on starts a page, though the page has room.
    const auto pages =
        PaginateRoomTables({{1, 30, {0, 2}, false}, {1, 30, {2, 2}, true}, {2, 20}}, 2, 2, 100);
    // The second entry carries the continued mark and opens page 2, although two across and two
    // down left places free. Room 2 carries no mark and joins it there.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 1u);
    EXPECT_EQ(pages[1].size(), 2u);
    EXPECT_TRUE((pages[1][0].part == RoomTablePart{2, 2}));
}

// A one-room table that holds more lines than a page: its period rows go
// on over the next pages under its name and day headings again (a period
// row taller than a page by its sub-rows, labelled on each page it goes on
// over), no page prints past its bottom margin, and the page count is the
// pages printed.
TEST_F(EntitySheetTest, ARoomTableTallerThanAPageGoesOnOverTheNextPage) {
    // With a single room chosen, any page after the first can only come from its table going on.
    ChooseOnly(10, {1});
    char code[11] = {};
    char name[21] = {};
    std::memcpy(code, g_rooms[0].code, 10);
    GetNameByCode(code, name);
    const std::string roomName(name, 6);
    page.til = 2;
    page.lin = 20;
    const SheetPageGrid grid = StretchPageGrid(page, device);
    // The lowest position a drawing may reach: the top of the grid plus lin lines, with one unit
    // allowed for rounding.
    const int bottom = static_cast<int>(grid.top + page.lin * grid.lineHeight) + 1;
    const int tallPeriod = 3;
    // With 4 pieces in every period the table is too long, but each period row fits on a page.
    // With 30 in the third period that row alone exceeds the 20 lines and has to be cut.
    for (int tallPieces : {4, 30}) {
        for (int period = 1; period <= g_periodsPerDay; ++period)
            g_roomCellCount[GridIndex(1, 1, period) - 1] = period == tallPeriod ? tallPieces : 4;
        for (int kind : {506, 518}) {
            SheetLayoutRec layout = Layout(kind);
            layout.xsu = 1;
            layout.ysu = 3;
            layout.ksu = 1;
            const int pages = CountEntitySheetPages(layout, page, 2, kind, device);
            ASSERT_GE(pages, 2) << kind;
            // Counts how often each period label is drawn over all the pages. Slot 0 stays unused,
            // so the period is the index.
            std::vector<int> labels(static_cast<std::size_t>(g_periodsPerDay) + 1, 0);
            int named = 0;
            for (int n = 1; n <= pages; ++n) {
                RecordingCanvas canvas;
                ASSERT_TRUE(PrintEntitySheetPage(layout, page, 2, n, kind, device, canvas));
                // Every operation is checked here, rules as well as texts, because a frame could
                // run past the margin even when the texts do not.
                for (const auto& op : canvas.ops)
                    EXPECT_LE(op.rect.bottom, bottom) << kind << " " << tallPieces << " page " << n;
                const auto texts = PageTexts(layout, kind, n);
                EXPECT_FALSE(texts.empty()) << kind << " page " << n;
                if (!Has(texts, roomName)) continue;
                ++named;
                for (int period = 1; period <= g_periodsPerDay; ++period)
                    for (const auto& op : texts)
                        if (op.text == SheetPeriodLabel(period))
                            ++labels[static_cast<std::size_t>(period)];
            }
            EXPECT_GE(named, 2) << kind;
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                const int seen = labels[static_cast<std::size_t>(period)];
                // Only a period with more pieces than the page has lines is cut between its
                // sub-rows, and its label then comes back on each page it reaches. Any other
                // period stays whole, so its label appears exactly once.
                if (period == tallPeriod && tallPieces > page.lin) {
                    EXPECT_GE(seen, 2) << kind << " period " << period;
                } else {
                    EXPECT_EQ(seen, 1) << kind << " " << tallPieces << " period " << period;
                }
            }
            // The page after the last one counted prints no text. If it did, the count would be
            // too low and part of the table would be left out.
            EXPECT_TRUE(PageTexts(layout, kind, pages + 1).empty()) << kind;
        }
    }
}

TEST_F(EntitySheetTest, ComparisonPagesMarkOnlyTheMovedTeachersCells) {
    // Both grids are copied before the move, because the move changes the live ones. The copies
    // later become the timetable that is compared against.
    const std::vector<int> before(g_teacherGrid, g_teacherGrid + g_cellsPerCycle * g_maxTeachers);
    const std::vector<int> classesBefore(g_classGrid, g_classGrid + g_cellsPerCycle * g_maxClasses);
    const MovedPiece moved = MoveTeacherPieceToPeriodThree();
    ASSERT_NE(moved.teacher, 0);
    // The compared timetable is the one before the move.
    std::copy(before.begin(), before.end(), g_compareTeacherGrid);
    std::copy(classesBefore.begin(), classesBefore.end(), g_compareClassGrid);
    // The flag tells the sheets that the comparison grids hold a timetable. It is a global, so the
    // test sets it back to 0 at its end.
    g_compareLoaded = 1;
    SheetLayoutRec layout = Layout(504);
    layout.xsu = 1;
    layout.ysu = 3;
    // The cells marked on every page of the chosen teachers.
    auto marked = [&](std::vector<int> teachers) {
        // The choice is set anew for each call, so the same function can be run for the moved
        // teacher and for all the others.
        ChooseOnly(9, std::move(teachers));
        std::vector<std::pair<int, int>> cells;
        const int pages = CountEntitySheetPages(layout, page, 2, 554, device);
        for (int n = 1; n <= pages; ++n) {
            RecordingCanvas canvas;
            EXPECT_TRUE(PrintEntitySheetPage(layout, page, 2, n, 554, device, canvas));
            // A cell counts as marked when it has blue text that is not blank. The position of
            // each such text is kept once, so text drawn twice in one place does not count double.
            for (const auto& op : canvas.ops)
                if (op.kind == Kind::kText && op.colour == kBlue &&
                    op.text.find_first_not_of(' ') != std::string::npos &&
                    std::find(cells.begin(), cells.end(),
                              std::make_pair(op.rect.left, op.rect.top)) == cells.end())
                    cells.emplace_back(op.rect.left, op.rect.top);
        }
        return cells;
    };
    std::vector<int> others;
    for (int t = 1; t <= g_teacherCount; ++t)
        if (t != moved.teacher) others.push_back(t);
    // The teachers who did not move come first: a blue cell among them would mean that the marking
    // reaches beyond the timetable that changed.
    EXPECT_TRUE(marked(others).empty());
    const auto cells = marked({moved.teacher});
    ASSERT_FALSE(cells.empty());
    // Two cells of one day: one column, two periods.
    std::vector<int> columns, rows;
    for (const auto& [x, y] : cells) {
        if (std::find(columns.begin(), columns.end(), x) == columns.end()) columns.push_back(x);
        rows.push_back(y);
    }
    EXPECT_EQ(columns.size(), 1u);
    const auto [low, high] = std::minmax_element(rows.begin(), rows.end());
    const double lh = StretchPageGrid(page, device).lineHeight;
    // The distance from the highest mark to the lowest is at least the height of one period and
    // less than that of two. The marks thus lie in two periods that follow each other.
    EXPECT_GE(*high - *low, static_cast<int>(layout.ksu * lh));
    EXPECT_LT(*high - *low, static_cast<int>(2 * layout.ksu * (lh + 1)));
    g_compareLoaded = 0;
}

// Each screen keeps its own choice: another screen's list never moves it.
TEST_F(EntitySheetTest, ScreensKeepTheirOwnChoiceAndRederiveItAfterADialog) {
    EntitySheet classes, compare;
    classes.Open(502, "", "VL Gothic", 12);
    compare.Open(552, "", "VL Gothic", 12);
    EXPECT_EQ(classes.Shown(), 0);
    // Position 2 is the third entry and gives class 3. The comparison screen has chosen the "＊"
    // entry, so it shows 0 and leaves this screen alone.
    classes.Choose(2);
    compare.Choose(6);  // the "＊" entry
    EXPECT_EQ(classes.Shown(), 3);
    EXPECT_EQ(compare.Shown(), 0);
    classes.Choose(-1);
    EXPECT_EQ(classes.Shown(), 3);
    // A dialog took class 1 out of the dictionary: position 2 now lists class 4.
    ASSERT_GE(DeleteNameDictEntry(DictionaryPosition("C000000101") + 1), 0);
    // The sheet keeps the position that was chosen and looks up its entity again. Without class 1
    // the list starts with classes 2, 3 and 4, so position 2 now means class 4.
    classes.Rederive();
    EXPECT_EQ(classes.Shown(), 4);
}

TEST_F(EntitySheetTest, ExportNeedsAShownEntityAndPutsTheSelectionBack) {
    EntitySheet sheet;
    sheet.Open(504, "", "VL Gothic", 12);
    // A refusal is given as the message to show, and an empty string means that the export may go
    // ahead.
    EXPECT_EQ(sheet.ExportRefusal(), "書き出し対象の先生が選択されていません。");
    sheet.Choose(1);
    EXPECT_EQ(sheet.ExportRefusal(), "");
    EntitySheet compare;
    compare.Open(554, "", "VL Gothic", 12);
    compare.Choose(1);
    // A comparison sheet is refused even with a teacher chosen, and with a message of its own.
    EXPECT_EQ(compare.ExportRefusal(), "比較時間割は書き出せません。");
    ChooseOnly(9, {1, 3});
    const std::vector<int> before(g_rowFlagArrays[9], g_rowFlagArrays[9] + g_rowFlagLengths[9]);
    {
        // For as long as this object lives, only the shown teacher is chosen: position 1 gave
        // teacher 2. The block around it matters, since the flags return to {1, 3} when it ends.
        const SoleEntitySelection sole(1, sheet.Shown());
        EXPECT_EQ(ChosenEntities(1), std::vector<int>{2});
    }
    EXPECT_EQ(std::vector<int>(g_rowFlagArrays[9], g_rowFlagArrays[9] + g_rowFlagLengths[9]),
              before);
}

// A class deleted on another screen: the list loses it, the class shown
// stays shown by what it is at its new place in the list, and the shown
// class deleted leaves nothing shown.
TEST_F(EntitySheetTest, TheShownClassFollowsADeleteMadeElsewhere) {
    EntitySheet sheet;
    sheet.Open(502, "", "VL Gothic", 12);
    // The follower calls into the sheet through a reference, so it is declared after the sheet and
    // destroyed before it. A delete then never reaches a sheet that is gone.
    const RowDeleteFollower follower([&sheet](const RowMoves& moves) { sheet.Follow(moves); });
    ASSERT_GE(g_classCount, 4);
    sheet.Choose(3);
    // The code is copied into a string because the delete moves the records, and the row read here
    // will then hold another class.
    const std::string shown(CodeText(g_classes[sheet.Shown() - 1].code));
    std::vector<std::string> names = Names(sheet.List());
    names.erase(names.begin());
    ASSERT_EQ(DeleteClassWithRefs(1), 0);
    EXPECT_EQ(Names(sheet.List()), names);
    ASSERT_GT(sheet.Shown(), 0);
    EXPECT_EQ(std::string(CodeText(g_classes[sheet.Shown() - 1].code)), shown);
    // Position 3 becomes 2 because the deleted class stood before it. The row of the shown class
    // changes too, so the sheet must correct both numbers to keep showing the same class.
    EXPECT_EQ(sheet.ListPosition(), 2);
    EXPECT_EQ(sheet.List()[2].entity, sheet.Shown());

    // Deleting the shown class itself leaves nothing to follow. The sheet goes back to entity 0
    // and position -1 and does not move on to a neighbour.
    ASSERT_EQ(DeleteClassWithRefs(sheet.Shown()), 0);
    EXPECT_EQ(sheet.Shown(), 0);
    EXPECT_EQ(sheet.ListPosition(), -1);
}

TEST_F(EntitySheetTest, TheBarsScrollDaysAndPeriodsWithinTheWeek) {
    EntitySheet sheet;
    sheet.Open(502, "", "VL Gothic", 12);
    g_sheetCharWidth = 8;
    g_sheetLineHeight = 16;
    // Room for 30 characters by 30 lines, in the sizes just set. It is too narrow for all the
    // days, and without that there would be nothing to scroll.
    sheet.Fit(8 * 30, 16 * 30);
    // A reference to the sheet's own layout, so the checks below see the values that Scroll
    // changes.
    const SheetLayoutRec& l = sheet.Layout();
    EXPECT_LT(l.xx, g_daysPerCycle);
    EXPECT_EQ(sheet.DayScrollLimit(), g_daysPerCycle - l.xx);
    EXPECT_EQ(sheet.PeriodScrollLimit(), std::max(0, g_periodsPerDay - l.yy));
    // The wanted position 99 lies far past the end and is held at the limit. The single step after
    // it has nowhere left to go and returns false, which tells the caller that nothing moved.
    EXPECT_TRUE(sheet.Scroll(false, 5, 99));
    EXPECT_EQ(l.sx, sheet.DayScrollLimit());
    EXPECT_FALSE(sheet.Scroll(false, 1, 0));
    // A painted sheet shows only headings until an entity is chosen.
    RecordingCanvas before, after;
    sheet.Paint(before);
    sheet.Choose(0);
    sheet.Paint(after);
    EXPECT_GT(after.ops.size(), before.ops.size());
}

// A click maps to the day and period of the cell drawn under it: the
// cells are read from the painted rules, scrolled a day on, and in the
// second week the day counts on from the first week's days.
TEST_F(EntitySheetTest, APointInADrawnCellGivesItsDayAndPeriod) {
    EntitySheet sheet;
    sheet.Open(516, "", "VL Gothic", 12);
    SheetLayoutRec& l = sheet.Layout();
    // All nine rules are switched on, because the test finds the cells by the lines drawn around
    // them.
    for (int k = 0; k < 9; ++k) l.Kei(k) = 1;
    g_sheetCharWidth = 8;
    g_sheetLineHeight = 16;
    int day = 0, period = 0;
    sheet.Fit(8 * 40, 16 * 40);
    // Some days must lie outside the view, as the step of one day below would otherwise do
    // nothing.
    ASSERT_LT(l.xx, g_daysPerCycle);
    EXPECT_FALSE(sheet.CellAt(100, 100, &day, &period)) << "no class shown";
    sheet.Choose(2);
    ASSERT_TRUE(sheet.Scroll(false, 1, 0));
    ASSERT_EQ(l.sx, 1);
    for (int week : {0, 1}) {
        sheet.SetWeek(week);
        RecordingCanvas canvas;
        sheet.Paint(canvas);
        std::vector<int> xs, ys;
        for (const auto& op : canvas.ops) {
            if (op.kind != Kind::kLine) continue;
            // A line with equal left and right is vertical and gives a column border, and one with
            // equal top and bottom gives a row border. Sorted and without repeats, these are the
            // edges of the grid.
            if (op.rect.left == op.rect.right) xs.push_back(op.rect.left);
            if (op.rect.top == op.rect.bottom) ys.push_back(op.rect.top);
        }
        for (std::vector<int>* v : {&xs, &ys}) {
            std::sort(v->begin(), v->end());
            v->erase(std::unique(v->begin(), v->end()), v->end());
        }
        // The frame, the heading rule, then one rule between each two cells.
        ASSERT_EQ(static_cast<int>(xs.size()), l.xx + 2);
        ASSERT_EQ(static_cast<int>(ys.size()), l.yy + 2);
        for (int j = 0; j < l.xx; ++j)
            for (int i = 0; i < l.yy; ++i) {
                // The strip between the first two edges holds the headings, so cell j lies between
                // edges j + 1 and j + 2. Its middle is used as the clicked point.
                const int x = (xs[j + 1] + xs[j + 2]) / 2, y = (ys[i + 1] + ys[i + 2]) / 2;
                ASSERT_TRUE(sheet.CellAt(x, y, &day, &period)) << x << "," << y;
                // One is added because days count from 1 and another because the view is scrolled
                // by a day. The leftmost cell is therefore day 2, or g_firstWeekDays + 2 in the
                // second week.
                EXPECT_EQ(day, j + 2 + (week == 1 ? g_firstWeekDays : 0));
                EXPECT_EQ(period, i + 1);
            }
        // The period headings and the day headings are no cells.
        EXPECT_FALSE(sheet.CellAt((xs[0] + xs[1]) / 2, (ys[1] + ys[2]) / 2, &day, &period));
        EXPECT_FALSE(sheet.CellAt((xs[1] + xs[2]) / 2, (ys[0] + ys[1]) / 2, &day, &period));
    }
}

// On screen the comparison marks the chosen teacher's moved cells only.
TEST_F(EntitySheetTest, TheScreenMarksTheMovedTeachersCells) {
    // Both grids are saved while they are still unchanged and become the compared timetable after
    // the move.
    const std::vector<int> before(g_teacherGrid, g_teacherGrid + g_cellsPerCycle * g_maxTeachers);
    const std::vector<int> classes(g_classGrid, g_classGrid + g_cellsPerCycle * g_maxClasses);
    const MovedPiece moved = MoveTeacherPieceToPeriodThree();
    ASSERT_NE(moved.teacher, 0);
    std::copy(before.begin(), before.end(), g_compareTeacherGrid);
    std::copy(classes.begin(), classes.end(), g_compareClassGrid);
    EntitySheet sheet;
    sheet.Open(554, "", "VL Gothic", 12);
    // A large area, so that the moved cells are in view without any scrolling.
    sheet.Fit(2000, 2000);
    // What the screen paints with the comparison loaded or not.
    auto painted = [&](int teacher, int loaded) {
        g_compareLoaded = loaded;
        const auto& list = sheet.List();
        const auto at = std::find_if(list.begin(), list.end(),
                                     [&](const EntityListEntry& e) { return e.entity == teacher; });
        sheet.Choose(static_cast<int>(at - list.begin()));
        RecordingCanvas canvas;
        sheet.Paint(canvas);
        return canvas.DumpLines();
    };
    EXPECT_NE(painted(moved.teacher, 1), painted(moved.teacher, 0));
    // For a teacher without a moved piece, loading the comparison must not change a single
    // operation of the drawing.
    for (int other = 1; other <= g_teacherCount; ++other) {
        if (other == moved.teacher) continue;
        EXPECT_EQ(painted(other, 1), painted(other, 0)) << other;
    }
    g_compareLoaded = 0;
}

// A one-entity comparison on screen paints the cells that differ and none
// that agree, as its page does, for every class and teacher.
TEST_F(EntitySheetTest, TheScreenPaintsOnlyTheCellsThatDiffer) {
    const std::vector<int> before(g_teacherGrid, g_teacherGrid + g_cellsPerCycle * g_maxTeachers);
    const std::vector<int> classes(g_classGrid, g_classGrid + g_cellsPerCycle * g_maxClasses);
    const MovedPiece moved = MoveTeacherPieceToPeriodThree();
    ASSERT_NE(moved.teacher, 0);
    std::copy(before.begin(), before.end(), g_compareTeacherGrid);
    std::copy(classes.begin(), classes.end(), g_compareClassGrid);
    g_compareLoaded = 1;
    // Adds up the differing cells of every sheet. Without this sum the test would also pass if
    // nothing differed anywhere, as two empty sets are equal.
    int differingSeen = 0;
    for (const auto& [kind, entities] : {std::pair{SCREEN_COMPARE_CLASS, g_classCount},
                                         std::pair{SCREEN_COMPARE_TEACHER, g_teacherCount}}) {
        EntitySheet sheet;
        sheet.Open(kind, "", "VL Gothic", 12);
        sheet.Fit(2000, 2000);
        // CompareCellDiffers numbers the kinds in its own way, 1 for classes and 2 for teachers,
        // so the screen number is translated first.
        const int compareKind = kind == SCREEN_COMPARE_CLASS ? 1 : 2;
        for (int entity = 1; entity <= entities; ++entity) {
            const auto& list = sheet.List();
            const auto at = std::find_if(list.begin(), list.end(), [&](const EntityListEntry& e) {
                return e.entity == entity;
            });
            // An entity that the list does not offer cannot be chosen, so there is no painting of
            // it to check.
            if (at == list.end()) continue;
            sheet.Choose(static_cast<int>(at - list.begin()));
            std::set<std::pair<int, int>> expected;
            for (int d = 1; d <= g_daysPerCycle; ++d)
                for (int p = 1; p <= g_periodsPerDay; ++p)
                    if (CompareCellDiffers(compareKind, entity, d, p)) expected.insert({d, p});
            differingSeen += static_cast<int>(expected.size());
            RecordingCanvas canvas;
            sheet.Paint(canvas);
            std::set<std::pair<int, int>> painted;
            // Each text that is not blank is traced back to its cell through CellAt, a unit inside
            // its corner so that the point is off the rule. Headings lie in no cell and drop out
            // by themselves.
            for (const auto& op : canvas.ops) {
                int day = 0, period = 0;
                if (op.kind == Kind::kText && op.text.find_first_not_of(' ') != std::string::npos &&
                    sheet.CellAt(op.rect.left + 1, op.rect.top + 1, &day, &period))
                    painted.insert({day, period});
            }
            EXPECT_EQ(painted, expected) << kind << " " << entity;
        }
    }
    // The moved teacher's two cells and the class cells of the two pieces.
    EXPECT_GE(differingSeen, 4);
    g_compareLoaded = 0;
}

// A comparison's table carries its name inside the box over the table.
TEST_F(EntitySheetTest, AComparisonPageCentresTheNameInItsBox) {
    SheetLayoutRec layout = Layout(502);
    page.til = 2;
    RecordingCanvas canvas;
    ASSERT_TRUE(PrintEntitySheetPage(layout, page, 2, 1, 552, device, canvas));
    const RecordingCanvas::Op* name = nullptr;
    // The pointer refers to an element of canvas.ops and stays valid because nothing more is drawn
    // on this canvas. If several texts begin with the name, the last one drawn is used.
    for (const auto& op : canvas.ops)
        if (op.kind == Kind::kText && op.text.rfind("1年1組", 0) == 0) name = &op;
    ASSERT_NE(name, nullptr);
    // The box: the first rule across and the two stubs down from it.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    for (const auto& op : canvas.ops) {
        if (op.kind != Kind::kLine) continue;
        // Only vertical rules that cross the height of the name count as sides of its box: they
        // begin at or above its top and end below it. The rules of the table further down are left
        // out.
        if (op.rect.left == op.rect.right && op.rect.top <= name->rect.top &&
            op.rect.bottom > name->rect.top) {
            left = std::min(left, op.rect.left);
            right = std::max(right, op.rect.left);
            bottom = std::max(bottom, op.rect.bottom);
        }
        // The smallest top among the horizontal rules is the upper edge of the box, since the box
        // stands above the table.
        if (op.rect.top == op.rect.bottom) top = std::min(top, op.rect.top);
    }
    EXPECT_GE(name->rect.top, top);
    EXPECT_LT(name->rect.top, bottom);
    EXPECT_GT(name->rect.left, left);
    // A centred text begins to the left of the middle of its box. Together with the check before
    // it, this rules out a name set against the left side or in the right half.
    EXPECT_LT(name->rect.left, (left + right) / 2);
}

class StudentListTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("high-school");
    }
};

TEST_F(StudentListTest, TheNthEntryShowsTheNthStudent) {
    const std::vector<EntityListEntry> list = TableOrderEntityList(3);
    ASSERT_GT(list.size(), 2u);
    // The list must have as many entries as there are student sheets. Otherwise a student would be
    // missing, or an entry would lead nowhere.
    EXPECT_EQ(static_cast<int>(list.size()), StudentSheetCount());
    for (std::size_t n = 0; n < list.size(); ++n)
        EXPECT_EQ(list[n].entity, static_cast<int>(n) + 1) << n;
    EntitySheet sheet;
    sheet.Open(557, "", "VL Gothic", 12);
    // Position 1 is the second entry, and with no gaps in the list it shows student 2.
    sheet.Choose(1);
    EXPECT_EQ(sheet.Shown(), 2);
}

}  // namespace
}  // namespace kvr
