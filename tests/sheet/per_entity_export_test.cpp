#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/canvas.h"
#include "base/paint_globals.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "sheet/export_lines.h"
#include "sheet/per_entity_export.h"
#include "sheet/per_entity_sheet.h"
#include "sheet/sheet_fit.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

class PerEntityExportTest : public SheetSampleTest {
  protected:
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
    }
    std::string Export(int sheetKind, int kind, int entity, int format, int filing = 0) {
        SheetLayoutRec layout = DefaultSheetLayout(sheetKind, g_daysPerCycle, g_periodsPerDay);
        layout.ml = format == 2 ? 5 : 1;
        return Export(layout, kind, entity, format, filing);
    }
    std::string Export(const SheetLayoutRec& layout, int kind, int entity, int format,
                       int filing = 0) {
        g_filingType = filing;
        g_exportText.clear();
        result_ =
            WritePerEntityTableExport(FileSheetContext(format, false), layout, kind, entity, 2);
        g_filingType = 0;
        return g_exportText;
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    int result_ = -1;
};

// One teacher filed as CSV: the heading with its bracket from the table's
// left edge, the day headings, then a row of ksu lines per period whose
// fields stand where the printed table's cells stand.
TEST_F(PerEntityExportTest, TeacherTableAsCsvLines) {
    const std::string csv = Export(504, 2, 1, 1);
    EXPECT_EQ(result_, 0);
    ExpectGolden("junior_high_one_teacher.csv", csv);
    const std::vector<std::string> lines = Lines(csv);
    ASSERT_EQ(lines.size(), 2u + 2u * static_cast<std::size_t>(g_periodsPerDay));
    EXPECT_EQ(lines[0], "  佐藤一郎(国/1-1/20)");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t commas =
            static_cast<std::size_t>(std::count(lines[i].begin(), lines[i].end(), ','));
        EXPECT_EQ(commas, static_cast<std::size_t>(g_daysPerCycle)) << i;
    }
    // Each cell's field begins one column after its comma, at the cell's
    // place in the printed table: 2 + 2 ml + 4 + day x (ml + mm).
    EXPECT_EQ(lines[2].substr(0, 16), "  １   ,1年1組  ");
    EXPECT_EQ(lines[2].size(), 2u + 5u * 9u + 2u + 4u);
}

// The teacher's bracket takes "/" between its parts in a CSV filing and ","
// in a text filing, which has no commas between fields.
TEST_F(PerEntityExportTest, TeacherHeadingSeparatorsFollowTheFilingType) {
    SheetLayoutRec layout = DefaultSheetLayout(504, g_daysPerCycle, g_periodsPerDay);
    layout.ml = 1;
    layout.mcf = 0x11;
    EXPECT_EQ(Lines(Export(layout, 2, 1, 1, 0))[0], "  佐藤一郎(国/20)");
    const std::string text = Export(layout, 2, 1, 1, 1);
    EXPECT_EQ(Lines(text)[0], "  佐藤一郎(国,20)");
    EXPECT_EQ(text.find(",", text.find('\n')), std::string::npos);
    // A narrow table puts the bracket of a text filing on a line of its own.
    layout.mcf = 29;
    layout.mm = 2;
    layout.ml = 0;
    const std::vector<std::string> narrow = Lines(Export(layout, 2, 1, 1, 1));
    EXPECT_EQ(narrow[0], "  佐藤一郎");
    EXPECT_EQ(narrow[1], "  (国,1-1,20)");
}

// A class in XML: no heading lines; per period one <rowdata> with a <piece>
// per day: title, day, period and one item line per cell line.
TEST_F(PerEntityExportTest, ClassTableAsXmlPieces) {
    SheetLayoutRec layout = DefaultSheetLayout(502, g_daysPerCycle, g_periodsPerDay);
    layout.ml = 5;
    layout.ksu = 2;
    const std::string xml = Export(layout, 1, 1, 2);
    ExpectGolden("junior_high_one_class.xml", xml);
    const std::vector<std::string> lines = Lines(xml);
    ASSERT_EQ(lines.size(),
              static_cast<std::size_t>(g_periodsPerDay * (2 + g_daysPerCycle * (4 + 2 + 1))));
    EXPECT_EQ(lines[0], "<rowdata>");
    const std::vector<std::string> first(lines.begin() + 1, lines.begin() + 8);
    const std::vector<std::string> expected = {"<piece>",
                                               "<title>1年1組  </title>",
                                               "<day>月</day>",
                                               "<period>１</period>",
                                               "<subject>国語    </subject>",
                                               "<teacher>佐藤一郎</teacher>",
                                               "</piece>"};
    EXPECT_EQ(first, expected);
    EXPECT_EQ(lines[1 + 7 * static_cast<std::size_t>(g_daysPerCycle)], "</rowdata>");
}

TEST_F(PerEntityExportTest, EntitiesOutOfRangeWriteNothing) {
    for (const auto& [kind, entity] : std::vector<std::pair<int, int>>{
             {1, 0}, {1, g_classCount + 1}, {2, g_teacherCount + 1}, {3, -1}, {4, 0}, {5, 1}}) {
        EXPECT_EQ(Export(504, kind, entity, 1), "") << kind << " " << entity;
        EXPECT_EQ(result_, 1);
    }
}

// Headings of a printed table stand lower by the page renderer's offset;
// on screen the offset is not used, and the rules never move.
TEST_F(PerEntityExportTest, PrintedHeadingsAreLoweredByThePagesOffset) {
    SheetLayoutRec layout = DefaultSheetLayout(504, g_daysPerCycle, g_periodsPerDay);
    FitSheetLayout(ctx, layout, 1024, 768, 2);
    auto draw = [&](int pat, double offset) {
        layout.pat = pat;
        g_printHeadingOffset = offset;
        RecordingCanvas canvas;
        DrawPerEntitySheetHeadings(ctx, canvas, layout, 20, 10, 2);
        g_printHeadingOffset = 0;
        return canvas;
    };
    const RecordingCanvas screen = draw(22, 0), screenOffset = draw(22, 3);
    const RecordingCanvas paper = draw(122, 0), paperOffset = draw(122, 3);
    EXPECT_EQ(screen.DumpLines(), screenOffset.DumpLines());
    ASSERT_EQ(paper.ops.size(), paperOffset.ops.size());
    int texts = 0;
    for (std::size_t i = 0; i < paper.ops.size(); ++i) {
        const auto& a = paper.ops[i];
        const auto& b = paperOffset.ops[i];
        if (a.kind == RecordingCanvas::Op::Kind::kText) {
            EXPECT_EQ(b.rect.top, a.rect.top + 3) << i;
            ++texts;
        } else {
            EXPECT_EQ(b.rect.top, a.rect.top) << i;
        }
        EXPECT_EQ(b.rect.left, a.rect.left) << i;
    }
    EXPECT_EQ(texts, layout.xx * 2 + layout.yy * 2);
}

}  // namespace
}  // namespace kvr
