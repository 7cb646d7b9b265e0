// The operations every record table shares, run on small local tables so
// that each case shows its rows before and after.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/code.h"
#include "data/gridded_table.h"
#include "data/grids.h"
#include "data/table_ops.h"
#include "model_fixture.h"

namespace kvr {
namespace {

struct Row {
    char code[10];
    int value;
};

Row MakeRow(const char* code, int value = 0) {
    Row row;
    CopyCode(row.code, code);
    row.value = value;
    return row;
}

// A table of up to 8 rows with the view the operations take.
struct Table {
    std::vector<Row> block = std::vector<Row>(8);
    Row* rows = block.data();
    int count = 0;
    int capacity = 8;
    int modified = 0;

    TableView<Row> View() { return {rows, count, capacity, &modified}; }
    void Fill(std::initializer_list<const char*> codes) {
        count = 0;
        for (const char* c : codes) {
            rows[count] = MakeRow(c, count);
            ++count;
        }
        modified = 0;
    }
    // The codes in table order, cut at their first blank.
    std::string Codes() const {
        std::string out;
        for (int i = 0; i < count; ++i) {
            std::string code(rows[i].code, 10);
            code.erase(code.find_last_not_of(' ') + 1);
            out += (i ? " " : "") + code;
        }
        return out;
    }
};

bool IsCont(const Row& r) {
    return HasMarker(r.code, "LCONT");
}
bool IsHead(const Row& r) {
    return !IsCont(r);
}

TEST(TableOpsTest, BadPositionsAndFullTableChangeNothing) {
    Table t;
    t.Fill({"A1", "A2", "A3"});
    Row out;
    for (int n : {0, -1, 4}) {
        EXPECT_EQ(TableGet(t.View(), n, &out), -1) << n;
        EXPECT_EQ(TableSet(t.View(), n, MakeRow("X")), -1) << n;
        EXPECT_EQ(TableDelete(t.View(), n), -1) << n;
    }
    EXPECT_EQ(t.modified, 0);
    t.capacity = 3;
    EXPECT_EQ(TableAppend(t.View(), MakeRow("A4")), -1);
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.modified, 0);
    EXPECT_EQ(t.Codes(), "A1 A2 A3");
}

TEST(TableOpsTest, EveryChangeSetsTheModifiedFlag) {
    Table t;
    t.Fill({"A1", "A2", "A3"});
    EXPECT_EQ(TableSet(t.View(), 2, MakeRow("B2")), 0);
    EXPECT_EQ(t.modified, 1);
    t.modified = 0;
    EXPECT_EQ(TableAppend(t.View(), MakeRow("A4")), 0);
    EXPECT_EQ(t.modified, 1);
    t.modified = 0;
    EXPECT_EQ(TableDelete(t.View(), 1), 0);
    EXPECT_EQ(t.modified, 1);
    EXPECT_EQ(t.Codes(), "B2 A3 A4");
    t.modified = 0;
    EXPECT_EQ(MoveRecord(t.View(), 1, 4), 0);
    EXPECT_EQ(t.modified, 1);
}

TEST(TableOpsTest, FindAndCodeUsed) {
    Table t;
    t.Fill({"T000000001", "T000000002", "T000000002"});
    EXPECT_EQ(TableFindByCode(t.View(), "T000000002"), 2);
    EXPECT_EQ(TableFindByCode(t.View(), "T000000009"), -1);
    EXPECT_EQ(TableIsCodeUsed(t.View(), "T000000001"), -1);
    EXPECT_EQ(TableIsCodeUsed(t.View(), "T000000009"), 0);
}

TEST(TableOpsTest, MoveRecordPutsItBeforeTheTarget) {
    struct Case {
        int from, to;
        int result;
        const char* after;
    };
    const Case cases[] = {
        {1, 3, 0, "b a c d"},   // lands at to - 1
        {4, 1, 0, "d a b c"},   // lands at to
        {2, 5, 0, "a c d b"},   // to = count + 1: to the end
        {2, 2, 0, "a b c d"},   // to = from
        {2, 3, 0, "a b c d"},   // to = from + 1
        {0, 2, -1, "a b c d"},  // bad from
        {1, 6, -1, "a b c d"},  // to past count + 1
    };
    for (const Case& c : cases) {
        Table t;
        t.Fill({"a", "b", "c", "d"});
        EXPECT_EQ(MoveRecord(t.View(), c.from, c.to), c.result) << c.from << "->" << c.to;
        EXPECT_EQ(t.Codes(), c.after) << c.from << "->" << c.to;
    }
}

TEST(TableOpsTest, ExchangeSortOrders) {
    auto byValue = [](const Row& a, const Row& b) { return a.value - b.value; };
    Table t;
    t.Fill({"a", "b", "c"});
    t.rows[0].value = 2;
    t.rows[1].value = 3;
    t.rows[2].value = 1;
    EXPECT_EQ(ExchangeSort(t.View(), 2, byValue), 0);
    EXPECT_EQ(t.Codes(), "a b c");
    EXPECT_EQ(t.modified, 0);
    EXPECT_EQ(ExchangeSort(t.View(), 0, byValue), 0);
    EXPECT_EQ(t.Codes(), "c a b");
    EXPECT_EQ(ExchangeSort(t.View(), 1, byValue), 0);
    EXPECT_EQ(t.Codes(), "b a c");
}

// Equal keys are never exchanged with each other, but a third record
// exchanged with one of them can reverse their order: the sort is not stable.
TEST(TableOpsTest, ExchangeSortIsNotStable) {
    auto byValue = [](const Row& a, const Row& b) { return a.value - b.value; };
    Table t;
    t.Fill({"x", "y", "z"});
    t.rows[0].value = 2;  // x and y equal
    t.rows[1].value = 2;
    t.rows[2].value = 1;
    ExchangeSort(t.View(), 0, byValue);
    EXPECT_EQ(t.Codes(), "z y x");
}

TEST(TableOpsTest, SelectionSortByCodeKeepsTheFirstOfEqualCodes) {
    Table t;
    t.Fill({"C2", "C1", "C2", "C1"});
    for (int i = 0; i < 4; ++i) t.rows[i].value = i;
    SelectionSortByCode(t.View());
    EXPECT_EQ(t.Codes(), "C1 C1 C2 C2");
    EXPECT_EQ(t.rows[0].value, 1);
    EXPECT_EQ(t.rows[1].value, 3);
}

TEST(TableOpsTest, BlockDeleteRemovesTheHeadWithItsRows) {
    Table t;
    t.Fill({"L1", "LCONT", "LCONT", "L2", "LCONT", "L3"});
    EXPECT_EQ(TableDeleteBlock(t.View(), 1, IsCont), 3);
    EXPECT_EQ(t.Codes(), "L2 LCONT L3");
    EXPECT_EQ(TableDeleteBlock(t.View(), 3, IsCont), 1);
    EXPECT_EQ(t.Codes(), "L2 LCONT");
    EXPECT_EQ(TableDeleteBlock(t.View(), 3, IsCont), -1);
}

TEST(TableOpsTest, BlockMoveCarriesTheRowsInOrder) {
    Table t;
    t.Fill({"L1", "LCONT", "L2", "LCONT", "LCONT", "L3"});
    t.rows[3].value = 41;
    t.rows[4].value = 42;
    EXPECT_EQ(BlockMove(t.View(), 1, 3, IsCont), 0);
    EXPECT_EQ(t.Codes(), "L2 LCONT LCONT L1 LCONT L3");
    EXPECT_EQ(t.rows[1].value, 41);
    EXPECT_EQ(t.rows[2].value, 42);
    // A head without continuation rows moves exactly one row.
    EXPECT_EQ(BlockMove(t.View(), 1, 6, IsCont), 0);
    EXPECT_EQ(t.Codes(), "L3 L2 LCONT LCONT L1 LCONT");
}

TEST(TableOpsTest, BlockSortComparesHeadsOnly) {
    auto byCode = [](const Row& a, const Row& b) { return CompareCodes(a.code, b.code); };
    Table t;
    t.Fill({"L3", "LCONT", "L1", "L2", "LCONT", "LCONT"});
    EXPECT_EQ(BlockSort(t.View(), 0, IsHead, IsCont, byCode), 0);
    EXPECT_EQ(t.Codes(), "L1 L2 LCONT LCONT L3 LCONT");
    EXPECT_EQ(BlockSort(t.View(), 1, IsHead, IsCont, byCode), 0);
    EXPECT_EQ(t.Codes(), "L3 LCONT L2 LCONT LCONT L1");
}

TEST(TableOpsTest, NthHead) {
    Table t;
    t.Fill({"L1", "LCONT", "L2", "LCONT"});
    EXPECT_EQ(TableNthHead(t.View(), 1, IsHead), 1);
    EXPECT_EQ(TableNthHead(t.View(), 2, IsHead), 3);
    EXPECT_EQ(TableNthHead(t.View(), 3, IsHead), 0);
    EXPECT_EQ(TableNthHead(t.View(), 0, IsHead), -1);
    EXPECT_EQ(TableNthHead(t.View(), 5, IsHead), -1);
}

TEST(TableOpsTest, SwapWithNextBlock) {
    Table t;
    t.Fill({"Q1", "LCONT", "Q2", "LCONT", "LCONT", "Q3"});
    EXPECT_EQ(SwapWithNextBlock(t.View(), 0, 2, IsHead), 0);
    EXPECT_EQ(t.Codes(), "Q2 LCONT LCONT Q1 LCONT Q3");
    // The last head has no next block: nothing moves.
    EXPECT_EQ(SwapWithNextBlock(t.View(), 2, 1, IsHead), 0);
    EXPECT_EQ(t.Codes(), "Q2 LCONT LCONT Q1 LCONT Q3");
    // Refused for n below 0 and for n not below count - reserve.
    EXPECT_EQ(SwapWithNextBlock(t.View(), -1, 1, IsHead), -1);
    EXPECT_EQ(SwapWithNextBlock(t.View(), 5, 1, IsHead), -1);
    EXPECT_EQ(SwapWithNextBlock(t.View(), 4, 2, IsHead), -1);
}

// Grid rows travel with their records on append, delete, move and swap.
class GridRowsTest : public test::ModelTest {};

TEST_F(GridRowsTest, RowsFollowTheirRecords) {
    Table t;
    t.Fill({"a", "b", "c"});
    int* grid = g_teacherAttrGrid;
    auto mark = [&](int row, int value) { grid[(row - 1) * g_cellsPerCycle + 3] = value; };
    auto at = [&](int row) { return grid[(row - 1) * g_cellsPerCycle + 3]; };
    mark(1, 10);
    mark(2, 20);
    mark(3, 30);
    mark(4, 99);  // a stale row beyond the table
    EXPECT_EQ(TableAppend(t.View(), MakeRow("d"), {grid}), 0);
    EXPECT_EQ(at(4), 0);
    mark(4, 40);
    EXPECT_EQ(MoveRecord(t.View(), 1, 4, {grid}), 0);  // b c a d
    EXPECT_EQ(at(1), 20);
    EXPECT_EQ(at(3), 10);
    EXPECT_EQ(MoveRecord(t.View(), 4, 1, {grid}), 0);  // d b c a
    EXPECT_EQ(at(1), 40);
    EXPECT_EQ(at(4), 10);
    EXPECT_EQ(TableDelete(t.View(), 2, {grid}), 0);  // d c a
    EXPECT_EQ(t.Codes(), "d c a");
    EXPECT_EQ(at(2), 30);
    EXPECT_EQ(at(3), 10);
    SwapRecords(t.View(), 1, 3, {grid});
    EXPECT_EQ(at(1), 10);
    EXPECT_EQ(at(3), 40);
}

// A kind's record functions, declared before the data set allocates its
// grids, move the rows of all three grids with the records.
Table* g_griddedRows = nullptr;
TableView<Row> GriddedRows() {
    return g_griddedRows->View();
}
constexpr GriddedTable<Row> kGridded{GriddedRows,
                                     {&g_teacherGrid, &g_teacherCellCount, &g_teacherAttrGrid}};

TEST_F(GridRowsTest, AKindsFunctionsCarryAllItsGrids) {
    Table t;
    g_griddedRows = &t;
    t.Fill({"a", "b", "c"});
    int* const grids[3] = {g_teacherGrid, g_teacherCellCount, g_teacherAttrGrid};
    auto mark = [&](int row, int value) {
        for (int g = 0; g < 3; ++g) grids[g][(row - 1) * g_cellsPerCycle + 2] = value + g;
    };
    // The three grids' values of each row, "-" where they disagree.
    auto rows = [&](int count) {
        std::string out;
        for (int row = 1; row <= count; ++row) {
            const int v = grids[0][(row - 1) * g_cellsPerCycle + 2];
            const bool same = grids[1][(row - 1) * g_cellsPerCycle + 2] == v + 1 &&
                              grids[2][(row - 1) * g_cellsPerCycle + 2] == v + 2;
            out += (row > 1 ? " " : "") + (same || v == 0 ? std::to_string(v) : "-");
        }
        return out;
    };
    mark(1, 10);
    mark(2, 20);
    mark(3, 30);
    mark(4, 90);  // stale, beyond the table
    ASSERT_EQ(kGridded.Append(MakeRow("d")), 0);
    EXPECT_EQ(rows(4), "10 20 30 0");
    mark(4, 40);
    ASSERT_EQ(kGridded.Swap(0, 3), 0);  // d b c a
    EXPECT_EQ(rows(4), "40 20 30 10");
    ASSERT_EQ(kGridded.Move(1, 4), 0);  // b c d a
    EXPECT_EQ(t.Codes(), "b c d a");
    EXPECT_EQ(rows(4), "20 30 40 10");
    ASSERT_EQ(kGridded.Sort(0, [](const Row& a, const Row& b) { return a.code[0] - b.code[0]; }),
              0);
    EXPECT_EQ(t.Codes(), "a b c d");
    EXPECT_EQ(rows(4), "10 20 30 40");
    kGridded.SwapRows(1, 2);
    EXPECT_EQ(rows(2), "20 10");
    EXPECT_EQ(kGridded.FindByCode(MakeRow("c").code), 3);
    // a c d: the deleted record's rows stay behind the table.
    ASSERT_EQ(kGridded.Delete(1), 0);
    EXPECT_EQ(rows(4), "10 30 40 20");
    ASSERT_EQ(kGridded.DeleteClearing(1), 0);  // c d, the vacated row zeroed
    EXPECT_EQ(t.Codes(), "c d");
    EXPECT_EQ(rows(3), "30 40 0");
    g_griddedRows = nullptr;
}

}  // namespace
}  // namespace kvr
