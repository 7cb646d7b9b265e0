/*
 * Builds a small school in the program's tables and checks what the sheet code makes of it: cell
 * texts, colours, rules, run lengths, export lines and violation texts. A typical test places
 * pieces or writes grid cells, takes the default layout of a sheet kind, changes the fields it is
 * about, then calls a text function or draws on a RecordingCanvas and searches the recorded
 * operations. Grids, flags and font sizes are globals, so they must be in place before the call
 * under test. The context ctx chooses between window and paper, which decides the line step,
 * tooltips and colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "construction/engine_fixture.h"
#include "construction/placement.h"
#include "construction/violation_reasons.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"
#include "labels/cell_labels.h"
#include "labels/engine_settings.h"
#include "labels/teacher_labels.h"
#include "sheet/cell_runs.h"
#include "sheet/class_cell.h"
#include "sheet/compare_cells.h"
#include "sheet/export_lines.h"
#include "sheet/per_entity_sheet.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_fit.h"
#include "sheet/sheet_geometry.h"
#include "sheet/sheet_rules.h"
#include "sheet/sheet_table.h"
#include "sheet/teacher_room_cell.h"
#include "sheet/template_kinds.h"

namespace kvr {
namespace {

// Three classes of two grades, two teachers, a room; a subject taught by
// teacher 1 in room 1, a two-period one, one without length.
class SheetCellsTest : public EngineTest {
  protected:
    // The base fixture comes first, then the school in layers: classes and teachers, the room,
    // names, subjects, pieces, and Build after them. A subject refers to its name, teacher and
    // room by code and a piece to its subject, so a new row belongs in its own layer.
    void SetUp() override {
        EngineTest::SetUp();
        SetDefaultNames();
        // Expected coordinates rest on these two sizes. A window steps one unit more than the line
        // height, 13 here, and paper steps by the 12 itself.
        g_sheetCharWidth = 6;
        g_sheetLineHeight = 12;
        g_drawForPrinter = g_printPageMode = g_exportFormat = g_prinaltoMode = 0;
        g_printColorMode = 0;
        g_currentScreenType = 0;
        AddSmallSchool();
        AddRoom("R000000001", 3, 3);
        // Makes teacher 1 the homeroom teacher of class 1. The homeroom tests rely on this in both
        // directions: the class on the teacher's sheet and the teacher in the class cell. Ten
        // bytes are the whole code, copied without a terminator.
        std::memcpy(g_teachers[0].homeroomClassCode, "C000000001", 10);
        for (const auto& [code, name, abbreviation] :
             {std::tuple{"C000000001", "１－１", "1-1"}, std::tuple{"C000000002", "１－２", "1-2"},
              std::tuple{"C000000003", "２－１", "2-1"}, std::tuple{"T000000001", "佐藤", "佐"},
              std::tuple{"T000000002", "鈴木", "鈴"}, std::tuple{"R000000001", "理科室", "理"}})
            InsertNameDictEntry(code, name, abbreviation);
        AppendSubjectName("L000000001", "国語", "国", 1, 3);
        AppendSubjectName("L000000002", "理科", "理", 1, 3);
        single_ =
            AddSubject("L000000011", "L000000001", "S999999999", {{"T000000001", "R000000001"}});
        AddSubject("L000000012", "L000000002", "S999999999", {{"T000000002", "R000000001"}}, 2);
        // The last argument is the length in periods. The 0 gives the subject that the run scan
        // has to get past.
        AddSubject("L000000013", "L000000002", "S999999999", {{"T000000002", ""}}, 0);
        p1_ = AddPiece("P000000001", "L000000011", {"C000000001"});
        p2_ = AddPiece("P000000002", "L000000011", {"C000000002"});
        p3_ = AddPiece("P000000003", "L000000011", {"C000000003"});
        shared_ = AddPiece("P000000004", "L000000012", {"C000000001", "C000000002", "C000000003"});
        lengthless_ = AddPiece("P000000005", "L000000013", {"C000000003"});
        Build();
        std::fill_n(g_remainingCounts, g_pieceCount, 0x0A0A);
        // A flag of 0 can hide an entity on a display screen, so the flags from kind 5 up are
        // switched on.
        for (int kind = 5; kind < kRowFlagKinds; ++kind)
            for (int i = 0; i < g_rowFlagLengths[kind]; ++i) g_rowFlagArrays[kind][i] = 1;
        checkAtEnd_ = false;
    }
    void TearDown() override {
        g_printPageMode = g_drawForPrinter = g_prinaltoMode = g_exportFormat = 0;
        g_currentScreenType = 0;
        EngineTest::TearDown();
    }

    // Leading blanks stay, because expected marks such as "   ×" include their indent.
    static std::string Trim(std::string text) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }

    int single_ = 0, p1_ = 0, p2_ = 0, p3_ = 0, shared_ = 0, lengthless_ = 0;
    // Starts out as a window context. Tests that want paper set its target to kPrinter.
    SheetDrawContext ctx;
};

// Pieces p1_ and p2_ have the same teacher, so both fall into one cell of the teacher's sheet. The
// marker replaces the names, the colour comes from the state at the absolute threshold and not
// from the state 0, and the tooltip still describes both pieces, parted by an empty line.
TEST_F(SheetCellsTest, TwoPiecesOfATeacherShowTheMarkerInTheWorseColour) {
    ASSERT_EQ(PutPiece(p1_, 1, 1, 0, 0), 0);
    ASSERT_EQ(PutPiece(p2_, 1, 1, g_absoluteThreshold, 0), 0);
    SheetLayoutRec l = DefaultSheetLayout(504, 5, 6);  // ksu 2: class, room
    const TeacherRoomCellTexts t = ComposeCellTexts(ctx, 1, 1, 1, l, 1, 0);
    EXPECT_EQ(Trim(t.other), " ++++++++");
    EXPECT_EQ(t.colourClass, kCellViolation);
    EXPECT_NE(t.tooltip.find("\r\n\r\n"), std::string::npos);
}

TEST_F(SheetCellsTest, ColourClassesOfStates) {
    // A class begins at its threshold: with 10 and 100, state 9 is normal, 10 and 99 are to be
    // considered and 100 is a violation. Negative states follow no such order: -1 and -90 are
    // plain, but -3 counts as a violation.
    g_considerThreshold = 10;
    g_absoluteThreshold = 100;
    const struct {
        int state, colour;
    } cases[] = {{-1, kCellPlain},      {-90, kCellPlain},   {0, kCellNormal},
                 {9, kCellNormal},      {10, kCellConsider}, {99, kCellConsider},
                 {100, kCellViolation}, {-3, kCellViolation}};
    for (const auto& c : cases) EXPECT_EQ(CellColourClass(c.state), c.colour) << c.state;
    SheetLayoutRec l = DefaultSheetLayout(501, 5, 6);
    EXPECT_EQ(CellTextColour(ctx, kCellPlain, l), kBlack);
    EXPECT_NE(CellTextColour(ctx, kCellViolation, l), kBlack);
    ctx.target = SheetTarget::kPrinter;  // black on paper without colour printing
    EXPECT_EQ(CellTextColour(ctx, kCellViolation, l), kBlack);
}

TEST_F(SheetCellsTest, HomeroomSlotShowsItsLabelAndTheClass) {
    // State -22 marks the homeroom slot. No piece is placed, so the class name has to come from
    // the teacher's homeroom code.
    SetTeacherCellAttr(1, 1, 2, 0, -22);
    SheetLayoutRec l = DefaultSheetLayout(504, 5, 6);
    l.kno1 = 1;
    l.kno2 = 2;
    TeacherRoomCellTexts t = ComposeCellTexts(ctx, 1, 1, 2, l, 1, 0);
    EXPECT_EQ(Trim(t.subject), "Ｈ．Ｒ．");
    EXPECT_EQ(Trim(t.cls), "１－１");
    l.mm = 1;
    t = ComposeCellTexts(ctx, 1, 1, 2, l, 1, 0);
    EXPECT_EQ(Trim(t.subject), "HR");
    RecordingCanvas canvas;
    DrawTeacherRoomSheetCell(ctx, 1, 1, 2, 0, 0, 1, l, canvas, 1, 0, 0);
    ASSERT_FALSE(canvas.ops.empty());
    // With mm 1 a cell is one character wide, so "HR" is drawn a letter at a time and this
    // operation holds the first letter alone.
    EXPECT_EQ(canvas.ops[1].text, "H");
}

TEST_F(SheetCellsTest, TheHomeroomAbbreviationInATeachersBracketIsCutBetweenCharacters) {
    struct Case {
        const char* abbreviation;
        const char* bracket;
    };
    // Three bytes: a two-byte character across the cut leaves a blank.
    const Case cases[] = {
        {"1-1", "(1-1)"},
        {"１－", "(１ )"},
        {"1年1", "(1年)"},
        {"年1", "(年1)"},
    };
    SheetLayoutRec l = DefaultSheetLayout(504, 5, 6);
    l.mcf = 12;
    // 0-based; the dictionary is set by its 1-based entry.
    const int entry = FindNameDictEntry("C000000001", g_nameDictCount);
    ASSERT_GE(entry, 0);
    // "１－" is four bytes, and three of them would include half of the second character, so a blank
    // takes its place. "1年1" is four bytes as well, but its third byte ends a character, so the
    // cut needs no blank.
    for (const Case& c : cases) {
        ASSERT_EQ(SetNameDictEntry(entry + 1, "１－１", c.abbreviation), 0) << c.abbreviation;
        EXPECT_EQ(TeacherHeadingExtras(ctx, l, 1), c.bracket) << c.abbreviation;
    }
}

TEST_F(SheetCellsTest, BlockedSlotsAndOneCharacterMarks) {
    SheetLayoutRec l = DefaultSheetLayout(504, 5, 6);
    // prn decides whether a blocked slot, state -11, is marked: with 0 its texts stay empty, with
    // 2 it shows the cross.
    l.prn = 0;
    SetTeacherCellAttr(1, 2, 1, 0, -11);
    TeacherRoomCellTexts t = ComposeCellTexts(ctx, 1, 2, 1, l, 1, 0);
    EXPECT_EQ(Trim(t.cls + t.other + t.subject), "");
    l.prn = 2;
    t = ComposeCellTexts(ctx, 1, 2, 1, l, 1, 0);
    EXPECT_EQ(Trim(t.other), "   ×");

    // A cell one character wide has no room for names and uses marks: o for a piece in state 0, +
    // for state -5, ? for -10 and X for the blocked slot. The two states in between are written
    // over the slot where p1_ still lies.
    l.mm = 1;
    ASSERT_EQ(PutPiece(p1_, 3, 1, 0, 0), 0);
    EXPECT_EQ(Trim(ComposeCellTexts(ctx, 1, 3, 1, l, 1, 0).subject), "o");
    SetTeacherCellAttr(1, 3, 1, 0, -5);
    EXPECT_EQ(Trim(ComposeCellTexts(ctx, 1, 3, 1, l, 1, 0).subject), "+");
    SetTeacherCellAttr(1, 3, 1, 0, -10);
    EXPECT_EQ(Trim(ComposeCellTexts(ctx, 1, 3, 1, l, 1, 0).subject), "?");
    t = ComposeCellTexts(ctx, 1, 2, 1, l, 1, 0);
    EXPECT_EQ(Trim(t.other), "X");
}

TEST_F(SheetCellsTest, TooltipsOnTheScreenOnly) {
    ASSERT_EQ(PutPiece(p1_, 1, 1, 0, 0), 0);
    SheetLayoutRec l = DefaultSheetLayout(504, 5, 6);
    ctx.screenType = 504;
    RecordingCanvas screen;
    DrawTeacherRoomSheetCell(ctx, 1, 1, 1, 0, 0, 1, l, screen, 1, 0, 0);
    // The tooltip comes after the cell's own drawing, so it is looked for at the end of the
    // operations.
    ASSERT_EQ(screen.ops.back().kind, RecordingCanvas::Op::Kind::kTooltip);
    // rfind with position 0 tests the beginning of the text. What follows the class line is left
    // open.
    EXPECT_EQ(
        screen.ops.back().text.rfind("科目名\t：国語\r\n教室名\t：理科室\r\nクラス名\t：１－１", 0),
        0u);
    ctx.target = SheetTarget::kPrinter;
    RecordingCanvas paper;
    DrawTeacherRoomSheetCell(ctx, 1, 1, 1, 0, 0, 1, l, paper, 1, 0, 0);
    for (const auto& op : paper.ops) EXPECT_NE(op.kind, RecordingCanvas::Op::Kind::kTooltip);
}

// A printed all-rooms sheet gives a room as many rows as its busiest slot
// holds pieces, one piece per row.
TEST_F(SheetCellsTest, PrintedRoomSlotGrowsOneRowPerPiece) {
    // All three pieces belong to the subject taught in room 1, so putting them on the same day and
    // period makes them meet there.
    ASSERT_EQ(PutPiece(p1_, 1, 3, 0, 0), 0);
    ASSERT_EQ(PutPiece(p2_, 1, 3, 0, 0), 0);
    ASSERT_EQ(PutPiece(p3_, 1, 3, 0, 0), 0);
    ASSERT_EQ(GetRoomCellCount(1, 1, 3), 3);
    SheetLayoutRec l = DefaultSheetLayout(505, 5, 6);
    l.kno1 = 2;  // class
    l.ksu = 1;
    FitSheetLayout(ctx, l, 1000, 700, 2);
    l.pat += 100;
    ctx.target = SheetTarget::kPrinter;
    RecordingCanvas canvas;
    DrawSheetTable(ctx, l, canvas, 0, 0, 3, 2);
    std::vector<std::string> classes;
    std::vector<int> rows;
    // Each piece has its own class, so the class names tell the pieces apart, and the collected
    // tops show the order in which they take their rows.
    for (const auto& op : canvas.ops) {
        const std::string text = Trim(op.text);
        if (text == "１－１" || text == "１－２" || text == "２－１") {
            classes.push_back(text);
            rows.push_back(op.rect.top);
        }
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"１－１", "１－２", "２－１"}));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_LT(rows[0], rows[1]);
    EXPECT_LT(rows[1], rows[2]);
}

// Time down the same: the slot's row is as many sub-rows high as the
// pieces in it, one piece on each, the headings below it move down with
// it and every text stays inside the rules.
TEST_F(SheetCellsTest, PrintedTransposedRoomSlotGrowsOneRowPerPiece) {
    ASSERT_EQ(PutPiece(p1_, 1, 3, 0, 0), 0);
    ASSERT_EQ(PutPiece(p2_, 1, 3, 0, 0), 0);
    SheetLayoutRec l = DefaultSheetLayout(505, 5, 6);
    l.ty = 2;
    l.kno1 = 2;  // class
    l.ksu = 1;
    FitSheetLayout(ctx, l, 1000, 700, 2);
    l.pat += 100;
    ctx.target = SheetTarget::kPrinter;
    const SheetGeometry g(ctx, l, 20, 0, 2);
    // Slots count from 0, so slot 2 is period 3. Its two pieces make it two sub-rows high.
    ASSERT_EQ(g.RowStart(3) - g.RowStart(2), 2);
    RecordingCanvas canvas;
    // The table and the rules get copies of their own. A change one call made to its layout could
    // otherwise shift the other, or part both from g, which was built from l.
    SheetLayoutRec table = l;
    DrawSheetTable(ctx, table, canvas, 20, 0, 3, 2);
    SheetLayoutRec rules = l;
    DrawTransposedRoomSheetRules(ctx, rules, canvas, 20, 0, 2);
    std::vector<std::string> classes;
    std::vector<int> rows;
    int bottom = 0;
    for (const auto& op : canvas.ops) {
        if (op.kind == RecordingCanvas::Op::Kind::kLine) {
            bottom = std::max(bottom, op.rect.bottom);
            continue;
        }
        const std::string text = Trim(op.text);
        if (text == "１－１" || text == "１－２") {
            classes.push_back(text);
            rows.push_back(op.rect.top);
        }
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"１－１", "１－２"}));
    ASSERT_EQ(rows.size(), 2u);
    // Both tops are mapped back through CellAt, one unit inside the first column. The second
    // sub-row must still answer period 3; without the growth it would belong to period 4.
    EXPECT_EQ(g.CellAt(g.ColumnX(0) + 1, rows[0])->period, 3);
    EXPECT_EQ(g.CellAt(g.ColumnX(0) + 1, rows[1])->period, 3);
    EXPECT_LT(rows[0], rows[1]);
    // The last slot's heading and cell lie above the bottom rule, in the
    // last row.
    const int last = static_cast<int>(g.Slots().size()) - 1;
    // Texts to the left of the first column are the headings, and the lowest of them belongs to
    // the last slot.
    int lastHeading = 0;
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kText && op.rect.left < g.ColumnX(0))
            lastHeading = std::max(lastHeading, op.rect.top);
    EXPECT_GE(lastHeading, g.RowY(g.RowStart(last)));
    EXPECT_LT(lastHeading, bottom);
    // RowStart(last + 1) is the row just past the last slot, so the closing rule must lie at the
    // end of the grown table.
    EXPECT_EQ(bottom, g.RowY(g.RowStart(last + 1)));
}

TEST_F(SheetCellsTest, ClassLabelsOfJointPiecesStayInTheirCell) {
    SheetLayoutRec l = DefaultSheetLayout(506, 5, 6);
    l.gouc = 1;
    // mm is the room in bytes, which a label may fill but not exceed. From 2 up something has to
    // be shown.
    for (int mm : {1, 2, 3, 8, 20}) {
        l.mm = mm;
        const std::string label = FormatPieceClassLabel(shared_, l);
        EXPECT_LE(static_cast<int>(label.size()), mm) << mm;
        if (mm >= 2) {
            EXPECT_FALSE(label.empty()) << mm;
        }
    }
    // A class name here is 6 bytes, so three names and two slashes fill the 20 exactly.
    l.mm = 20;
    EXPECT_EQ(FormatPieceClassLabel(shared_, l), "１－１/１－２/２－１");
    // gouc 3 shortens the classes after the first to their last character. The first name takes 6
    // bytes and each further class 3 with its comma, so 8 holds one class, 9 holds two and 12
    // holds three.
    l.gouc = 3;
    l.mm = 8;
    EXPECT_EQ(FormatPieceClassLabel(shared_, l), "１－１");
    l.mm = 9;
    EXPECT_EQ(FormatPieceClassLabel(shared_, l), "１－１,２");
    l.mm = 12;
    EXPECT_EQ(FormatPieceClassLabel(shared_, l), "１－１,２,１");
    // mm is still 12, so the single name is due to gouc 2 and not to a lack of room.
    l.gouc = 2;
    EXPECT_EQ(FormatPieceClassLabel(shared_, l), "１－１");
    EXPECT_EQ(SheetDayLetter(6), 'T');  // five-day weeks: day 7 is a Tuesday
    for (int i = 0; i < 40; ++i) EXPECT_NE(SheetDayLetter(i), '\0');
}

TEST_F(SheetCellsTest, ClassCellLabels) {
    SheetLayoutRec l = DefaultSheetLayout(501, 5, 6);
    PieceLabels labels;
    EXPECT_EQ(MakeClassCellLabel(p1_, 0, l, &labels, 1, nullptr), kCellNormal);
    EXPECT_EQ(Trim(labels.subject), "国語");
    EXPECT_EQ(Trim(labels.teacher), "佐藤");
    EXPECT_EQ(Trim(labels.room), "理科室");
    EXPECT_EQ(MakeClassCellLabel(p1_, -1, l, &labels, 1, nullptr), kCellPlain);
    // There is no piece here, so the teacher expected below is the homeroom teacher that SetUp
    // gave class 1.
    EXPECT_EQ(MakeClassCellLabel(0, -22, l, &labels, 1, nullptr), kCellPlain);
    EXPECT_EQ(Trim(labels.subject), "Ｈ．Ｒ．");
    EXPECT_EQ(Trim(labels.teacher), "佐藤");
    EXPECT_EQ(MakeClassCellLabel(0, -11, l, &labels, 1, nullptr), kCellBlocked);
    EXPECT_EQ(Trim(labels.subject), "   ×");
    l.mm = 1;
    EXPECT_EQ(MakeClassCellLabel(p1_, -1, l, &labels, 1, nullptr), kCellPlain);
    EXPECT_EQ(Trim(labels.subject), "*");
    l.mm = 8;
    // 9999 is far past the five pieces of the fixture. Such a number must give asterisks as
    // labels.
    FormatPieceLabels(9999, l, &labels, nullptr);
    EXPECT_EQ(Trim(labels.subject), "   ******");
    EXPECT_EQ(Trim(labels.room), "   ******");
}

TEST_F(SheetCellsTest, RowRulesFollowGradesAndLunch) {
    SheetLayoutRec l = DefaultSheetLayout(501, 5, 6);
    // Classes 1 and 2 are of one grade and class 3 of the next. kei5 styles the line between
    // classes of a grade and kei6 the line between grades, where 2 is dotted and 1 solid.
    l.kei5 = 2;
    l.kei6 = 1;
    FitSheetLayout(ctx, l, 1000, 700, 2);
    RecordingCanvas canvas;
    DrawSheetEntityRules(ctx, l, canvas, 20, 0, 2);
    // Horizontal lines across the whole width below the headings: between
    // the two classes of grade 1 dotted, between the grades solid.
    const double lineH = SheetLineStep(ctx);
    // Answers 2 for a dotted line, 1 for another style and 0 when there is no line at that height,
    // so a missing rule fails the checks as well.
    auto styleAt = [&](int y) {
        for (const auto& op : canvas.ops)
            if (op.rect.top == y && op.rect.bottom == y && op.rect.left == 6)
                return op.style == LineStyle::kDotted ? 2 : 1;
        return 0;
    };
    // The height is the top of 20 less two units, then two heading lines and ksu lines for each
    // class above the rule.
    EXPECT_EQ(styleAt(static_cast<int>(18 + (1 * l.ksu + 2) * lineH)), 2);
    EXPECT_EQ(styleAt(static_cast<int>(18 + (2 * l.ksu + 2) * lineH)), 1);

    SheetLayoutRec one = DefaultSheetLayout(502, 5, 6);
    one.kei4 = 2;
    one.kei8 = 1;
    RecordingCanvas per;
    DrawPerEntitySheetRules(ctx, per, one, 0, 0);
    int dotted = 0;
    for (const auto& op : per.ops)
        if (op.rect.top == op.rect.bottom && op.style == LineStyle::kDotted) {
            ++dotted;
            // Two units above the cells, as the headings draw them.
            EXPECT_EQ(op.rect.top, static_cast<int>(-2 + (1 + 4 * one.ksu) * SheetLineStep(ctx)));
        }
    EXPECT_EQ(dotted, 1);
}

// In the Prinalto mode a piece shared by two classes whose lower cell asks
// for no horizontal line has no segment between them in that column.
TEST_F(SheetCellsTest, PrinaltoStyleOneLeavesTheSharedSegmentOut) {
    ASSERT_EQ(PutPiece(shared_, 1, 1, 0, 0), 0);
    SheetLayoutRec l = DefaultSheetLayout(501, 5, 6);
    FitSheetLayout(ctx, l, 1000, 700, 2);
    ctx.prinalto = true;
    // Counts the lines on the boundary below class 1 that span the whole column of day 1, period
    // 1. A longer line running through the column counts too, so 0 means that the segment is
    // really absent.
    auto segments = [&]() {
        RecordingCanvas canvas;
        DrawEditedSheetRules(ctx, l, canvas, 1, 20, 0, 2);
        const int y = static_cast<int>(18 + (l.ksu + 2) * SheetLineStep(ctx));
        const CanvasRect cell = SheetCellRect(ctx, l, 20, 0, 0, 0);
        int n = 0;
        for (const auto& op : canvas.ops)
            if (op.rect.top == y && op.rect.bottom == y && op.rect.left <= cell.left &&
                op.rect.right >= cell.right)
                ++n;
        return n;
    };
    EXPECT_GT(segments(), 0);
    // GridIndex counts from 1 and the array from 0. The style is set on class 2, the lower cell of
    // the boundary, and the horizontal line is read from bit 4 up: 1 leaves it out, 4 draws it
    // thick.
    g_printEditStyle[GridIndex(2, 1, 1) - 1] = 1 << 4;
    EXPECT_EQ(segments(), 0);
    g_printEditStyle[GridIndex(2, 1, 1) - 1] = 4 << 4;  // thick
    EXPECT_GT(segments(), 0);
}

TEST_F(SheetCellsTest, RunLengthsOfBlocksAndPieces) {
    SheetLayoutRec l = DefaultSheetLayout(502, 5, 6);
    RunSize size;
    EXPECT_EQ(GetPieceRunLength(l, 0, 1, 1, 1, 1, &size), 20 * 3);
    EXPECT_EQ(size.run, 1);
    EXPECT_EQ(size.rows, 1);

    for (int period = 2; period <= 4; ++period) SetClassCell(1, 2, period, 0, -20, 0);
    // Period 3 is the middle of the block from 2 to 4, and asking there gives the whole run of 3.
    // The start is likewise found from the last period.
    GetPieceRunLength(l, 0, 1, 1, 2, 3, &size);
    EXPECT_EQ(size.run, 3);
    EXPECT_EQ(FindRunStartPeriod(l, 1, 1, 2, 4), 2);

    ASSERT_EQ(PutPiece(shared_, 3, 1, 0, 0), 0);
    SheetLayoutRec all = DefaultSheetLayout(501, 5, 6);
    // The shared piece covers two periods in three classes. The width is two cells and the gap
    // between them, 2 * 8 + 2 = 18.
    EXPECT_EQ(GetPieceRunLength(all, shared_, 4, 1, 3, 1, &size), 42 * 11);
    EXPECT_EQ(size.run, 2);
    EXPECT_EQ(size.rows, 3);
    EXPECT_EQ(size.width, 2 * all.mm + all.ml);

    // A piece whose subject has no length still lets the scan go on.
    SetClassCell(3, 4, 1, lengthless_, 0, 0);
    GetPieceRunLength(l, lengthless_, 1, 3, 4, 1, &size);
    EXPECT_EQ(size.run, 0);
    // The piece at period 1 has a run of 0, and a scan that advanced by it would stay there for
    // good. The answer 3 shows that it moves on.
    EXPECT_EQ(FindRunStartPeriod(l, 1, 3, 4, 3), 3);
    // Period 9 lies past the six periods of the layout, so there is no run to start.
    EXPECT_EQ(FindRunStartPeriod(l, 1, 3, 4, 9), -1);
}

TEST_F(SheetCellsTest, EditedBlockSlicesNeverSplitACharacter) {
    SheetLayoutRec l = DefaultSheetLayout(501, 5, 6);  // mm 8, ml 2, ksu 3
    l.ml = 1;
    // The block's text begins at byte 100 of the shared text buffer, and the block covers two
    // periods of one class.
    PrintContentEdit edit{100, 1, 2};
    WritePrintContentEdit(1, edit);
    const int stride = 22 * 2 - 2;
    char* text = g_printContentText + 100;
    // Blanks first, so that what follows the short texts is trimmed away and the third line is
    // empty.
    std::memset(text, ' ', static_cast<std::size_t>(stride * 3));
    std::memcpy(text, "ABCDEFGHIJKLMNOPQRST", 20);
    std::memcpy(text + stride, "a漢字かなカナ", std::strlen("a漢字かなカナ"));
    g_printEditIndex[GridIndex(1, 1, 1) - 1] = 1;
    // The second cell of a block carries a negative reference instead of an entry number. It shows
    // the part of the same lines that lies beyond the first cell.
    g_printEditIndex[GridIndex(1, 1, 2) - 1] = -1;
    std::string lines[3];
    GetCellDisplayLines(ctx, l, 0, 1, 1, 1, 1, lines);
    EXPECT_EQ(lines[0].substr(0, 9), "ABCDEFGHI");  // mm + ml: runs through the gap
    // "a漢字か" is 7 bytes; the 9th would be half of "な": one byte more.
    EXPECT_EQ(Trim(lines[1]), "a漢字かな");
    // The first cell took 8 + 1 bytes, A to I. This one starts at J and shows 8 bytes up to Q, so
    // R, S and T find no room.
    GetCellDisplayLines(ctx, l, 0, 1, 1, 2, -1, lines);
    EXPECT_EQ(Trim(lines[0]), "JKLMNOPQ");  // the last cell: mm bytes from ml + mm
    // From byte 9, the second half of "な": the slice starts after it.
    EXPECT_EQ(Trim(lines[1]), "カナ");

    // A damaged entry or reference shows nothing.
    WritePrintContentEdit(1, PrintContentEdit{399990, 1, 2});
    GetCellDisplayLines(ctx, l, 0, 1, 1, 1, 1, lines);
    EXPECT_EQ(Trim(lines[0]), "");
    g_printEditIndex[GridIndex(1, 1, 1) - 1] = -5;
    GetCellDisplayLines(ctx, l, 0, 1, 1, 2, -1, lines);
    EXPECT_EQ(Trim(lines[0]), "");
    // The edit references are globals, so they are cleared to leave no edited block behind.
    g_printEditIndex[GridIndex(1, 1, 1) - 1] = 0;
    g_printEditIndex[GridIndex(1, 1, 2) - 1] = 0;
}

TEST_F(SheetCellsTest, ViolationReasonsInWords) {
    ASSERT_EQ(PutPiece(p1_, 1, 1, 0, 0), 0);
    ASSERT_EQ(PutPiece(p2_, 1, 1, 0, 0), 0);
    ASSERT_EQ(PutPiece(shared_, 2, 2, 0, 0), 0);
    g_considerThreshold = 10;
    // With the consider threshold at 10, a priority of 50 lets all conditions be listed.
    for (int c = 1; c <= kConditionLimit; ++c) g_conditionPriority[c] = 50;
    // A flag bit stands for the condition numbered one higher: 0x8 is bit 3 and so condition 4,
    // which is why lowering g_conditionPriority[4] further down removes the second reason.
    g_classCellFlags[GridIndex(1, 1, 1) - 1] = 0x1 | 0x8;
    g_classCellFlags[GridIndex(1, 2, 2) - 1] = 0x400;
    std::string text;
    EXPECT_EQ(ListViolationReasons(407, p1_, 1, 1, &text), 2);
    EXPECT_EQ(text,
              "同曜日、同時間に先生が重複しています。（１－１/１－２）\r\n"
              "先生情報で設定した１日の連続数を超えています。");
    g_conditionPriority[4] = 5;  // below the consider threshold: no longer listed
    // For 501 the list gets a heading and a tab before the reason, while 407 gives the bare
    // sentences.
    EXPECT_EQ(ListViolationReasons(501, p1_, 1, 1, &text), 1);
    EXPECT_EQ(text, "\r\n違反理由：\r\n\t同曜日、同時間に先生が重複しています。（１－１/１－２）");
    EXPECT_EQ(ListViolationReasons(407, shared_, 2, 2, &text), 1);
    EXPECT_EQ(text, "連続授業が2,3時間目をはさんでいます。");
    // -1 means that the piece does not lie in this slot and 0 that it does, without a reason to
    // list. p2_ shares the teacher clash, but the answer follows the flags of its own class cell,
    // and those were not set.
    EXPECT_EQ(ListViolationReasons(407, p3_, 1, 1, &text), -1);
    EXPECT_EQ(ListViolationReasons(407, p2_, 1, 1, &text), 0);
}

// A printed one-room table gives a period as many row slots as pieces meet
// in the room then; its rules and headings follow the grown rows.
TEST_F(SheetCellsTest, PrintedRoomTableGrowsItsPeriodRows) {
    ASSERT_EQ(PutPiece(p1_, 1, 3, 0, 0), 0);
    ASSERT_EQ(PutPiece(p2_, 1, 3, 0, 0), 0);
    SheetLayoutRec l = DefaultSheetLayout(506, 5, 6);
    l.kno1 = 2;
    l.ksu = 1;
    l.pat += 100;
    ctx.target = SheetTarget::kPrinter;
    RecordingCanvas canvas;
    DrawPerRoomSheetHeadings(ctx, canvas, l, 0, 0, 1, 2);
    DrawPerTeacherRoomSheetCells(ctx, 1, 0, 0, 2, l, canvas, 2, 0);
    std::vector<int> classRows, periodRows;
    for (const auto& op : canvas.ops) {
        const std::string text = Trim(op.text);
        if (text == "１－１" || text == "１－２") classRows.push_back(op.rect.top);
        if (text == "４") periodRows.push_back(op.rect.top);
    }
    const int lineH = static_cast<int>(SheetLineStep(ctx));
    ASSERT_EQ(classRows.size(), 2u);
    EXPECT_EQ(classRows[1] - classRows[0], lineH);
    ASSERT_EQ(periodRows.size(), 1u);
    EXPECT_EQ(periodRows[0], classRows[0] + 2 * lineH);  // period 4 after the two slots of 3
    int bottom = 0;
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kLine) bottom = std::max(bottom, op.rect.bottom);
    // One heading line and seven rows, because period 3 counts twice among the six periods. With
    // 12 units a line on paper this is -2 + 8 * 12, so 94.
    EXPECT_EQ(bottom, static_cast<int>(-2 + (1 + 7) * SheetLineStep(ctx)));
}

TEST_F(SheetCellsTest, ComparedCellsShowBothLabelsWhereTheyDiffer) {
    ASSERT_EQ(PutPiece(p1_, 1, 1, 0, 0), 0);
    ASSERT_EQ(PutPiece(p1_, 1, 2, 0, 0), 0);
    // The compared grid starts out equal, and removing period 2 from it leaves one difference.
    // Period 1 holds the same piece in both grids and must draw nothing.
    std::copy_n(g_classGrid, g_cellsPerCycle * g_maxClasses, g_compareClassGrid);
    g_compareClassGrid[GridIndex(1, 1, 2) - 1] = 0;
    SheetLayoutRec l = DefaultSheetLayout(502, 5, 6);  // ksu 3
    l.kno1 = 1;                                        // the teacher
    RecordingCanvas canvas;
    // Without a loaded comparison nothing may be drawn, even though the grids differ.
    g_compareLoaded = 0;
    DrawPerClassCompareCells(ctx, 1, 0, 0, l, canvas, 2);
    EXPECT_TRUE(canvas.ops.empty());
    g_compareLoaded = 1;
    DrawPerClassCompareCells(ctx, 1, 0, 0, l, canvas, 2);
    g_compareLoaded = 0;
    std::vector<std::string> texts;
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kText) {
            texts.push_back(Trim(op.text));
            EXPECT_EQ(op.colour, MakeColour(0, 0, 255));
        }
    // The three lines of the differing cell are the current teacher, the arrow and the compared
    // label, which is empty because its piece was removed.
    EXPECT_EQ(texts, (std::vector<std::string>{"佐藤", "   ↓", ""}));
}

TEST_F(SheetCellsTest, PieceListLines) {
    SheetLayoutRec l = DefaultSheetLayout(501, 5, 6);
    PieceLabels labels;
    ComposePieceListTexts(shared_, 1, l, &labels);
    EXPECT_EQ(Trim(labels.subject), "理科");
    EXPECT_EQ(Trim(labels.cls), "１－１");
    EXPECT_EQ(Trim(labels.teacher), "鈴木");
    ComposePieceListTexts(shared_, 3, l, &labels);
    EXPECT_EQ(Trim(labels.subject), "");
    EXPECT_EQ(Trim(labels.cls), "２－１");
    EXPECT_EQ(Trim(labels.teacher), "   ******");
    // flgc 1 switches the class from its name to its abbreviation.
    l.flgc = 1;
    ComposePieceListTexts(shared_, 2, l, &labels);
    EXPECT_EQ(Trim(labels.cls), "1-2");
}

// A printed all-rooms sheet: the line under a room lies below all its rows.
TEST_F(SheetCellsTest, PrintedRoomRulesFollowTheGrownRows) {
    ASSERT_EQ(PutPiece(p1_, 1, 3, 0, 0), 0);
    ASSERT_EQ(PutPiece(p2_, 1, 3, 0, 0), 0);
    ASSERT_EQ(PutPiece(p3_, 1, 3, 0, 0), 0);
    SheetLayoutRec l = DefaultSheetLayout(505, 5, 6);
    FitSheetLayout(ctx, l, 1000, 700, 2);
    l.pat += 100;
    ctx.target = SheetTarget::kPrinter;
    RecordingCanvas canvas;
    DrawRoomSheetRules(ctx, l, canvas, 20, 0, 2);
    int bottom = 0;
    for (const auto& op : canvas.ops) bottom = std::max(bottom, op.rect.bottom);
    // Below two heading lines the room takes three rows of ksu lines. A rule that ignored the
    // growth would end at 18 plus ksu + 2 line steps.
    EXPECT_EQ(bottom, static_cast<int>(18 + (l.ksu * 3 + 2) * SheetLineStep(ctx)));
}

TEST_F(SheetCellsTest, PerEntityDayHeadingsInTheExportLine) {
    SheetLayoutRec l = DefaultSheetLayout(502, 5, 6);  // mm 8, ml 1
    g_filingType = 0;
    ClearExportLines();
    WriteExportDayHeadings(l, 0);
    // Two blanks stand before the first comma, and each day name is centred in the mm of 8: three
    // blanks, two bytes of text, three blanks.
    EXPECT_EQ(g_exportLines[0].substr(0, 24), "  ,   月   ,   火   ,   ");
    l.mm = 1;
    // sx 3 skips the first three days, so the letters begin with Thursday and Friday and wrap
    // round to Monday.
    l.sx = 3;
    ClearExportLines();
    WriteExportDayHeadings(l, 0);
    EXPECT_EQ(g_exportLines[0].substr(0, 13), "   T F M T W ");
}

// The second week of a two-week cycle shows the days after the first week.
TEST_F(SheetCellsTest, SecondWeekShowsItsOwnDays) {
    Reallocate(2, 10, 6);
    // The names are set again after the cycle has grown to ten days, so that the days of the
    // second week have theirs when the heading is drawn.
    SetDefaultNames();
    EXPECT_EQ(SlotDay(0, 1), g_firstWeekDays + 1);
    // The argument picks the week: 0 is the first, 1 the second and 2 both together, which is the
    // whole cycle.
    EXPECT_EQ(SheetWeekDays(1), 5);
    EXPECT_EQ(SheetWeekDays(0), g_firstWeekDays);
    EXPECT_EQ(SheetWeekDays(2), g_daysPerCycle);
    RecordingCanvas canvas;
    SheetLayoutRec l = DefaultSheetLayout(501, 5, 6);
    // The second day after the first week is a Tuesday again, which the heading text confirms.
    DrawSheetColumnHeading(ctx, l, canvas, 0, 0, g_firstWeekDays + 2, 1, 7, 1, 0, 1);
    ASSERT_EQ(canvas.ops.size(), 2u);
    EXPECT_EQ(canvas.ops[1].text, "火");
}

}  // namespace
}  // namespace kvr
