// Print-content edits on the junior-high sample: the editor's marks, the
// store's limits, and the sheet-change records written and read back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app_rules/screen_entry.h"
#include "base/host.h"
#include "construction/piece_shape.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "layout/print_content_editor.h"
#include "sheet/print_content_store.h"
#include "sheet/sheet_change_records.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

// A class cell and the piece in it. A piece of 0 means the search found nothing, which is why
// tests assert on it before using the other fields.
struct Slot {
    int entity = 0, day = 0, period = 0, piece = 0;
};

class PrintContentEdits : public SheetSampleTest {
  protected:
    // The sample has to be loaded before ClearAll, which takes its row and cell counts from the
    // loaded tables. The change flags are zeroed last so that a test sees only the flags its own
    // edits raise.
    void SetUp() override {
        SheetSampleTest::SetUp();
        LoadSample("junior-high");
        ClearAll();
        for (int& flag : g_sheetChanged) flag = 0;
        g_prinaltoMode = 1;
        layout_ = DefaultSheetLayout(510, 5, 6);
    }
    void TearDown() override {
        ClearAll();
        for (int& flag : g_sheetChanged) flag = 0;
        // The error_code overload reports a failed removal instead of throwing, so a leftover
        // folder cannot fail a test that has already passed.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        SheetSampleTest::TearDown();
    }
    // Read afresh on each call because a test may reallocate the set to another cycle length; a
    // stored count would then clear or compare too few cells.
    static int Cells() { return g_daysPerCycle * g_periodsPerDay; }
    // Empties the store and both mark arrays together, since marks refer to store entries by
    // number and would point at nothing otherwise. Class, teacher and room sheets share the
    // arrays, so the largest of the three row counts is cleared.
    void ClearAll() {
        PrintContentStore::Clear();
        const int rows = std::max({g_maxClasses, g_maxTeachers, g_maxRooms});
        std::fill(g_printEditIndex, g_printEditIndex + rows * Cells(), 0);
        std::fill(g_printEditStyle, g_printEditStyle + rows * Cells(), 0);
    }
    // A positive mark is the entry number and stands on the first cell of a run; a following cell
    // holds minus its distance from that start, and 0 means unedited. GridIndex counts from 1,
    // hence the - 1.
    static int Mark(int e, int d, int p) { return g_printEditIndex[GridIndex(e, d, p) - 1]; }
    static int Style(int e, int d, int p) { return g_printEditStyle[GridIndex(e, d, p) - 1]; }
    // The first run start of a class grid whose piece answers want.
    template <typename Want>
    static Slot FindClassSlot(Want want) {
        for (int c = 1; c <= g_classCount; ++c)
            for (int d = 1; d <= g_daysPerCycle; ++d)
                for (int p = 1; p <= g_periodsPerDay; ++p) {
                    const int piece = GetClassCellPiece(c, d, p);
                    // A cell starts a run when the period before it holds a different piece. The p
                    // == 1 test comes first so that period 0 is never looked up.
                    if (piece > 0 && want(piece) &&
                        (p == 1 || GetClassCellPiece(c, d, p - 1) != piece))
                        return {c, d, p, piece};
                }
        return {};
    }
    // Every class cell whose mark is not 0.
    static std::vector<std::vector<int>> MarkedClassCells() {
        // Run followers with negative marks are included. The fixed order of class, day and period
        // lets two results be compared directly, as the round-trip test does before and after a
        // read.
        std::vector<std::vector<int>> cells;
        for (int c = 1; c <= g_classCount; ++c)
            for (int d = 1; d <= g_daysPerCycle; ++d)
                for (int p = 1; p <= g_periodsPerDay; ++p)
                    if (Mark(c, d, p) != 0) cells.push_back({c, d, p, Mark(c, d, p)});
        return cells;
    }
    std::string ReadFile(const std::string& path) {
        // Binary mode keeps the \r\n line ends as they are, which the byte-for-byte file
        // comparisons need.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string SheetPath(int n) const { return folder_ + "T.SP" + std::to_string(n); }
    std::string SheetFile(int n) { return ReadFile(SheetPath(n)); }
    std::string MakeFolder() {
        // The test name in the path keeps tests from reading each other's files. The closing slash
        // is required, because SheetPath appends the file name by plain concatenation.
        folder_ = (std::filesystem::temp_directory_path() /
                   ("kvr_spu_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string() +
                  "/";
        std::filesystem::create_directories(folder_);
        return folder_;
    }

    SheetLayoutRec layout_{};
    std::string folder_;
};

// Follows one edit through its life: opened on a new cell, registered, reopened from the second
// period of its run, then reset.
TEST_F(PrintContentEdits, SingleEditOfATwoPeriodPieceMarksItsRunAndReopensFromPeriodTwo) {
    const Slot s = FindClassSlot([](int piece) { return PieceLength(piece) == 2; });
    ASSERT_GT(s.piece, 0) << "the sample has a two-period piece";
    SheetLayoutRec one = DefaultSheetLayout(516, 5, 6);
    PrintContentEditor editor;
    ASSERT_EQ(editor.Open(one, 1, s.entity, s.day, s.period), 0);
    EXPECT_TRUE(editor.IsNew());
    EXPECT_EQ(editor.ChangeText(), "変更：新規");
    EXPECT_EQ(editor.Rows(), 2);
    EXPECT_EQ(editor.Columns(), 1);
    // Each period takes three text lines and one border line stands between periods: 2 * 3 + 1 =
    // 7.
    ASSERT_EQ(editor.Lines().size(), 7u);
    EXPECT_EQ(editor.LineWidth(), 20);
    editor.StoreLine(0, 0, "数学特別");
    editor.SetBorderStyle(true, 0, 6, false);  // 二重線
    ASSERT_EQ(editor.Register(), 0);
    EXPECT_EQ(Mark(s.entity, s.day, s.period), 1);
    EXPECT_EQ(Mark(s.entity, s.day, s.period + 1), -1);
    // The border between two periods is kept with the later cell, in the bits above the low four.
    // Choice 6 is stored as 5, one less than the number passed in, and BorderStyle returns the
    // stored value.
    EXPECT_EQ(Style(s.entity, s.day, s.period + 1) >> 4, 5);
    EXPECT_EQ(MarkedClassCells().size(), 2u);
    EXPECT_EQ(g_sheetChanged[2], 1);
    EXPECT_EQ(PrintContentStore::Entry(1).letter, 'C');

    PrintContentEditor again;
    // Opening on the run's second cell has to lead back to its start through the negative mark;
    // otherwise a second entry would be made for the same lesson.
    ASSERT_EQ(again.Open(one, 1, s.entity, s.day, s.period + 1), 0);
    EXPECT_EQ(again.EntryNumber(), 1);
    EXPECT_EQ(again.Period(), s.period);
    EXPECT_EQ(again.ChangeText(), "変更：単独");
    EXPECT_EQ(again.Lines()[0].substr(0, 8), "数学特別");
    EXPECT_EQ(again.BorderStyle(true, 0), 5);

    // 解除: removed, no marks, still counted.
    again.Reset();
    // The entry keeps its place with the letter X, so the numbers of other entries, which the
    // marks rely on, do not shift.
    EXPECT_EQ(PrintContentStore::Entry(1).letter, 'X');
    EXPECT_TRUE(MarkedClassCells().empty());
    EXPECT_EQ(PrintContentStore::Count(), 1);
}

// Widens an edit from one slot to a piece and then to a subject, and checks the marks over the
// whole class grid each time, so a mark too many fails just like a missing one.
TEST_F(PrintContentEdits, WholeSubjectAndWholePieceEditsOnTheAllClassesSheet) {
    const Slot s = FindClassSlot([](int piece) { return g_pieces[piece - 1].classRows >= 2; });
    ASSERT_GT(s.piece, 0) << "the sample has a piece of two classes";
    PrintContentEditor editor;
    ASSERT_EQ(editor.Open(layout_, 4, s.entity, s.day, s.period), 0);
    EXPECT_TRUE(editor.Offers(3));
    ASSERT_TRUE(editor.SetChangeKind(2));
    ASSERT_EQ(editor.Register(), 0);
    EXPECT_EQ(g_sheetChanged[1], 1);
    // Every class of the piece carries the entry at every run start.
    int rows = 0;
    for (int c = 1; c <= g_classCount; ++c)
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p) {
                const bool holds = GetClassCellPiece(c, d, p) == s.piece;
                EXPECT_EQ(Mark(c, d, p) != 0, holds) << c << " " << d << " " << p;
                // At the edited slot itself each class of the piece must hold the positive entry
                // number, not a follower's negative mark. Counting these rows and comparing with
                // classRows shows that no class was left out.
                if (holds && d == s.day && p == s.period) {
                    EXPECT_EQ(Mark(c, d, p), 1);
                    ++rows;
                }
            }
    EXPECT_EQ(rows, g_pieces[s.piece - 1].classRows);

    // A whole-subject edit marks every slot, in every class, of the code.
    ClearAll();
    const Slot t = FindClassSlot([](int) { return true; });
    PrintContentEditor subject;
    ASSERT_EQ(subject.Open(layout_, 4, t.entity, t.day, t.period), 0);
    ASSERT_TRUE(subject.SetChangeKind(3));
    ASSERT_EQ(subject.Register(), 0);
    EXPECT_EQ(PrintContentStore::Entry(1).letter, 'A');
    // The code is a fixed field of 10 bytes, so the length is given instead of relying on a
    // terminator.
    const std::string code(g_pieces[t.piece - 1].subjectCode, 10);
    int marked = 0;
    for (int c = 1; c <= g_classCount; ++c)
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p) {
                const int piece = GetClassCellPiece(c, d, p);
                const bool same =
                    piece > 0 && std::string(g_pieces[piece - 1].subjectCode, 10) == code;
                EXPECT_EQ(Mark(c, d, p) != 0, same) << c << " " << d << " " << p;
                marked += same;
            }
    // Guards against an empty proof: with a subject taught in a single slot, the loop above would
    // pass even if the edit reached no further than the cell it was opened on.
    EXPECT_GT(marked, 1);
    // A subject edit is not narrowed again.
    PrintContentEditor reopened;
    ASSERT_EQ(reopened.Open(layout_, 4, t.entity, t.day, t.period), 0);
    EXPECT_EQ(reopened.ChangeText(), "変更：科目単位");
    EXPECT_FALSE(reopened.Offers(1));
    EXPECT_FALSE(reopened.Offers(2));
    EXPECT_TRUE(reopened.Offers(3));
    reopened.Reset();
    EXPECT_TRUE(MarkedClassCells().empty());
    // The edits above raised this flag. It must be lowered here, or the last check could not tell
    // whether the edit on sheet 7 had also touched sheet 1.
    g_sheetChanged[1] = 0;
    PrintContentEditor across;
    ASSERT_EQ(across.Open(DefaultSheetLayout(511, 5, 6), 7, t.entity, t.day, t.period), 0);
    ASSERT_EQ(across.Register(), 0);
    EXPECT_EQ(g_sheetChanged[7], 1);
    EXPECT_EQ(g_sheetChanged[1], 0);
}

// Feeds over-long text in by typing, by pasting and straight into the store, and checks that
// neighbouring lines and the byte after the block stay untouched.
TEST_F(PrintContentEdits, TypedAndCopiedTextStaysInItsLine) {
    const Slot s = FindClassSlot([](int piece) { return PieceLength(piece) == 2; });
    ASSERT_GT(s.piece, 0);
    PrintContentEditor editor;
    ASSERT_EQ(editor.Open(DefaultSheetLayout(516, 5, 6), 1, s.entity, s.day, s.period), 0);
    const std::string second = editor.Lines()[1];
    // 100 typed bytes into a line of 20: cut between characters.
    std::string typed = "A";
    while (typed.size() < 100) typed += "漢";
    editor.StoreLine(0, 0, typed);
    // One byte for A and nine characters of two bytes make 19. A tenth would end at 21, past the
    // width of 20, so a blank fills the last byte.
    EXPECT_EQ(editor.Lines()[0], "A漢漢漢漢漢漢漢漢漢 ");
    EXPECT_EQ(editor.Lines()[1], second);
    editor.SetCopySource(std::string(30, 'x') + "字字字字字字");  // 42 bytes
    // The copy source holds 40 bytes: 30 + 5 * 2 fits exactly and the sixth character is dropped.
    EXPECT_EQ(editor.CopySource(), std::string(30, 'x') + "字字字字字");
    editor.PasteCopySource(6, 5);
    // Pasting at position 5 leaves 15 of the line's 20 bytes, so the rest of the 40-byte source is
    // cut off.
    EXPECT_EQ(editor.Lines()[6], "     " + std::string(15, 'x'));
    EXPECT_EQ(CopyDestinationPrompt(editor.CopySource()),
              "複写先を指定してください［" + editor.CopySource() + "］");
    // A short source is padded to the full 40 bytes. The opening text takes 13 characters of two
    // bytes, 26 in all, and the closing bracket 2.
    EXPECT_EQ(CopyDestinationPrompt("ab").size(), 26u + 40 + 2);
    ASSERT_EQ(editor.Register(), 0);
    // The store holds exactly the block, nothing past it.
    EXPECT_EQ(PrintContentStore::TextUsed(), 7 * 20);
    EXPECT_EQ(PrintContentStore::Line(1, 0), "A漢漢漢漢漢漢漢漢漢 ");
    PrintContentStore::SetLine(1, 6, typed);
    EXPECT_EQ(PrintContentStore::Line(1, 6), "A漢漢漢漢漢漢漢漢漢 ");
    EXPECT_EQ(g_printContentText[140], '\0');
}

TEST_F(PrintContentEdits, TheEditorAreaFindsItsLinesAndBorderMarkers) {
    const Slot s = FindClassSlot([](int piece) { return g_pieces[piece - 1].classRows >= 2; });
    PrintContentEditor editor;
    ASSERT_EQ(editor.Open(layout_, 4, s.entity, s.day, s.period), 0);
    ASSERT_GE(editor.Rows(), 2);
    // Room for 3 lines and 30 characters: the rest is scrolled to.
    const int width = 2 * PrintEditorArea::kLeft + 30 * PrintEditorArea::kCharWidth;
    const int height = PrintEditorArea::kTop + 42 + 3 * PrintEditorArea::kLineHeight;
    PrintEditorArea area = MakePrintEditorArea(width, height, editor, 0, 0);
    EXPECT_EQ(area.shownLines, 3);
    EXPECT_EQ(area.shownChars, std::min(30, editor.LineWidth()));
    EXPECT_EQ(area.LineAt(PrintEditorArea::kLeft, PrintEditorArea::kTop + 2 * 13 + 1), 2);
    EXPECT_EQ(area.LineAt(PrintEditorArea::kLeft - 1, PrintEditorArea::kTop), -1);
    // The border between the block's first two rows stands at line 3.
    EXPECT_EQ(area.Marker(true, 0).right, 0);
    area = MakePrintEditorArea(width, height, editor, 1, 0);
    const CanvasRect marker = area.Marker(true, 0);
    bool horizontal = false;
    // The hit test must agree with the drawing: a point just inside the marker's rectangle gives
    // back border 0, and the out parameter tells a border between rows from one between columns.
    EXPECT_EQ(area.MarkerAt(marker.left + 1, marker.top + 1, editor.Rows(), editor.Columns(),
                            &horizontal),
              0);
    EXPECT_TRUE(horizontal);
    // Scrolled past it, the marker is gone; positions stay within range.
    area = MakePrintEditorArea(width, height, editor, 4, 1000);
    EXPECT_EQ(area.firstLine, 4);
    // The requested 1000 is pulled back to the last position that still fills the shown width, so
    // scrolling cannot run past the end of the line.
    EXPECT_EQ(area.firstChar, editor.LineWidth() - area.shownChars);
    EXPECT_EQ(area.Marker(true, 0).right, 0);
    // LineAt answers with the line of the block, not the row on screen: the topmost visible line
    // is now 4.
    EXPECT_EQ(area.LineAt(PrintEditorArea::kLeft, PrintEditorArea::kTop), 4);
}

TEST_F(PrintContentEdits, TabGoesToTheNextShownLineAndFromTheLastBackToTheFirst) {
    const Slot s = FindClassSlot([](int piece) { return g_pieces[piece - 1].classRows >= 2; });
    PrintContentEditor editor;
    ASSERT_EQ(editor.Open(layout_, 4, s.entity, s.day, s.period), 0);
    ASSERT_GE(editor.Lines().size(), 7u);
    const int width = 2 * PrintEditorArea::kLeft + 30 * PrintEditorArea::kCharWidth;
    const int height = PrintEditorArea::kTop + 42 + 3 * PrintEditorArea::kLineHeight;
    // {first shown line, stored line, line opened next}
    const int cases[][3] = {{0, 0, 1}, {0, 1, 2}, {0, 2, 0}, {4, 4, 5}, {4, 6, 4}, {4, 1, 4}};
    for (const auto& c : cases) {
        const PrintEditorArea area = MakePrintEditorArea(width, height, editor, c[0], 0);
        EXPECT_EQ(area.NextLine(c[1]), c[2]) << c[0] << " " << c[1];
    }
    // A height of only kTop leaves no room for a line, so there is none to open next.
    EXPECT_EQ(MakePrintEditorArea(width, PrintEditorArea::kTop, editor, 0, 0).NextLine(0), -1);
}

TEST_F(PrintContentEdits, AtTheLimitANewEditIsRefusedAndAnOldOneStillChanges) {
    const Slot s = FindClassSlot([](int piece) { return PieceLength(piece) == 2; });
    const Slot other = FindClassSlot([&](int piece) { return piece != s.piece; });
    SheetLayoutRec one = DefaultSheetLayout(516, 5, 6);
    PrintContentEditor first;
    ASSERT_EQ(first.Open(one, 1, s.entity, s.day, s.period), 0);
    ASSERT_EQ(first.Register(), 0);
    // The count is set by hand instead of registering that many edits. Only entry 1 is real, which
    // is enough because the refusal depends on the count.
    g_printContentEditCount = kMaxPrintContentEdits;
    PrintContentEditor refused;
    // A cell without an entry would need a new one, so Open already fails. Register must fail as
    // well and leave count and marks alone, in case a caller goes on after the refusal.
    EXPECT_EQ(refused.Open(one, 1, other.entity, other.day, other.period), -1);
    EXPECT_TRUE(refused.Limited());
    EXPECT_EQ(refused.Register(), -1);
    EXPECT_EQ(PrintContentStore::Count(), kMaxPrintContentEdits);
    EXPECT_EQ(Mark(other.entity, other.day, other.period), 0);
    PrintContentEditor old;
    // This cell already has entry 1, so changing it needs no new entry and the full count does not
    // matter.
    ASSERT_EQ(old.Open(one, 1, s.entity, s.day, s.period), 0);
    old.StoreLine(0, 0, "changed");
    ASSERT_EQ(old.Register(), 0);
    EXPECT_EQ(PrintContentStore::Line(1, 0).substr(0, 7), "changed");
    // The text buffer's own limit.
    g_printContentEditCount = 1;
    g_printContentTextUsed = kPrintContentTextBytes - 140;
    // Exactly 140 bytes are left and 140 are still refused: one byte of the buffer has to remain
    // free.
    EXPECT_FALSE(PrintContentStore::HasRoomFor(140));
    EXPECT_TRUE(PrintContentStore::HasRoomFor(139));
}

TEST_F(PrintContentEdits, RecordsHoldOneStyleDigitOrOneTextLine) {
    const Slot s = FindClassSlot([](int piece) { return PieceLength(piece) == 2; });
    PrintContentEditor editor;
    ASSERT_EQ(editor.Open(DefaultSheetLayout(516, 5, 6), 1, s.entity, s.day, s.period), 0);
    editor.SetBorderStyle(true, 0, 6, false);
    ASSERT_EQ(editor.Register(), 0);
    const std::string record = FormatSheetChangeRecord(1, 2);
    // The record is 7, the edit's letter, the 10-byte class code, one digit each for day and
    // period, then one stored style digit per border. Two periods have a single border, hence one
    // 5 at the end.
    EXPECT_EQ(record, "7C" + std::string(g_classes[s.entity - 1].code, 10) +
                          static_cast<char>('0' + s.day) + static_cast<char>('0' + s.period) + "5");
    const std::vector<std::string> text = SheetChangeTextLines(1);
    ASSERT_EQ(text.size(), 1u);
    // The whole block goes out as a single line: the star, then 7 lines of 20 bytes without
    // separators.
    EXPECT_EQ(text[0].size(), 1u + 7 * 20);
    EXPECT_EQ(text[0][0], '*');
    // A block of 3 rows by 2 columns: one line of 11 x 42.
    PrintContentStore::Clear();
    PrintContentEdit wide;
    wide.rows = 3;
    wide.columns = 2;
    wide.letter = 'C';
    ASSERT_EQ(PrintContentStore::Add(2, wide, {}), 1);
    const std::vector<std::string> wideText = SheetChangeTextLines(1);
    ASSERT_EQ(wideText.size(), 1u);
    // Three rows give 3 * 3 + 2 = 11 lines and two columns 2 * 20 + 2 = 42 bytes, so 462 follow
    // the star.
    EXPECT_EQ(wideText[0].size(), 1u + 462);
}

// Writes, reads and writes again for one slot edit, one piece edit and one subject edit, each on a
// different sheet, comparing marks, styles, text and finally the file's bytes.
TEST_F(PrintContentEdits, SheetFilesReadBackToTheSameMarksAndTextsAndBytes) {
    MakeFolder();
    g_timetableName = "TEMP9999";
    ASSERT_EQ(WriteSheetChangeHead(folder_, "T"), 0);
    const Slot two = FindClassSlot([](int piece) { return PieceLength(piece) == 2; });
    const Slot shared = FindClassSlot([](int piece) { return g_pieces[piece - 1].classRows >= 2; });
    ASSERT_GT(two.piece, 0);
    ASSERT_GT(shared.piece, 0);
    struct Case {
        int n, gridKind, changeKind, layoutKind;
        Slot slot;
        const char* text;
    };
    const Case cases[] = {
        {2, 1, 1, 516, two, "単独の修正"},
        {1, 4, 2, 510, shared, "コマ単位"},
        {7, 7, 3, 511, two, "科目単位の修正"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ClearAll();
        PrintContentEditor editor;
        ASSERT_EQ(editor.Open(DefaultSheetLayout(c.layoutKind, 5, 6), c.gridKind, c.slot.entity,
                              c.slot.day, c.slot.period),
                  0);
        ASSERT_TRUE(editor.SetChangeKind(c.changeKind));
        editor.StoreLine(1, 2, c.text);
        // Styles run from 3 to 6 in turn, so neighbouring borders differ and a reader that mixed
        // up their order would be noticed.
        for (int b = 0; b < editor.BorderCount(true); ++b)
            editor.SetBorderStyle(true, b, 3 + b % 4, false);
        for (int b = 0; b < editor.BorderCount(false); ++b)
            editor.SetBorderStyle(false, b, 4, false);
        ASSERT_EQ(editor.Register(), 0);
        // A removed edit is not written.
        PrintContentStore::Add(c.n, PrintContentEdit{0, 1, 1, 1, 'X', 1, 1}, {});
        // Marks and styles are copied before the store is emptied, as they are what the read must
        // restore.
        const std::vector<std::vector<int>> marks = MarkedClassCells();
        std::vector<int> styles(g_printEditStyle, g_printEditStyle + g_classCount * Cells());
        ASSERT_EQ(WriteSheetChangeFile(folder_, "T", c.n), 0);
        const std::string first = SheetFile(c.n);

        ClearAll();
        ASSERT_EQ(ReadSheetChangeFile(folder_, "T", c.n), 0);
        // Only the real edit comes back; a count of 2 would mean the removed entry had been
        // written.
        EXPECT_EQ(PrintContentStore::Count(), 1);
        EXPECT_EQ(MarkedClassCells(), marks);
        EXPECT_EQ(std::vector<int>(g_printEditStyle, g_printEditStyle + g_classCount * Cells()),
                  styles);
        EXPECT_NE(PrintContentStore::Line(1, 1).find(c.text), std::string::npos);
        ASSERT_EQ(WriteSheetChangeFile(folder_, "T", c.n), 0);
        const std::string second = SheetFile(c.n);
        ClearAll();
        ASSERT_EQ(ReadSheetChangeFile(folder_, "T", c.n), 0);
        ASSERT_EQ(WriteSheetChangeFile(folder_, "T", c.n), 0);
        // From the second writing on, the bytes must no longer change. For a single-slot edit even
        // the first file has to match; piece and subject edits are held only to the later two.
        EXPECT_EQ(SheetFile(c.n), second);
        if (c.changeKind == 1) {
            EXPECT_EQ(second, first);
        }
    }
}

// Day 8 of a ten-day cycle lies past the first five days, so a reader that folded the day into one
// week would put the edit on day 3. The new class is given no lesson, so this also covers an edit
// on a cell without a piece.
TEST_F(PrintContentEdits, AWeekTwoEditOfATwoWeekSetKeepsItsDay) {
    Reallocate(1, 10, 6);
    const int cls = AddClass("C000000001");
    MakeFolder();
    g_timetableName = "TEMP9999";
    ASSERT_EQ(WriteSheetChangeHead(folder_, "T"), 0);
    PrintContentEditor editor;
    ASSERT_EQ(editor.Open(DefaultSheetLayout(516, 10, 6), 1, cls, 8, 3), 0);
    editor.StoreLine(0, 0, "第二週");
    ASSERT_EQ(editor.Register(), 0);
    ASSERT_EQ(WriteSheetChangeFile(folder_, "T", 2), 0);
    ClearAll();
    ASSERT_EQ(ReadSheetChangeFile(folder_, "T", 2), 0);
    ASSERT_EQ(PrintContentStore::Count(), 1);
    EXPECT_EQ(PrintContentStore::Entry(1).day, 8);
    EXPECT_EQ(Mark(cls, 8, 3), 1);
    EXPECT_EQ(PrintContentStore::Line(1, 0).substr(0, 6), "第二週");
}

TEST_F(PrintContentEdits, BadRecordsLoseNothingElse) {
    MakeFolder();
    g_timetableName = "TEMP9999";
    ASSERT_EQ(WriteSheetChangeHead(folder_, "T"), 0);
    const Slot two = FindClassSlot([](int piece) { return PieceLength(piece) == 2; });
    const std::string code(g_classes[two.entity - 1].code, 10);
    const std::string day(1, static_cast<char>('0' + two.day));
    const std::string period(1, static_cast<char>('0' + two.period));
    // The writer's header, then records by hand.
    ASSERT_EQ(WriteSheetChangeFile(folder_, "T", 2), 0);
    const std::string file = SheetFile(2);
    // Everything up to and including the first line feed, so that hand-made records follow a
    // header the reader accepts.
    const std::string head = file.substr(0, file.find('\n') + 1);
    // 140 bytes are the 7 lines of 20 that a two-period block needs.
    const std::string text140 = "*" + std::string(140, 'a');
    struct Case {
        std::string body;
        int count;
        int marks;
        std::string why;
    };
    // A good record marks the two cells of its run. In the case of the short line both records
    // name the same run, so two entries still leave only two marked cells, not four.
    const Case cases[] = {
        {"7CZZZZZZZZZZ11\r\n" + text140 + "\r\n7C" + code + day + period + "3\r\n" + text140 +
             "\r\n",
         2, 2, "an unknown code keeps an entry without a cell, the next record is read"},
        {"7C" + code + day + period + "\r\n" + text140 + "\r\n", 1, 2, "no style: 0"},
        {"7C" + code + day + period + "3\r\n*short\r\n7C" + code + day + period + "\r\n" + text140 +
             "\r\n",
         2, 2, "a short text line is padded"},
        {"7C" + code + day + period + "3\r\n", 0, 0, "text missing at the end: not applied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearAll();
        // The temporary stream replaces the previous case's file and closes at the end of this
        // statement, so the text is on disk before the reader opens it.
        std::ofstream(SheetPath(2), std::ios::binary) << head << c.body;
        // A damaged record does not fail the read: the result stays 0 in each case, and only the
        // entry and mark counts tell what was taken over.
        ASSERT_EQ(ReadSheetChangeFile(folder_, "T", 2), 0);
        EXPECT_EQ(PrintContentStore::Count(), c.count);
        EXPECT_EQ(static_cast<int>(MarkedClassCells().size()), c.marks);
    }
    // A bad header: 2, nothing applied.
    ClearAll();
    std::ofstream(SheetPath(2), std::ios::binary) << "bad\r\n7C" << code << day << period << "\r\n";
    EXPECT_EQ(ReadSheetChangeFile(folder_, "T", 2), 2);
    EXPECT_TRUE(MarkedClassCells().empty());
}

TEST_F(PrintContentEdits, ReadingStopsAtTheLimitWithItsMessage) {
    MakeFolder();
    g_timetableName = "TEMP9999";
    ASSERT_EQ(WriteSheetChangeHead(folder_, "T"), 0);
    // One-period edits (60 bytes each): the entry limit comes before the text's.
    const Slot two = FindClassSlot([](int piece) { return PieceLength(piece) == 1; });
    PrintContentEditor editor;
    ASSERT_EQ(editor.Open(DefaultSheetLayout(516, 5, 6), 1, two.entity, two.day, two.period), 0);
    ASSERT_EQ(editor.Register(), 0);
    ASSERT_EQ(WriteSheetChangeFile(folder_, "T", 2), 0);
    std::string file = SheetFile(2);
    const std::size_t body = file.find('\n') + 1;
    // All that follows the header: the record together with its text line, so each copy below is a
    // complete edit. Five more copies than the store accepts are appended.
    const std::string record = file.substr(body);
    std::string many = file.substr(0, body);
    for (int i = 0; i < kMaxPrintContentEdits + 5; ++i) many += record;
    std::ofstream(SheetPath(2), std::ios::binary) << many;
    // The host has to be in place before the read, because it collects the message that would
    // otherwise go to the user.
    RecordingHost host;
    ScopedHost scope(host);
    ClearAll();
    ASSERT_EQ(ReadSheetChangeFile(folder_, "T", 2), 0);
    EXPECT_EQ(PrintContentStore::Count(), kMaxPrintContentEdits);
    // Five records are over the limit, yet the message appears once. The read still returns 0 and
    // keeps the entries that fitted.
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, kPrinaltoLimitText);
}

}  // namespace
}  // namespace kvr
