/*
 * Checks the heading and the label colours that the attribute popup shows for one board cell. The
 * tests place a single lesson, some then overwrite the cell's flags and state directly, and the
 * texts are built from those grids together with the names, priorities and thresholds. A two-week
 * board must be allocated before the lesson is placed.
 */
#include "construction/piece_attribute_texts.h"

#include <gtest/gtest.h>

#include <tuple>

#include "construction/penalty.h"
#include "construction/placement.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/subject_names.h"
#include "engine_fixture.h"
#include "labels/engine_settings.h"

namespace kvr {
namespace {

class PieceAttributeTextsTest : public EngineTest {
  protected:
    // Piece 1 (国語, attribute given) of class 1 with teacher 1 at day 1,
    // period 2.
    void PlaceOne(int attribute = 0) {
        AddClass("C000000001");
        AddTeacher("T000000001");
        for (const auto& [code, name] :
             {std::tuple{"C000000001", "１組"}, std::tuple{"T000000001", "佐藤"}})
            InsertNameDictEntry(code, name, "");
        g_dayLabels[1] = "月";
        // The second week's first day reads label 7, because slot 6 is kept for Saturday even when
        // the board has none.
        g_dayLabels[7] = "月";
        g_periodLabels[2] = "２";
        AppendSubjectName("L100000001", "国語", "国", 1, 3);
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 3, attribute);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        Build();
        const int penalty = EvaluatePlacement(1, 1, 2);
        ASSERT_GE(penalty, 0);
        ASSERT_EQ(PutPiece(1, 1, 2, penalty, 0), 0);
        // Mark rewrites the cell's state without going through a placement, so the statistics need
        // not agree with the board at the end.
        checkStatsAtEnd_ = false;
    }
    static void Mark(int bits, int state) {
        g_classCellFlags[GridIndex(1, 1, 2) - 1] = bits;
        g_classCellState[GridIndex(1, 1, 2) - 1] = state;
    }
};

TEST_F(PieceAttributeTextsTest, LabelsStandInBitOrderInTheirRows) {
    // The tables are indexed by bit number, so entry 10 is the label for 0x400.
    EXPECT_STREQ(kAttributeLabelTexts[0], "先生重複");
    EXPECT_STREQ(kAttributeLabelTexts[10], "連続開始");
    EXPECT_STREQ(kAttributeLabelTexts[15], "同曜先生");
    EXPECT_EQ(kAttributeLabelRows[2], 0);
    EXPECT_EQ(kAttributeLabelRows[9], 3);
    EXPECT_EQ(kAttributeLabelRows[15], 9);
}

TEST_F(PieceAttributeTextsTest, HeadingNamesTheClassOrTeacherTheWeekDayAndPeriod) {
    PlaceOne();
    // The first argument picks the heading: 1 takes the name of the class in the second, 2 that of
    // the teacher in the third, and 0 leaves the name empty.
    PieceAttributeTexts texts = PieceAttributePopupTexts(1, 1, 0, 1, 2);
    EXPECT_EQ(texts.name, "１組");
    EXPECT_EQ(texts.week, "１週目 ") << "drawn as it stands: no mnemonic mark";
    EXPECT_EQ(texts.day, "月");
    EXPECT_EQ(texts.period, "２");
    texts = PieceAttributePopupTexts(2, 1, 1, 1, 2);
    EXPECT_EQ(texts.name, "佐藤");
    EXPECT_EQ(PieceAttributePopupTexts(0, 1, 0, 1, 2).name, "");
}

TEST_F(PieceAttributeTextsTest, SecondWeekDaysAreHeadedAsWeekTwo) {
    Reallocate(3, 10, 6);
    PlaceOne();
    const PieceAttributeTexts texts = PieceAttributePopupTexts(1, 1, 0, g_firstWeekDays + 1, 2);
    EXPECT_EQ(texts.week, "２週目 ");
    EXPECT_EQ(texts.day, "月") << "Saturday's label skipped without Saturdays";
}

TEST_F(PieceAttributeTextsTest, ColoursFollowEachBitsLevel) {
    // Attribute 20 makes the subject's condition absolute, which is what turns bit 13 red below
    // although the cell's state is 0.
    PlaceOne(20);
    const int consider = g_considerThreshold, absolute = g_absoluteThreshold;
    // Bits 0 to 2 take priorities 1 to 3, one higher than the bit number, but bit 15 takes
    // priority 15.
    g_conditionPriority[1] = absolute;      // teacher clash: red
    g_conditionPriority[2] = consider;      // blocked teacher: yellow
    g_conditionPriority[3] = consider - 1;  // rather not: black
    g_conditionPriority[15] = absolute;     // same teacher twice: red
    struct Case {
        int bit;
        int state;
        Colour colour;
    };
    const Case cases[] = {
        {0, 0, kAttributeRed},
        {1, 0, kAttributeYellow},
        {2, 0, kAttributeBlack},
        {15, 0, kAttributeRed},
        // 0x400 follows the cell's own penalty.
        {10, absolute, kAttributeRed},
        {10, consider, kAttributeYellow},
        {10, consider - 1, kAttributeBlack},
        // An absolute subject attribute (20 or more).
        {13, 0, kAttributeRed},
        // No inter-subject condition broken at absolute level.
        {14, 0, kAttributeYellow},
    };
    for (const Case& c : cases) {
        // One bit is set at a time, so every other label must stay black even where its priority
        // is absolute.
        Mark(1 << c.bit, c.state);
        const PieceAttributeTexts texts = PieceAttributePopupTexts(1, 1, 0, 1, 2);
        for (int k = 0; k < kAttributeLabelCount; ++k) {
            EXPECT_EQ(texts.colours[k], k == c.bit ? c.colour : kAttributeBlack)
                << "bit " << c.bit << " label " << k;
        }
    }
}

TEST_F(PieceAttributeTextsTest, AnEmptyCellOrNoClassLeavesEveryLabelBlack) {
    PlaceOne();
    // Everything that could colour a label is switched on in the occupied cell at period 2. A
    // lookup that strayed there from empty period 3, class 0 or period 99 would show up as red.
    Mark(0xFFFF, g_absoluteThreshold);
    g_conditionPriority[1] = g_absoluteThreshold;
    for (const auto& [cls, period] : {std::pair{1, 3}, std::pair{0, 2}, std::pair{1, 99}}) {
        const PieceAttributeTexts texts = PieceAttributePopupTexts(1, cls, 0, 1, period);
        for (Colour colour : texts.colours) EXPECT_EQ(colour, kAttributeBlack);
    }
    Mark(0, 0);
}

}  // namespace
}  // namespace kvr
