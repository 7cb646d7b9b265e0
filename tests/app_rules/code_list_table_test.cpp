// The lists of one kind of entity, of sort keys and of single columns, over
// a small model.
#include "app_rules/code_list_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app_rules/row_flags.h"
#include "data/default_names.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "high_school_builder.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// Rows are read straight from the table for the mode it is in, so neither a layout nor a canvas is
// needed and rows outside the window are included.
std::vector<std::string> Rows(CCodeListTable& t) {
    std::vector<std::string> out;
    for (int r = 0; r < t.RowCountForMode(); ++r) out.push_back(t.RowText(r));
    return out;
}

// Only the texts are kept, in the order they were drawn, so for a list of one column the size of
// the result is the number of rows drawn.
std::vector<std::string> Drawn(const RecordingCanvas& canvas) {
    std::vector<std::string> out;
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kText) out.push_back(op.text);
    return out;
}

class CodeLists : public test::ModelTest {};

// A row is a blank and then the name in 8 bytes, filled up with blanks. In the second class the
// letters take 3 bytes and two characters 4 more; the 8th byte would be half of the third
// character, so a blank stands there instead.
TEST_F(CodeLists, EntityNamesAreCutWithoutHalfCharacters) {
    test::AddName("C000000001", "１年Ａ組");   // 8 bytes
    test::AddName("C000000002", "abc特別組");  // the 8th byte leads a character
    test::AddName("T000000001", "山田");
    test::AddName("R000000001", "理科室");
    test::AddClass("C000000001");
    test::AddClass("C000000002");
    test::AddClass("C000000003");  // no dictionary entry: a blank row
    test::AddTeacher("T000000001");
    test::AddRoom("R000000001");
    CCodeListTable t;
    t.SetMode(CODELIST_CLASS);
    EXPECT_EQ(Rows(t), (std::vector<std::string>{" １年Ａ組", " abc特別 ", "         "}));
    t.SetMode(CODELIST_TEACHER);
    EXPECT_EQ(Rows(t), (std::vector<std::string>{" 山田    "}));
    t.SetMode(CODELIST_ROOM);
    EXPECT_EQ(Rows(t), (std::vector<std::string>{" 理科室  "}));
    EXPECT_EQ(GetListTableMode(t), CODELIST_ROOM);
}

TEST_F(CodeLists, SetModeStartsAClearChoiceInArrayZero) {
    FillRowFlags(0, 0);
    CCodeListTable t;
    // Another array is chosen first, so the mark on row 2 ending up in array 0 shows that SetMode
    // moved the choice back.
    t.SelectFlagArray(5);
    t.SetMode(CODELIST_TEACHER);
    EXPECT_EQ(g_rowFlagArrays[0][0], 0);
    t.SetAttr(LIST_ATTR_FLAG_MODE, 1);
    t.SetRowFlag(2, 1);
    EXPECT_EQ(g_rowFlagArrays[0][2], 1);
    EXPECT_EQ(g_rowFlagArrays[5][2], 0);
}

// The number of rows does not depend on the subjects a student takes: two, none and one subject
// give one row each. These rows have no leading blank and fill 10 bytes.
TEST_F(CodeLists, StudentsListOneRowPerStudentHead) {
    test::AddName("E000000001", "佐藤一郎");
    test::AddName("E000000002", "鈴木花子");
    test::AddName("E000000003", "高橋");
    test::AddStudent("E000000001", "C000000001", "Q000000001", {"L000000001", "L000000002"});
    test::AddStudent("E000000002", "C000000001", "Q000000001", {});
    test::AddStudent("E000000003", "C000000001", "Q000000001", {"L000000003"});
    CCodeListTable t;
    t.SetMode(CODELIST_STUDENT);
    EXPECT_EQ(Rows(t), (std::vector<std::string>{"佐藤一郎  ", "鈴木花子  ", "高橋      "}));
}

// Row r shows month 4 + r, less 12 after December: row 6 is month 10 and row 11 is 15 - 12 = 3.
// One-digit months use a wide digit, which keeps them as wide as the two-digit ones.
TEST_F(CodeLists, MonthsFollowTheSchoolYear) {
    CCodeListTable t;
    t.SetMode(CODELIST_MONTH);
    const auto rows = Rows(t);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front(), "４月");
    EXPECT_EQ(rows[6], "10月");
    EXPECT_EQ(rows.back(), "３月");
}

// The two codes that begin with L9999 are passed over by both the count and the rows. Row 1 is
// therefore the fourth record, and a row number is no index into g_subjectNames.
TEST_F(CodeLists, ReservedSubjectNamesAreNeitherCountedNorShown) {
    g_subjectNameCount = 0;
    // Code and name are fixed fields without a terminator: 10 bytes of code, and a name of at most
    // 20 bytes with blanks behind it.
    auto add = [](const char* code, const char* name) {
        SubjectNameRec rec{};
        std::memcpy(rec.code, code, 10);
        std::memset(rec.name, ' ', 20);
        std::memcpy(rec.name, name, std::strlen(name));
        g_subjectNames[g_subjectNameCount++] = rec;
    };
    add("L000000001", "国語");
    add("L999999999", "予備");
    add("L999900001", "別予備");
    add("L000000002", "数学");
    EXPECT_EQ(CountRealSubjectNames(), 2);
    CCodeListTable t;
    t.SetMode(CODELIST_SUBJECT);
    const auto rows = Rows(t);
    ASSERT_EQ(rows.size(), 2u);
    // A blank leads the row, then come the 4 bytes of the name and the 16 blanks that fill its
    // field of 20.
    EXPECT_EQ(rows[0], " 国語" + std::string(16, ' '));
    EXPECT_EQ(rows[1].substr(0, 5), " 数学");
}

// An area with no name in the dictionary is left out altogether, unlike a class, which keeps a
// blank row. The third area thus moves up to row 1.
TEST_F(CodeLists, SubjectAreasWithoutAnEntryGiveNoRow) {
    g_subjectAreaCount = 0;
    for (const char* code : {"S000000001", "S000000002", "S000000003"}) {
        SubjectAreaRec rec{};
        std::memcpy(rec.code, code, 10);
        g_subjectAreas[g_subjectAreaCount++] = rec;
    }
    test::AddName("S000000001", "国語");
    test::AddName("S000000003", "理科");
    CCodeListTable t;
    t.SetMode(CODELIST_SUBJECT_AREA);
    EXPECT_EQ(Rows(t), (std::vector<std::string>{" 国語    ", " 理科    "}));
}

TEST_F(CodeLists, LayoutForModeLeavesRoomForButtonsAndDrawsOnlyTheWindow) {
    for (int i = 0; i < 12; ++i) {
        // Room for the letter, nine digits and the terminator.
        char code[11];
        std::snprintf(code, sizeof code, "T%09d", i + 1);
        test::AddTeacher(code);
    }
    CCodeListTable t;
    t.SetMode(CODELIST_TEACHER);
    FakeScrollBar bar;
    RecordingCanvas canvas;
    // 13-pixel lines; 10 rows in 13 x 12, less three rows of 20 pixels for buttons.
    t.LayoutForMode(canvas, 0, 0, 300, 13 * 12 + 60, bar, 20);
    EXPECT_EQ(t.GetAttr(LIST_ATTR_VISIBLE_ROWS), 10);
    EXPECT_EQ(t.GetAttr(LIST_ATTR_ROWS), 12);
    EXPECT_EQ(t.HeadingOf(0), " 先  生 ");
    EXPECT_EQ(t.GetAttr(LIST_ATTR_COLUMN_WIDTH, 0), 10);
    // The bar runs to the last first row that still fills the window: 12 rows less the 10 visible.
    EXPECT_EQ(bar.maximum, 2);
    // From row 2 the window reaches row 11, the last teacher, so all ten lines are filled.
    t.firstRow = 2;
    RecordingCanvas rows;
    t.DrawRows(rows);
    EXPECT_EQ(Drawn(rows).size(), 10u);

    // The heading takes 26 pixels and four rows take 52. The other 36 would hold two more rows,
    // but this layout keeps them free.
    t.LayoutForModeFixed(canvas, 0, 0, 300, 26 + 13 * 4 + 36, bar);
    EXPECT_EQ(t.GetAttr(LIST_ATTR_VISIBLE_ROWS), 4);
}

// The window's height gives 8 visible rows whatever the mode, and the mode decides how many keys
// are drawn in them. No kind here has more than 8 keys, so the bar has nothing to scroll; mode 4
// has none and draws no text.
TEST_F(CodeLists, SortKeyListsOfferTheKeysOfTheirKind) {
    struct Case {
        int mode;
        std::size_t rows;
        const char* first;
    } cases[] = {{3, 2, " クラス名  "}, {5, 8, " 先生名    "}, {6, 4, "  科目名   "},
                 {7, 4, "  先生名   "}, {8, 3, " 生徒名    "}, {4, 0, ""}};
    for (const Case& c : cases) {
        CSortItemListTable t;
        SetListTableMode(t, c.mode);
        FakeScrollBar bar;
        RecordingCanvas canvas;
        t.Layout(canvas, 0, 0, 200, 26 + 13 * 8, bar);
        EXPECT_EQ(t.GetAttr(LIST_ATTR_VISIBLE_ROWS), 8);
        EXPECT_EQ(bar.maximum, 0);
        // The rows get a canvas of their own, so that whatever the layout draws is not counted
        // among them.
        RecordingCanvas drawn;
        t.DrawRows(drawn);
        const auto texts = Drawn(drawn);
        ASSERT_EQ(texts.size(), c.rows) << c.mode;
        if (c.rows > 0) {
            EXPECT_EQ(texts[0], c.first);
        }
        EXPECT_EQ(t.HeadingOf(0), "ｿｰﾄ項目");
    }
}

// The column count and width are set by hand before the layout, and one layout then serves the
// modes tried after it: the rows are looked up by mode when they are drawn.
TEST_F(CodeLists, SingleColumnListsShowGradesSubjectAreasAndClasses) {
    test::AddName("G000000001", "一学年");
    test::AddGrade("G000000001");
    test::AddName("C000000001", "１年１組");
    test::AddClass("C000000001", "G000000001");
    test::AddName("S000000001", "国語");
    CSingleColumnListTable t;
    t.SetAttr(LIST_ATTR_COLUMNS, 1);
    t.SetAttr(LIST_ATTR_COLUMN_WIDTH, 10, 0);
    FakeScrollBar bar;
    RecordingCanvas canvas;
    t.LayoutFixed(canvas, 0, 0, 100, 26 + 13 * 5, bar);
    for (auto [mode, text] : {std::pair{1, " 一学年  "}, {3, " １年１組"}}) {
        SetListTableMode(t, mode);
        RecordingCanvas drawn;
        t.DrawRows(drawn);
        const auto texts = Drawn(drawn);
        ASSERT_EQ(texts.size(), 1u) << mode;
        EXPECT_EQ(texts[0], text);
    }
    SetListTableMode(t, 2);
    EXPECT_GE(t.RowCountForMode(), 1);
}

// The list loses its last two kinds, 11 down to 9, only when weekMode is 1 and sixDayWeeks is 0.
// With weekMode 0 the six-day setting makes no difference.
TEST_F(CodeLists, SubjectAttributeKindsEndEarlierInACycleWithoutSaturdays) {
    SetDefaultNames();
    CSingleColumnListTable t;
    SetListTableMode(t, 0);
    FakeScrollBar bar;
    RecordingCanvas canvas;
    const struct {
        int weekMode, sixDayWeeks, rows;
        const char* last;
    } cases[] = {{0, 0, 11, " 土曜はだめ"},
                 {0, 1, 11, " 土曜はだめ"},
                 {1, 0, 9, " 昼休後はだめ"},
                 {1, 1, 11, " 土曜はだめ"}};
    for (const auto& c : cases) {
        g_weekMode = c.weekMode;
        g_sixDayWeeks = c.sixDayWeeks;
        // The layout is done again for each case because the settings have changed. Its 16 rows
        // are more than the 11 kinds, so every kind is drawn and the texts can be counted against
        // the rows.
        t.LayoutForMode(canvas, 0, 0, 200, 26 + 16 * 13, bar);
        EXPECT_EQ(t.RowCountForMode(), c.rows);
        RecordingCanvas drawn;
        t.DrawRows(drawn);
        const auto texts = Drawn(drawn);
        ASSERT_EQ(static_cast<int>(texts.size()), c.rows);
        EXPECT_EQ(texts[0].substr(0, 5), " なし");
        // Only as many bytes as the expected text has are compared, so blanks that fill up the row
        // do not matter.
        EXPECT_EQ(texts.back().substr(0, std::string(c.last).size()), c.last);
    }
    EXPECT_EQ(t.HeadingOf(0), "科目属性");
}

}  // namespace
}  // namespace kvr
