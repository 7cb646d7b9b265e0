// The piece counts and piece detail screens and the piece-adding dialog on
// the sample data set under real windows: the counts a teacher sees, the
// double click into a teacher's pieces and back, deleting, adding through
// the dialog, the commands each screen offers, and the printed lists.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "app/display_fonts.h"
#include "base/fixed_field.h"
#include "base/host.h"
#include "construction/piece_lists.h"
#include "data/code.h"
#include "data/default_names.h"
#include "data/hour_counters.h"
#include "data/piece_rec.h"
#include "data/school_class_rec.h"
#include "data/span_list.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "display/list_output.h"
#include "framework/tool_bar.h"
#include "master/piece_count_pages.h"
#include "master/piece_detail.h"
#include "master/subject_pick_rows.h"
#include "master/ui/add_piece_subject_dlg.h"
#include "master/ui/piece_counts_view.h"
#include "master/ui/piece_detail_view.h"
#include "master_model_builder.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "painted_text.h"
#include "pieces_ids.h"
#include "print_pdf.h"
#include "sample_screen_fixture.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Command takes both these numbers and plain screen numbers: the tests below also hand it 308, 309
// and 310, and 308 comes back as the teacher detail's ScreenType.
constexpr int kPiecesByTeacherCommand = 32782;
constexpr int kPiecesByRoomCommand = 32817;
constexpr int kPiecePairsCommand = 32784;

// The centre of a body row of a painted list.
POINT RowPoint(const CListTable& list, int row) {
    // Rows count from 0 and must be scrolled into view. The + 2 passes over the two line heights
    // above the first body row, and the half line height reaches the row's middle. With top 0,
    // lineHeight 20 and firstRow 0, row 1 gives y = 3 * 20 + 10 = 70. A row just above firstRow
    // would land on the second heading line instead.
    return {list.left + 3 * list.charWidth,
            list.top + (row - list.firstRow + 2) * list.lineHeight + list.lineHeight / 2};
}

// Loads the sample data behind a frame that knows the piece views. The detail screens take their
// teacher, class or room from the global g_pieceDetailRow, so it is zeroed on both sides of a
// test; otherwise the row of one test would carry over into the next.
class PieceScreens : public SampleScreenTest {
  protected:
    void SetUp() override { SetUpWith(kPieceViews); }
    // Split from SetUp so that a derived fixture can ask for more screen kinds without creating
    // the frame or loading the data twice.
    void SetUpWith(const std::vector<int>& kinds) {
        SetUpFrame(kinds);
        LoadJuniorHigh();
        g_pieceDetailRow = 0;
    }
    void TearDown() override {
        g_pieceDetailRow = 0;
        SampleScreenTest::TearDown();
    }

    // Replaces the pieces by two of the first teacher's first subject: one
    // of classes 1 and 2, one of class 3. The teacher's position.
    int MakeTwoPieces() {
        // Subject positions are 1-based here, so 0 can stand for "none found yet" and also ends
        // the loop at the first match.
        int subject = 0;
        for (int row = 1; row <= g_subjectCount && subject == 0; ++row) {
            const SubjectRec& s = g_subjects[row - 1];
            // Skips subjects marked LCONT, those with no teacher position and those whose rowCount
            // is not 1.
            if (!HasMarker(s.code, "LCONT") && s.teacherIndex >= 1 && s.rowCount == 1)
                subject = row;
        }
        // Callers assert that the result is at least 1, which stops them before they index a table
        // with position - 1.
        if (subject == 0) return 0;
        // The local hides the member of the same name, hence this->. The dialog tests later look
        // up the member in the list of offered subjects.
        this->subject = subject;
        // Zeroing the count empties the table. P0001 then takes two records, one for each class,
        // and P0002 one, so g_pieceCount ends at 3 for 2 pieces.
        g_pieceCount = 0;
        // The joint class count the dialog tests rely on: for this subject one chosen class is
        // refused and two make a piece.
        g_subjects[subject - 1].classCount = 2;
        // The strings own the texts, so the c_str() pointers given to AddPiece stay valid through
        // both calls.
        const std::string code(CodeText(g_subjects[subject - 1].code));
        const std::string c1(CodeText(g_classes[0].code)), c2(CodeText(g_classes[1].code)),
            c3(CodeText(g_classes[2].code));
        test::AddPiece("P0001", code.c_str(), {c1.c_str(), c2.c_str()});
        test::AddPiece("P0002", code.c_str(), {c3.c_str()});
        // The pieces were changed behind the counters' back. Without both recounts the tests would
        // take their before and after hours from the sample's old pieces.
        RecountClassHours();
        RecountTeacherHours();
        return g_subjects[subject - 1].teacherIndex;
    }

    // A missing bar reads as disabled too, so the test that expects disabled buttons also expects
    // an enabled one on the same bar.
    bool ToolbarEnabled(int toolbar, int id) {
        Idle();
        fw::ToolBar* bar = frame->ScreenToolBar(toolbar);
        return bar != nullptr && SendMessageW(bar->hwnd(), TB_ISBUTTONENABLED, id, 0) != 0;
    }

    // 1-based position of the subject MakeTwoPieces chose; 0 until it has found one.
    int subject = 0;
};

// The piece screens beside a painted master-data screen.
class PieceScreenFonts : public PieceScreens {
  protected:
    // Works on a copy of kPieceViews with the master-data screen added, because the font test
    // opens both sorts of screen in one frame.
    void SetUp() override {
        std::vector<int> kinds = kPieceViews;
        kinds.push_back(SCREEN_PIECE_PAIR_ATTRIBUTES);
        SetUpWith(kinds);
    }
};

// The reference is the font handle the master-data window itself reports through WM_GETFONT, not a
// font named in the test, so a deliberate change of the common font does not break it.
TEST_F(PieceScreenFonts, TheCountsAndTheDetailPaintInTheMasterDataScreensFont) {
    Command(kPiecePairsCommand);
    ASSERT_NE(Active(), nullptr);
    HWND master = Active()->View()->hwnd();
    const auto masterFont = reinterpret_cast<HFONT>(SendMessageW(master, WM_GETFONT, 0, 0));
    ASSERT_NE(masterFont, nullptr);

    Command(kPiecesByTeacherCommand);
    auto* counts = ActiveView<master_ui::CPieceCountsView>();
    ASSERT_NE(counts, nullptr);
    // The second teacher's row, which is not the inverted current one.
    EXPECT_TRUE(ShowsText(counts->hwnd(), "鈴木花子", masterFont));

    // Row 1 counts from 0, so this is the second teacher, the same one whose name was just looked
    // for in the counts.
    const POINT at = RowPoint(counts->List(), 1);
    DoubleClick(counts->hwnd(), at.x, at.y);
    DrainMessages();
    auto* detail = ActiveView<master_ui::CPieceDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(ShowsText(detail->hwnd(), "鈴木花子", masterFont));
}

TEST_F(PieceScreens, ADoubleClickOpensTheTeachersDetailAndClosingComesBackToIt) {
    Command(kPiecesByTeacherCommand);
    auto* counts = ActiveView<master_ui::CPieceCountsView>();
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->List().rowCount, g_teacherCount);
    EXPECT_EQ(counts->List().currentRow, 0);
    ASSERT_GE(g_teacherCount, 3);
    SaveWindowPng(Active()->hwnd(), "piece_counts.png");

    // Row 2 exists because of the assertion above on three teachers. Not using row 0 matters: it
    // is current from the start, so coming back to it would prove nothing.
    const POINT at = RowPoint(counts->List(), 2);
    DoubleClick(counts->hwnd(), at.x, at.y);
    DrainMessages();
    auto* detail = ActiveView<master_ui::CPieceDetailView>();
    ASSERT_NE(detail, nullptr);
    // The list row counts from 0 and the global from 1: row 2 becomes 3 here, and closing the
    // detail turns it back into current row 2.
    EXPECT_EQ(g_pieceDetailRow, 3);
    EXPECT_EQ(detail->ScreenType(), 308);
    EXPECT_EQ(Caption(Active()), "先生別コマ設定（詳細）");
    // The detail takes the place of the counts; it does not open as a second screen beside them.
    EXPECT_EQ(Screens().size(), 1u);
    ASSERT_FALSE(detail->PanelValues().empty());
    SaveWindowPng(Active()->hwnd(), "piece_detail.png");

    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    // The view is fetched anew because the counts screen was replaced by the detail and has been
    // opened again.
    counts = ActiveView<master_ui::CPieceCountsView>();
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->ScreenType(), 302);
    // The teacher's row is the current one and in view (at the top when
    // the list scrolls that far).
    EXPECT_EQ(counts->List().currentRow, 2);
    EXPECT_TRUE(counts->List().IsRowVisible(2));
}

TEST_F(PieceScreens, DeletingTheSecondDetailedRowRemovesTheJointPieceWhole) {
    const int teacher = MakeTwoPieces();
    ASSERT_GE(teacher, 1);
    // Baselines taken after MakeTwoPieces has recounted, so they already hold the hours of both
    // pieces.
    const int class1 = g_classes[0].assignedHours;
    const int class2 = g_classes[1].assignedHours;
    const int class3 = g_classes[2].assignedHours;
    // Opening the detail by command skips the double click that would set the row, so it has to be
    // set before the command.
    g_pieceDetailRow = teacher;
    Command(308);
    auto* detail = ActiveView<master_ui::CPieceDetailView>();
    ASSERT_NE(detail, nullptr);
    // The plain list has one row for each piece, here 2. The detailed one shows each class record,
    // so P0001 takes rows 0 and 1 and P0002 row 2, 3 in all.
    EXPECT_EQ(detail->List().CountRows(), 2);
    ClickButton(FindControl(detail->hwnd(), IDC_PIECE_DETAILED));
    DrainMessages();
    ASSERT_EQ(detail->List().CountRows(), 3);
    // Row 1 is the second class of the joint piece, not its leading record. Deleting from there
    // must still find the whole piece.
    const POINT at = RowPoint(detail->List(), 1);
    Click(detail->hwnd(), at.x, at.y);
    EXPECT_EQ(detail->List().currentRow, 1);
    EXPECT_TRUE(ToolbarEnabled(IDR_PIECE_DETAIL_BAR, ID_PIECE_DELETE));

    // No keeps everything.
    SendCommand(detail->hwnd(), ID_PIECE_DELETE);
    // No answer has been queued for this question and the count stays at 3, so an unqueued
    // question works as No. The true pushed below is the Yes.
    EXPECT_EQ(host.shown.back().text, "削除してもよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "先生別コマ設定（詳細）");
    EXPECT_EQ(g_pieceCount, 3);

    host.answers.push_back(true);
    SendCommand(detail->hwnd(), ID_PIECE_DELETE);
    // Both records of P0001 go: 3 - 2 leaves the single record of P0002.
    ASSERT_EQ(g_pieceCount, 1);
    // Codes are fixed fields of ten characters padded with spaces, so the expected text carries
    // the padding.
    EXPECT_EQ(std::string(CodeText(g_pieces[0].code)), "P0002     ");
    EXPECT_EQ(detail->List().CountRows(), 1);
    // Read from the piece that is left, which works because both pieces belong to the same
    // subject.
    const int hours = g_subjects[g_pieces[0].subjectIndex - 1].units;
    // Only the low byte is compared, with both sides masked alike. Class 3 had no part in the
    // deleted piece, so its value is compared whole.
    EXPECT_EQ(g_classes[0].assignedHours & 0xFF, (class1 - hours) & 0xFF);
    EXPECT_EQ(g_classes[1].assignedHours & 0xFF, (class2 - hours) & 0xFF);
    EXPECT_EQ(g_classes[2].assignedHours, class3);
}

TEST_F(PieceScreens, AnElectiveGroupsPieceAndTheRoomScreenOfferNoDeleting) {
    const int teacher = MakeTwoPieces();
    ASSERT_GE(teacher, 1);
    // Only the leading record gets the new code. It stands in row 0, which is current when the
    // detail opens, so the buttons are first judged on this piece.
    CopyCode(g_pieces[0].code, "PX00000001");
    g_pieceDetailRow = teacher;
    Command(308);
    auto* detail = ActiveView<master_ui::CPieceDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(ToolbarEnabled(IDR_PIECE_DETAIL_BAR, ID_PIECE_DELETE));
    EXPECT_FALSE(ToolbarEnabled(IDR_PIECE_DETAIL_BAR, ID_PIECE_DELETE_ALL));
    EXPECT_TRUE(ToolbarEnabled(IDR_PIECE_DETAIL_BAR, ID_PIECE_ADD_REGULAR));
    // Row 1 of the plain list is P0002, an ordinary piece. Deleting becomes possible again, which
    // shows that the button follows the current row and not the teacher.
    const POINT at = RowPoint(detail->List(), 1);
    Click(detail->hwnd(), at.x, at.y);
    EXPECT_TRUE(ToolbarEnabled(IDR_PIECE_DETAIL_BAR, ID_PIECE_DELETE));
    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    // Closing the teacher's detail reopened the teacher counts: off to rooms.
    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();

    // The same global now means a room position, since 310 is the room detail.
    g_pieceDetailRow = 1;
    Command(310);
    detail = ActiveView<master_ui::CPieceDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Caption(Active()), "教室別コマ一覧（詳細）");
    for (int id : {ID_PIECE_ADD_REGULAR, ID_PIECE_ADD_SPECIAL, ID_PIECE_ADD_SPLIT, ID_PIECE_DELETE,
                   ID_PIECE_DELETE_ALL})
        EXPECT_FALSE(ToolbarEnabled(IDR_PIECE_DETAIL_BAR, id)) << id;
    // Printing stays enabled, which also proves that the bar exists and that the disabled buttons
    // above are real.
    EXPECT_TRUE(ToolbarEnabled(IDR_PIECE_DETAIL_BAR, ID_FILE_PRINT));
}

TEST_F(PieceScreens, TheDialogAddsATeachersPieceAndTheCountsShowIt) {
    const int teacher = MakeTwoPieces();
    ASSERT_GE(teacher, 1);
    g_pieceDetailRow = teacher;
    Command(308);
    auto* detail = ActiveView<master_ui::CPieceDetailView>();
    ASSERT_NE(detail, nullptr);
    const int before = g_pieceCount;
    const int listed = detail->List().CountRows();

    // The subject of two classes: one class is too few, two make a piece.
    std::vector<std::string> seen;
    auto clickIn = [](HWND dialog, const CListTable& list, int row) {
        const POINT at = RowPoint(list, row);
        Click(dialog, at.x, at.y);
    };
    // Collects the records for this teacher the way the test expects the dialog to list them. The
    // index of the subject in this vector is used as the row to click.
    const std::vector<int> offered =
        CollectSubjectPickRecords(kPickSubjectsOfTeacher, teacher, false);
    int subjectRow = 0;
    // A subject that is not offered leaves subjectRow at the vector's size, and the assertion
    // below ends the test before a wrong row is clicked.
    while (subjectRow < static_cast<int>(offered.size()) &&
           offered[static_cast<std::size_t>(subjectRow)] != subject)
        ++subjectRow;
    ASSERT_LT(subjectRow, static_cast<int>(offered.size()));
    {
        // The script must exist before the command is sent, because SendCommand does not return
        // while the modal dialog is open. A step that returns false is tried again, which is how
        // it waits for the dialog to appear.
        ModalScript script({[&] {
            HWND dialog = FindDialog("追加（普通科目）");
            if (dialog == nullptr) return false;
            auto* dlg =
                dynamic_cast<master_ui::CAddPieceSubjectDlg*>(fw::Window::FromHandle(dialog));
            if (dlg == nullptr) return true;
            clickIn(dialog, dlg->Subjects(), subjectRow);
            seen.push_back(dlg->IsClassListShown() ? "classes" : "none");
            clickIn(dialog, dlg->Classes(), 0);
            ClickButton(FindControl(dialog, IDC_ADD_PIECE_REGISTER));
            seen.push_back(host.shown.empty() ? "" : host.shown.back().text);
            // The refusal leaves the first class chosen, so this click makes it two.
            clickIn(dialog, dlg->Classes(), 1);
            ClickButton(FindControl(dialog, IDC_ADD_PIECE_REGISTER));
            // After a successful registration nothing is chosen any more and the dialog is ready
            // for another subject, hence "pick".
            seen.push_back(dlg->IsChosen() ? "chosen" : "pick");
            ClickButton(FindControl(dialog, IDC_ADD_PIECE_CLOSE));
            return true;
        }});
        SendCommand(detail->hwnd(), ID_PIECE_ADD_REGULAR);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "classes");
    EXPECT_EQ(seen[1], "合同クラス数がたりません。");
    EXPECT_EQ(seen[2], "pick");
    // One joint piece of two classes adds two records: the leading one with a new code and a CONT
    // record for the second class.
    ASSERT_EQ(g_pieceCount, before + 2);
    // The number matches the record's place in the table, 3 + 1, and not the number of pieces,
    // which would give P0003.
    EXPECT_EQ(std::string(CodeText(g_pieces[before].code)), "P0004     ");
    EXPECT_EQ(std::string(CodeText(g_pieces[before + 1].code)), "CONT      ");
    // The plain list counts the joint piece once, so it grows by one row while the table grows by
    // two records.
    EXPECT_EQ(detail->List().CountRows(), listed + 1);

    // Closing writes the pieces and shows the teacher's counts again.
    const int assigned = g_teachers[teacher - 1].assignedHours & 0xFF;
    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    auto* counts = ActiveView<master_ui::CPieceCountsView>();
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->List().currentRow, teacher - 1);
    EXPECT_EQ(g_teachers[teacher - 1].assignedHours & 0xFF, assigned);
    // Loading the folder again replaces the tables in memory, so the count below can only come
    // from what closing wrote to disk.
    ASSERT_EQ(test::LoadDataSet(folder.path()), 0);
    EXPECT_EQ(g_pieceCount, before + 2);
}

TEST_F(PieceScreens, NoSubjectToOfferIsSaidInsteadOfAnEmptyDialog) {
    const int teacher = MakeTwoPieces();
    ASSERT_GE(teacher, 1);
    g_pieceDetailRow = teacher;
    Command(308);
    auto* detail = ActiveView<master_ui::CPieceDetailView>();
    ASSERT_NE(detail, nullptr);
    // No split lesson is taught by this teacher in the sample.
    SendCommand(detail->hwnd(), ID_PIECE_ADD_SPLIT);
    // back() on an empty vector is undefined, so this has to be an assertion and not an
    // expectation.
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "科目がありません。");
    EXPECT_EQ(FindDialog("追加（分割授業科目）"), nullptr);
}

// Slow on purpose (the whole sample through the PDF printer, a page or more
// a teacher): the fault it guards is a teacher left off or sharing a page,
// which only the whole list shows.
TEST_F(PieceScreens, TheTeachersPieceListsPrintEveryTeacherOnItsOwnPages) {
    KVR_NEED_PDF_PRINTER();
    // Old output is cleared first so that a PDF from an earlier run is not taken for this one.
    RemovePdfs();
    Command(kPiecesByTeacherCommand);
    auto* counts = ActiveView<master_ui::CPieceCountsView>();
    ASSERT_NE(counts, nullptr);
    // This print is only for the question and its caption; the PDF comes from PrintToPdf below.
    SendCommand(counts->hwnd(), ID_FILE_PRINT);
    EXPECT_EQ(host.shown.back().text, "印字してもよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "先生別コマ設定");
    const std::string pdf = PrintToPdf(counts->hwnd(), nullptr);
    ASSERT_FALSE(pdf.empty());
    const std::vector<int>& table = counts->Printer().PageTable();
    // The table has one entry for each printed page, and its last entry is the last teacher's
    // 1-based position. With 30 teachers, fewer than 30 pages would mean that some share a page or
    // are left out.
    ASSERT_GE(static_cast<int>(table.size()), g_teacherCount);
    EXPECT_EQ(PdfPages(pdf), static_cast<int>(table.size()));
    EXPECT_EQ(table.back(), g_teacherCount);
    EXPECT_NE(PdfText(pdf, 1).find(Utf8("先生コマ一覧")), std::string::npos);
    SettleQueue();
    RemovePdfs();
}

TEST_F(PieceScreens, OnAClassScreenItsOwnClassStaysChosenAndTheCountMustMatch) {
    ASSERT_GE(MakeTwoPieces(), 1);
    RecountClassHours();
    const int class1 = g_classes[0].assignedHours;
    const int class2 = g_classes[1].assignedHours;
    const int hours = g_subjects[subject - 1].units;
    // A class screen offers subjects without regard to a teacher, so the row is looked up in a
    // different collection from the one in the teacher test.
    const std::vector<int> offered = CollectSubjectPickRecords(kPickSubjects, 0, false);
    int subjectRow = 0;
    while (subjectRow < static_cast<int>(offered.size()) &&
           offered[static_cast<std::size_t>(subjectRow)] != subject)
        ++subjectRow;
    ASSERT_LT(subjectRow, static_cast<int>(offered.size()));
    g_pieceDetailRow = 1;
    Command(309);
    auto* detail = ActiveView<master_ui::CPieceDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Caption(Active()), "クラス別コマ設定（詳細）");
    const int before = g_pieceCount;

    std::vector<std::string> seen;
    {
        ModalScript script({[&] {
            HWND dialog = FindDialog("追加（普通科目）");
            if (dialog == nullptr) return false;
            auto* dlg =
                dynamic_cast<master_ui::CAddPieceSubjectDlg*>(fw::Window::FromHandle(dialog));
            if (dlg == nullptr) return true;
            auto click = [dialog](const CListTable& list, int row) {
                const POINT at = RowPoint(list, row);
                Click(dialog, at.x, at.y);
            };
            // The list stays scrolled to the subject's row.
            click(dlg->Subjects(), subjectRow);
            // Choosing the subject has already marked class 1, the screen's own class, before any
            // class was clicked.
            seen.push_back(dlg->Classes().GetRowFlag(0) != 0 ? "own" : "none");
            click(dlg->Classes(), 0);  // cannot be taken away
            seen.push_back(dlg->Classes().GetRowFlag(0) != 0 ? "own" : "none");
            // The own class alone is one of the two needed, so registering is refused.
            ClickButton(FindControl(dialog, IDC_ADD_PIECE_REGISTER));
            seen.push_back(host.shown.empty() ? "" : host.shown.back().text);
            click(dlg->Classes(), 1);
            // Class 2 already fills the count of two, so class 3 is one too many. The test reads
            // the last message after registering and does not tell which of the two clicks raised
            // it.
            click(dlg->Classes(), 2);
            DrainMessages();
            SaveWindowPng(dialog, "add_piece_subject.png");
            ClickButton(FindControl(dialog, IDC_ADD_PIECE_REGISTER));
            seen.push_back(host.shown.empty() ? "" : host.shown.back().text);
            // 取消 clears the choice back to the screen's own class.
            ClickButton(FindControl(dialog, IDC_ADD_PIECE_CANCEL));
            // The cancel drops the subject as well, so it is picked again. Class 1 is not clicked:
            // it comes back by itself, and with class 2 it makes up the two.
            click(dlg->Subjects(), subjectRow);
            click(dlg->Classes(), 1);
            ClickButton(FindControl(dialog, IDC_ADD_PIECE_REGISTER));
            ClickButton(FindControl(dialog, IDC_ADD_PIECE_CLOSE));
            return true;
        }});
        SendCommand(detail->hwnd(), ID_PIECE_ADD_REGULAR);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "own");
    EXPECT_EQ(seen[1], "own");
    EXPECT_EQ(seen[2], "合同クラス数がたりません。");
    EXPECT_EQ(seen[3], "すでに合同クラス数分設定してあります。");
    // Two registrations were refused and one went through, so exactly one joint piece of two
    // records is added, the screen's own class leading.
    ASSERT_EQ(g_pieceCount, before + 2);
    EXPECT_EQ(std::string(CodeText(g_pieces[before].classCode)),
              std::string(CodeText(g_classes[0].code)));
    EXPECT_EQ(std::string(CodeText(g_pieces[before + 1].code)), "CONT      ");
    EXPECT_EQ(std::string(CodeText(g_pieces[before + 1].classCode)),
              std::string(CodeText(g_classes[1].code)));
    // The refused attempts must leave the hours alone: each of the two classes gains the subject's
    // units exactly once.
    EXPECT_EQ(g_classes[0].assignedHours, class1 + hours);
    EXPECT_EQ(g_classes[1].assignedHours, class2 + hours);
    // Class 1 had the joint piece; now the new one as well.
    EXPECT_EQ(detail->List().CountRows(), 2);
}

TEST_F(PieceScreens, TheRoomDetailPrintsItsListEvenWithoutPieces) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    // Empties the table after the sample has been loaded, so that the room has no rows and the
    // print still has to give one page with its heading.
    g_pieceCount = 0;
    g_pieceDetailRow = 1;
    Command(310);
    auto* detail = ActiveView<master_ui::CPieceDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->List().CountRows(), 0);
    const std::string pdf = PrintToPdf(detail->hwnd(), "教室別コマ一覧（詳細）");
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_NE(PdfText(pdf, 1).find(Utf8("教室コマ一覧")), std::string::npos);
    SettleQueue();
    RemovePdfs();
}

}  // namespace
}  // namespace kvr::uitest
