#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "construction/piece_order.h"
#include "construction/rescore.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

class PieceOrderTest : public EngineTest {
  protected:
    void Teachers() {
        AddClass("C000000001");
        AddClass("C000000002");
        for (const char* t : {"T000000001", "T000000002", "T000000003", "T000000004"}) {
            AddTeacher(t);
        }
    }
    void Regular(const std::string& n, const std::string& teacher, int units) {
        AddSubject("L00000000" + n, "L10000000" + n, "S000000001", {{teacher, ""}}, 1, units);
        AddPiece("P00000000" + n, "L00000000" + n, {"C000000001"});
    }
    std::vector<int> Order() const { return {g_pieceOrder, g_pieceOrder + g_pieceCount}; }
};

TEST_F(PieceOrderTest, RegularPiecesFollowTheLoadOfTheirFirstTeacher) {
    Teachers();
    Regular("1", "T000000002", 3);  // teacher 2: 3 of 30 cells, key 10
    Regular("2", "T000000001", 4);  // teacher 1: 6 of 30, key 20
    Regular("3", "T000000001", 2);  // key 20
    Regular("4", "T000000003", 5);  // key 16
    Build();
    EXPECT_EQ(g_pieceOrderCount, 4);
    EXPECT_EQ(Order(), (std::vector<int>{2, 3, 4, 1}));
    for (int position = 1; position <= 4; ++position) {
        EXPECT_EQ(g_pieces[g_pieceOrder[position - 1] - 1].orderNumber, position);
    }
}

TEST_F(PieceOrderTest, EqualKeysAreNeverExchangedButMayBeCarriedPastEachOther) {
    Teachers();
    Regular("1", "T000000001", 2);  // key 6 x 100 / 30 = 20 ...
    Regular("2", "T000000001", 4);  // ... the same teacher, the same key
    Regular("3", "T000000002", 9);  // key 30
    Build();
    // The heavier piece is exchanged into the first place, which carries
    // piece 1 behind piece 2: an exchange sort, not a stable one.
    EXPECT_EQ(Order(), (std::vector<int>{3, 2, 1}));
}

TEST_F(PieceOrderTest, OtherPiecesFirstAndContinuationRowsLast) {
    Teachers();
    Regular("1", "T000000001", 3);
    AddSubject("L000000005", "L100000005", "S000000001", {{"T000000002", ""}}, 2, 2);
    AddPiece("P000000005", "L000000005", {"C000000001", "C000000002"});  // key 2 x 2 + 1000
    AddSubject("L000000006", "L100000006", "S000000001", {{"T000000003", ""}}, 2, 4);
    AddPiece("P000000006", "L000000006", {"C000000002"});  // key 1 x 2 + 1000
    Build();
    EXPECT_EQ(g_pieceOrderCount, 3);
    EXPECT_EQ(Order(), (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(PieceOrderTest, TeacherWithoutFreeCellsOrdersByRemainingCopies) {
    Teachers();
    Regular("1", "T000000001", 3);  // key 10
    Regular("2", "T000000004", 5);  // no free cell: its copies, 5
    Regular("3", "T000000002", 6);  // key 20
    Regular("4", "T999999999", 8);  // no teacher: key 0
    for (int day = 1; day <= g_daysPerCycle; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            SetTeacherCellAttr(4, day, period, 0, -9);
        }
    }
    Build();
    // The copies are the key only once they are counted: a second order.
    const std::vector<int> copies(g_remainingCounts, g_remainingCounts + g_pieceCount);
    BuildPieceOrder();
    EXPECT_EQ(Order(), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_EQ(std::vector<int>(g_remainingCounts, g_remainingCounts + g_pieceCount), copies);
}

// The exchange sort as the order was first written: every later key
// compared with the one position i holds.
void ExchangeSort(std::vector<int>& keys, std::vector<int>& order) {
    const int count = static_cast<int>(keys.size());
    for (int i = 0; i < count - 1; ++i) {
        for (int k = i + 1; k < count; ++k) {
            if (keys[k] <= keys[i]) continue;
            std::swap(keys[i], keys[k]);
            std::swap(order[i], order[k]);
        }
    }
}

// Whatever the keys, the sort leaves keys and order as the plain exchange
// sort does, equal keys carried to the same places: few distinct keys, many,
// rising, falling, all equal, the keys that mark no piece (-1) among them.
TEST(SortKeysDescendingTest, OrdersEveryInputAsTheExchangeSortDoes) {
    std::mt19937 random(35);
    struct Shape {
        const char* name;
        int lowest;
        int highest;
        int slope;  // added per position: rising or falling runs
    };
    const Shape shapes[] = {
        {"few keys", -1, 3, 0}, {"many keys", -1, 5000, 0}, {"rising", 0, 2, 1},
        {"falling", 0, 2, -1},  {"all equal", 7, 7, 0},     {"two keys", 0, 1, 0},
    };
    for (const Shape& shape : shapes) {
        for (const int count : {0, 1, 2, 3, 7, 64, 65, 300, 1116}) {
            SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(count));
            std::uniform_int_distribution<int> key(shape.lowest, shape.highest);
            std::vector<int> keys(static_cast<std::size_t>(count));
            for (int n = 0; n < count; ++n) keys[n] = key(random) + shape.slope * n;
            std::vector<int> order(keys.size());
            for (int n = 0; n < count; ++n) order[n] = n + 1;
            std::vector<int> expectedKeys = keys, expectedOrder = order;
            ExchangeSort(expectedKeys, expectedOrder);
            SortKeysDescending(keys.data(), order.data(), count);
            EXPECT_EQ(keys, expectedKeys);
            EXPECT_EQ(order, expectedOrder);
        }
    }
}

}  // namespace
}  // namespace kvr
