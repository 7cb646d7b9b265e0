#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/canvas.h"
#include "base/paint_globals.h"
#include "data/grids.h"
#include "data/span_sync.h"
#include "data/student_rec.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "sheet/export_lines.h"
#include "sheet/per_entity_export.h"
#include "sheet/per_entity_sheet.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_rules.h"
#include "sheet/sheet_table.h"
#include "sheet/student_rows.h"
#include "sheet/template_kinds.h"
#include "sheet/transposed_table.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

// The high-school sample: ten students of the third-year classes 5 and 6,
// whose elective group's lessons stand on Wednesday: calligraphy in period
// 1, music or art in period 5.
class StudentSheetTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("high-school");
    }
    SheetLayoutRec Fitted(int sheetKind) {
        SheetLayoutRec layout = DefaultSheetLayout(sheetKind, g_daysPerCycle, g_periodsPerDay);
        FitSheetLayout(ctx, layout, 1024, 768, 2);
        return layout;
    }
    // The plain texts drawn at (x, y).
    static std::string TextAt(const RecordingCanvas& canvas, int x, int y) {
        std::string text;
        for (const auto& op : canvas.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kText && op.rect.left == x &&
                op.rect.top == y)
                text += op.text;
        return text;
    }
    static std::string Trimmed(std::string text) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    // Subject, teacher and room line of the cell (day, period) of student n
    // on its own table drawn at (20, 10).
    std::vector<std::string> OwnTableCell(int n, int day, int period) {
        SheetLayoutRec layout = Fitted(557);
        layout.xx = g_daysPerCycle;
        layout.yy = g_periodsPerDay;
        RecordingCanvas canvas;
        EXPECT_EQ(DrawPerStudentSheetCells(ctx, StudentSheetRow(n), 20, 10, layout, canvas, 2, 0),
                  0);
        const double lineH = g_sheetLineHeight + 1;
        const int x = static_cast<int>(
            10 + ((day - 1) * (layout.mm + layout.ml) + 2 * layout.ml + 4) * g_sheetCharWidth);
        std::vector<std::string> lines;
        for (int k = 0; k < layout.ksu; ++k)
            lines.push_back(Trimmed(TextAt(
                canvas, x, static_cast<int>(20 + ((period - 1) * layout.ksu + 1 + k) * lineH))));
        return lines;
    }
};

TEST_F(StudentSheetTest, StudentsAreTheHeadRowsWithTheirClasses) {
    ASSERT_EQ(StudentSheetCount(), 10);
    EXPECT_EQ(StudentSheetRow(1), 0);
    EXPECT_EQ(StudentSheetRow(2), 3);  // after the first student's two chosen subjects
    EXPECT_EQ(StudentSheetRow(11), -1);
    EXPECT_EQ(StudentSheetClass(StudentSheetRow(1)), 5);
    EXPECT_EQ(StudentSheetClass(StudentSheetRow(6)), 6);
    EXPECT_EQ(StudentSheetClass(1), 0);  // a chosen-subject row is no student
    SheetLayoutRec layout = Fitted(560);
    EXPECT_EQ(StudentSheetName(layout, 0), "青木翔太");
    layout.flgs = 1;
    EXPECT_EQ(StudentSheetName(layout, 0), "青木    ");
}

// Each student's table shows the member subject of the elective group that
// the student chose, and nothing where the student chose none of them.
TEST_F(StudentSheetTest, ElectiveLessonsShowTheStudentsOwnChoice) {
    struct Case {
        int student;
        int period;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {1, 1, {"書道", "佐藤一郎", ""}},  // music and calligraphy
        {1, 5, {"音楽", "加藤静香", ""}},
        {2, 5, {"美術", "吉田光", "美術室"}},  // art and calligraphy
        {3, 1, {"", "", ""}},                  // music only
        {5, 5, {"", "", ""}},                  // chose nothing
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = OwnTableCell(c.student, 3, c.period);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.lines[0]) << c.student << " " << c.period;
        EXPECT_EQ(lines[1], c.lines[1]) << c.student << " " << c.period;
    }
    // Lessons outside the group are those of the student's class.
    EXPECT_EQ(OwnTableCell(1, 1, 4), OwnTableCell(4, 1, 4));
}

TEST_F(StudentSheetTest, AllStudentsSheetHasARowPerChosenStudent) {
    ctx.screenType = 560;
    SheetLayoutRec layout = Fitted(560);
    ASSERT_GE(layout.yy, 10);
    g_rowFlagArrays[14][1] = 0;  // the second student is not chosen
    RecordingCanvas canvas;
    EXPECT_EQ(DrawSheetTable(ctx, layout, canvas, 20, 10, 4, 2), 9);
    const auto rowName = [&](int row) {
        const CanvasRect cell = SheetCellRect(ctx, layout, 20, 10, row, 0);
        return Trimmed(
            TextAt(canvas, static_cast<int>(10 + layout.ml * g_sheetCharWidth), cell.top));
    };
    EXPECT_EQ(rowName(0), "青木翔太");
    EXPECT_EQ(rowName(1), "上田蓮");
    EXPECT_EQ(rowName(8), "佐野凛");
    // Wednesday's first period is calligraphy for the first, nothing for
    // the second shown (music only).
    const int wednesday1 = 2 * g_periodsPerDay;
    ASSERT_LT(wednesday1, layout.xx);
    const CanvasRect first = SheetCellRect(ctx, layout, 20, 10, 0, wednesday1);
    const CanvasRect second = SheetCellRect(ctx, layout, 20, 10, 1, wednesday1);
    EXPECT_EQ(Trimmed(TextAt(canvas, first.left, first.top)), "書道");
    EXPECT_EQ(Trimmed(TextAt(canvas, second.left, second.top)), "");
    // The student sheet's tooltip names the class as well.
    bool classNamed = false;
    for (const auto& op : canvas.ops)
        classNamed |= op.kind == RecordingCanvas::Op::Kind::kTooltip &&
                      op.text.find("クラス名\t：") != std::string::npos;
    EXPECT_TRUE(classNamed);
    ExpectGolden("high_school_all_students", canvas.DumpLines());
}

TEST_F(StudentSheetTest, TransposedStudentsAndTheirExport) {
    SheetLayoutRec layout = Fitted(562);
    ASSERT_EQ(layout.ty, 2);
    RecordingCanvas canvas;
    DrawSheetTable(ctx, layout, canvas, 20, 10, 4, 2);
    ExpectGolden("high_school_all_students_transposed", canvas.DumpLines());
    layout.ml = 1;
    layout.xx = g_daysPerCycle * g_periodsPerDay;
    WriteTransposedSheetExport(FileSheetContext(1, false), layout, 4, 2);
    ExpectGolden("high_school_all_students_transposed.csv", g_exportText);
    // The last column is filled like the others.
    const std::size_t second = g_exportText.find('\n') + 1;
    const std::string row = g_exportText.substr(second, g_exportText.find('\n', second) - second);
    EXPECT_EQ(Trimmed(row.substr(row.rfind(',') + 1)), "社会");
}

// A student's own table filed as CSV: its name over the table, and its
// elective lesson as the subject it chose.
TEST_F(StudentSheetTest, StudentTableExportShowsTheChosenSubject) {
    SheetLayoutRec layout = Fitted(557);
    layout.ml = 1;
    auto wednesdayFirst = [&](int n) {
        g_exportText.clear();
        EXPECT_EQ(
            WritePerEntityTableExport(FileSheetContext(1, false), layout, 4, StudentSheetRow(n), 2),
            0);
        std::vector<std::string> fields;
        const std::size_t first = g_exportText.find('\n');
        const std::size_t row = g_exportText.find('\n', first + 1) + 1;
        std::string line = g_exportText.substr(row, g_exportText.find('\n', row) - row);
        for (std::size_t comma; (comma = line.find(',')) != std::string::npos;
             line.erase(0, comma + 1))
            fields.push_back(Trimmed(line.substr(0, comma)));
        fields.push_back(Trimmed(line));
        if (n == 1) {
            EXPECT_NE(g_exportText.substr(0, first).find("青木翔太"), std::string::npos);
        }
        return fields.size() > 3 ? fields[3] : std::string("?");
    };
    EXPECT_EQ(wednesdayFirst(1), "書道");
    EXPECT_EQ(wednesdayFirst(3), "");
}

// A printed page of students ends its rules under the last chosen student,
// not under as many rows as there are classes.
TEST_F(StudentSheetTest, PrintedRulesCountTheStudents) {
    SheetLayoutRec layout = Fitted(560);
    layout.yy = 30;
    ctx.target = SheetTarget::kPrinter;
    RecordingCanvas canvas;
    DrawSheetEntityRules(ctx, layout, canvas, 20, 10, 2);
    int bottom = 0;
    for (const auto& op : canvas.ops) bottom = std::max(bottom, op.rect.bottom);
    EXPECT_EQ(layout.yy, 10);
    EXPECT_EQ(bottom, static_cast<int>(18 + (layout.ksu * 10 + 2) * SheetLineStep(ctx)));
}

// The rule between two students of different classes is the group rule
// (kei6), across the rows and down the columns alike; the others kei5.
TEST_F(StudentSheetTest, TheGroupRuleSeparatesTheClasses) {
    int changes = 0, lastOfFirstClass = 0;
    for (int n = 2; n <= StudentSheetCount(); ++n) {
        if (StudentSheetClass(StudentSheetRow(n)) == StudentSheetClass(StudentSheetRow(n - 1)))
            continue;
        ++changes;
        lastOfFirstClass = n - 1;
    }
    ASSERT_EQ(changes, 1);
    for (const int sheetKind : {560, 562}) {
        SCOPED_TRACE(sheetKind);
        SheetLayoutRec layout = Fitted(sheetKind);
        for (int i = 0; i < 9; ++i) layout.Kei(i) = 1;
        layout.kei6 = 2;
        RecordingCanvas canvas;
        if (layout.ty == 1)
            DrawSheetEntityRules(ctx, layout, canvas, 20, 10, 2);
        else
            DrawTransposedSheetRules(ctx, layout, canvas, 20, 10, 2);
        std::vector<CanvasRect> dotted;
        for (const auto& op : canvas.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kLine && op.style == LineStyle::kDotted)
                dotted.push_back(op.rect);
        ASSERT_EQ(dotted.size(), 1u);
        const double lineH = g_sheetLineHeight + 1;
        if (layout.ty == 1) {
            EXPECT_EQ(dotted[0].top,
                      static_cast<int>(18 + (lastOfFirstClass * layout.ksu + 2) * lineH));
        } else {
            const double cw = g_sheetCharWidth;
            const int off = layout.ml == 0 ? 0 : static_cast<int>(cw * 0.5 * layout.ml);
            EXPECT_EQ(dotted[0].left,
                      static_cast<int>(10 + off + 2 * (layout.ml + 2) * cw +
                                       lastOfFirstClass * (layout.mm + layout.ml) * cw));
        }
    }
}

// A student whose class is gone keeps its name and shows no cells.
TEST_F(StudentSheetTest, StudentWithoutItsClassShowsOnlyItsName) {
    std::memcpy(g_students[0].classCode, "C999999999", 10);
    SheetLayoutRec layout = Fitted(560);
    RecordingCanvas canvas;
    EXPECT_EQ(DrawSheetCells(ctx, layout, canvas, 40, 10, StudentSheetClass(0), 4, 2, 1, 0, 0), 1);
    ASSERT_EQ(canvas.ops.size(), 1u);
    EXPECT_EQ(Trimmed(canvas.ops[0].text), "青木翔太");
    RecordingCanvas none;
    EXPECT_EQ(DrawSheetCells(ctx, layout, none, 40, 10, 5, 4, 2, 1, 0, g_studentCount), 1);
    SheetLayoutRec one = Fitted(557);
    EXPECT_EQ(DrawPerStudentSheetCells(ctx, 0, 20, 10, one, none, 2, 0), 1);
    EXPECT_EQ(DrawPerStudentSheetCells(ctx, -1, 20, 10, one, none, 2, 0), 1);
    EXPECT_TRUE(none.ops.empty());
}

}  // namespace
}  // namespace kvr
