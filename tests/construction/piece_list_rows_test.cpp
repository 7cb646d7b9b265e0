/*
 * Formats single rows of the piece list and compares them byte for byte with the expected columns.
 * A row consists of the subject, the labels chosen by the list type, the kind of piece and the
 * numbers chosen by the layout. The names come from the dictionary and subject-name entries made
 * in the setup, and the remaining copies from InitRemainingCounts, which runs after Build.
 */
#include "construction/piece_list_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "construction/remaining_counts.h"
#include "data/default_names.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/subject_names.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

class PieceListRowsTest : public EngineTest {
  protected:
    // Piece 1: 国語, 3 hours in class 1 with 佐藤 in 理科室; piece 2: the
    // two-period 数学 of classes 1 and 2 with 鈴木 and no room, 4 hours.
    void MakeSchool() {
        SetDefaultNames();
        AddClass("C000000001");
        AddClass("C000000002");
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        AddRoom("R000000001", 2, 2);
        for (const auto& [code, name] :
             {std::tuple{"C000000001", "１組"}, std::tuple{"C000000002", "２組"},
              std::tuple{"T000000001", "佐藤"}, std::tuple{"T000000002", "鈴木"},
              std::tuple{"R000000001", "理科室"}})
            InsertNameDictEntry(code, name, "");
        AppendSubjectName("L100000001", "国語", "国", 1, 3);
        AppendSubjectName("L100000002", "数学", "数", 1, 3);
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", "R000000001"}}, 1, 3);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 2, 4);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000001", "C000000002"});
        Build();
        InitRemainingCounts(0);
    }
    // Pads to a width in bytes, not characters. The text must not be longer than the width, since
    // the number of blanks would then be negative.
    static std::string Field(const std::string& text, int bytes) {
        return text + std::string(bytes - static_cast<int>(text.size()), ' ');
    }
};

TEST_F(PieceListRowsTest, ColumnsFollowTheListsEntity) {
    MakeSchool();
    struct Case {
        int type;
        std::string labels;  // the label columns, 12 bytes each
    };
    // Each list leaves out the column of its own entity, which would be the same in every row;
    // only the list of all pieces shows class, teacher and room.
    const Case cases[] = {
        {kRowsOfClass, Field("佐藤", 12) + Field("理科室", 12)},
        {kRowsOfTeacher, Field("１組", 12) + Field("理科室", 12)},
        {kRowsOfRoom, Field("１組", 12) + Field("佐藤", 12)},
        {kRowsOfAll, Field("１組", 12) + Field("佐藤", 12) + Field("理科室", 12)},
    };
    for (const Case& c : cases) {
        std::string row;
        PieceListRowFormat format;
        format.type = c.type;
        ASSERT_EQ(FormatPieceListRow(&row, 1, format), 0);
        // The two numbers at the end are the periods per lesson, 1, and the weekly hours, 3.
        EXPECT_EQ(row, Field("国語", 20) + c.labels + "普通" + "  1 " + "  3 ") << c.type;
    }
}

TEST_F(PieceListRowsTest, NarrowColumnsRemainingCopiesAndWeekTwoHours) {
    MakeSchool();
    PieceListRowFormat format;
    // The narrower labels shift what follows: 20 bytes of subject and two labels of 8 put the kind
    // at byte 36 and the numbers at byte 40.
    format.labelBytes = 8;
    format.layout = kRowRemaining;
    std::string row;
    ASSERT_EQ(FormatPieceListRow(&row, 2, format), 0);
    // A joint piece of two periods: 2 copies of 2 periods in the week.
    EXPECT_EQ(row.substr(0, 20), Field("数学", 20));
    EXPECT_EQ(row.substr(20, 8), Field("鈴木", 8));
    EXPECT_EQ(row.substr(36, 4), "合連") << "joint classes, consecutive";
    EXPECT_EQ(row.substr(40), "  2   4   2 ");

    std::string numbers;
    // The manual list also hands back its numbers apart from the row: 4 hours and 2 remaining
    // copies.
    ASSERT_EQ(FormatManualPieceListRow(&row, 2, format, &numbers), 0);
    EXPECT_EQ(numbers, "4 2");

    g_weekMode = 3;
    format.layout = kRowHours;
    ASSERT_EQ(FormatPieceListRow(&row, 1, format), 0);
    // The weekly hours with the second week in brackets take exactly the last nine bytes.
    EXPECT_EQ(row.substr(row.size() - 9), "  3 (  3)") << "week-2 hours in the variable mode";
    // The mode is a global, so it is put back after use.
    g_weekMode = 0;
}

TEST_F(PieceListRowsTest, LaterLinesNameTheNextClassAndABadPieceNothing) {
    MakeSchool();
    PieceListRowFormat format;
    format.type = kRowsOfAll;
    format.line = 2;
    std::string row;
    ASSERT_EQ(FormatPieceListRow(&row, 2, format), 0);
    EXPECT_EQ(row.substr(0, 20), std::string(20, ' ')) << "the subject on the first line only";
    EXPECT_EQ(row.substr(20, 12), Field("２組", 12));
    // Row 3 is the continuation row of piece 2, 0 lies before the table and 99 past it. The text
    // left from the call above must be cleared as well.
    for (int piece : {0, 3, 99}) {
        EXPECT_EQ(FormatPieceListRow(&row, piece, format), -1) << piece;
        EXPECT_TRUE(row.empty());
    }
}

}  // namespace
}  // namespace kvr
