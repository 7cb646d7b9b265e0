// Pairs of pieces: the values forming, switching and dissolving give, the
// refusals of the pair dialog, the rows of the pair list, and a paired
// piece's deletion taking its pair with it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/piece_pairs.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/tables.h"
#include "master/piece_pair_rules.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// Each test starts with eight unpaired pieces that differ only in their codes. Kind and Head take
// the 0-based order of creation, while the stored heads are 1-based rows of g_pieces, hence the -1
// in Kind.
class PiecePairTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        test::AddName("C000000001", "1年1組", "1-1");
        test::AddName("T000000001", "山田", "山");
        test::AddClass("C000000001");
        test::AddTeacher("T000000001");
        test::AddSubject("L000000011", {{"T000000001", "R999999999"}});
        char code[16];
        for (int k = 1; k <= 8; ++k) {
            std::snprintf(code, sizeof code, "P%09d", k);
            heads_.push_back(test::AddPiece(code, "L000000011", {"C000000001"}));
        }
        // Read before any pair exists. The pieces are built alike, so the first one's kind stands
        // for what each must return to when its pair is dissolved.
        ownKind_ = g_pieces[0].kind;
        // Cleared after the tables are built, so that later checks see only what the calls under
        // test set.
        g_rebuildNeeded = 0;
        g_piecesModified = 0;
        host.shown.clear();
    }
    int Kind(int k) const { return g_pieces[heads_[static_cast<std::size_t>(k)] - 1].kind; }
    int Head(int k) const { return heads_[static_cast<std::size_t>(k)]; }
    std::vector<int> heads_;
    int ownKind_ = 0;
};

TEST_F(PiecePairTest, TheFirstPairIsFiftyOneAndFiftyTwoAndADoubleClickSwitchesItsRelation) {
    ASSERT_EQ(RegisterPiecePair(Head(0), Head(1)), 0);
    EXPECT_EQ(Kind(0), 51);
    EXPECT_EQ(Kind(1), 52);
    EXPECT_EQ(CountPiecePairs(), 1);
    EXPECT_EQ(g_piecesModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 3);
    std::vector<std::string> row = PiecePairRowTexts(1);
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[3], "→");
    EXPECT_NE(row[0].find("1年1組"), std::string::npos);
    EXPECT_NE(row[6].find("山田"), std::string::npos);
    // Switching adds 100 to both values and switching again takes it off: 51 and 52 become 151 and
    // 152, then go back.
    TogglePiecePairRelation(1);
    EXPECT_EQ(Kind(0), 151);
    EXPECT_EQ(Kind(1), 152);
    EXPECT_EQ(PiecePairRowTexts(1)[3], "<>");
    TogglePiecePairRelation(1);
    EXPECT_EQ(Kind(0), 51);
    EXPECT_EQ(Kind(1), 52);
}

TEST_F(PiecePairTest, DissolvingTheMiddleOfThreePairsMovesTheLastUpWithItsRelation) {
    for (int k = 0; k < 6; k += 2) ASSERT_EQ(RegisterPiecePair(Head(k), Head(k + 1)), 0);
    TogglePiecePairRelation(3);
    g_rebuildNeeded = 0;
    EXPECT_EQ(DissolvePiecePair(2), 4);
    // The pairs were 51/52, 53/54 and, once switched, 155/156. With the second gone the third
    // takes its numbers but keeps the 100, so 155/156 becomes 153/154.
    const std::vector<int> expected = {51, 52, ownKind_, ownKind_, 153, 154};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Kind(k), expected[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(CountPiecePairs(), 2);
    EXPECT_EQ(g_rebuildNeeded, 3);
}

TEST_F(PiecePairTest, RefusedPairsChangeNothing) {
    ASSERT_EQ(RegisterPiecePair(Head(0), Head(1)), 0);
    struct Case {
        int first;
        int second;
        int message;
    };
    // A zero on either side gives 27. The same piece twice gives 36, as does a piece already in a
    // pair, on either side.
    const Case cases[] = {
        {0, Head(3), 27},       {Head(2), 0, 27},       {Head(2), Head(2), 36},
        {Head(0), Head(3), 36}, {Head(3), Head(1), 36},
    };
    for (const Case& c : cases) {
        host.shown.clear();
        EXPECT_EQ(RegisterPiecePair(c.first, c.second), c.message);
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].number, c.message);
    }
    EXPECT_EQ(CountPiecePairs(), 1);
    EXPECT_EQ(Kind(2), ownKind_);
    EXPECT_EQ(Kind(3), ownKind_);
}

// Values a lost partner left behind (before deletions dissolved pairs) still
// give an odd start; a sixteenth pair is refused with message 43.
TEST_F(PiecePairTest, TheNextPairStartsOddAndStopsAfterFifteen) {
    const std::pair<int, int> cases[] = {{0, 51},   {52, 53}, {53, 55},
                                         {156, 57}, {79, 81}, {180, 81}};
    // The 100 of a switched relation is taken off first: 156 counts as 56 and gives 57. After an
    // odd value its missing partner is skipped, so 53 gives 55, not 54.
    for (auto [kind, next] : cases) {
        g_pieces[0].kind = kind == 0 ? ownKind_ : kind;
        EXPECT_EQ(NextPairValue(), next) << kind;
    }
    // Fifteen pairs fill the values 51 to 80, so with 80 in use there is no room for another.
    g_pieces[0].kind = 80;
    EXPECT_EQ(RegisterPiecePair(Head(2), Head(3)), 43);
    EXPECT_EQ(Kind(2), ownKind_);
}

TEST_F(PiecePairTest, DeletingAPairedPieceDissolvesItsPair) {
    ASSERT_EQ(RegisterPiecePair(Head(0), Head(1)), 0);
    ASSERT_EQ(RegisterPiecePair(Head(2), Head(3)), 0);
    ASSERT_EQ(DeletePiece(Head(0)), 0);
    // Rows moved up by one.
    EXPECT_EQ(g_pieces[0].kind, ownKind_);
    // The second pair was 53/54 and takes over the freed 51/52. heads_ still holds the rows from
    // before the deletion, so the table is read directly.
    EXPECT_EQ(g_pieces[1].kind, 51);
    EXPECT_EQ(g_pieces[2].kind, 52);
    EXPECT_EQ(NextPairValue(), 53);
}

}  // namespace
}  // namespace kvr
