// The elective-group detail screen on a copy of the high-school sample under
// real windows: its values and member rows, a heading boundary and a frame
// cell flipped by clicks, the list screen back on closing with the boundary
// stored, a member added through the subject picker, its print on the PDF
// printer read back to the columns; and in the junior-high edition the
// commands of the group screens open nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/host.h"
#include "data/default_names.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "display_change_ids.h"
#include "elective_groups_ids.h"
#include "framework/tool_bar.h"
#include "high_school_builder.h"
#include "kvr2014_ids.h"
#include "master/elective_group_detail.h"
#include "master/elective_subject_cells.h"
#include "master/selection_list.h"
#include "master/ui/elective_group_detail_view.h"
#include "master/ui/elective_group_dlg.h"
#include "master/ui/master_list_view.h"
#include "master/ui/pick_subject_dlg.h"
#include "master/ui/selected_students_dlg.h"
#include "master/ui/selection_list_view.h"
#include "master_model_builder.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "painted_text.h"
#include "print_pdf.h"
#include "sample_screen_fixture.h"
#include "special_subjects_ids.h"
#include "ui_driver.h"
#include "x_screen.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

constexpr int kGroupDetailCommand = 194;
constexpr int kSelectionListCommand = 32868;

// The tests reach the detail through a command that takes no argument, so the group to show is
// handed over in the global g_currentElectiveGroup. SetUp points it at the sample's group, index
// 0, after loading; a test that needs another value sets it before it opens the screen. TearDown
// puts it back to -1 before the base class cleans up, so that no later test inherits an index into
// data that is gone.
class ElectiveGroupScreens : public SampleScreenTest {
  protected:
    void SetUp() override {
        SetUpFrame(kMasterListViews);
        LoadHighSchool();
        g_currentElectiveGroup = 0;
    }
    void TearDown() override {
        g_currentElectiveGroup = -1;
        SampleScreenTest::TearDown();
    }
    // Gives null when no screen is in front or the front one holds another kind of view, so
    // callers assert on the result before using it. The messages still waiting are run only once
    // the view is known to be there.
    master_ui::CElectiveGroupDetailView* OpenDetail() {
        Command(kGroupDetailCommand);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        auto* view = dynamic_cast<master_ui::CElectiveGroupDetailView*>(screen->View());
        if (view != nullptr) DrainMessages();
        return view;
    }
    // The messages are sent, not posted, so the view has handled both when this returns and a test
    // can read the table or the data on its next line. The point is in client pixels of the
    // window.
    static void Click(HWND window, int x, int y) {
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
};

TEST_F(ElectiveGroupScreens, TheArtGroupShowsItsMembersAndClicksFlipFramesAndBoundaries) {
    auto* view = OpenDetail();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "選択群詳細設定");
    EXPECT_EQ(view->Value(0).GetText(), "芸術選択            ");
    EXPECT_EQ(view->Value(1).GetText(), "   3");
    EXPECT_EQ(view->Value(2).GetText(), "   3");
    CElectiveSubjectListTable& table = view->Subjects();
    EXPECT_EQ(table.rowCount, 3);
    // Four fixed columns come first, then one for each frame: 4 + 3 = 7. Frame n, counted from 1,
    // therefore stands in column n + 3, which is why column 4 is headed "1" and a fourth frame
    // makes eight columns.
    EXPECT_EQ(table.columnCount, 7);
    EXPECT_EQ(table.HeadingOf(4), "1");
    SaveWindowPng(view->hwnd(), "elective_group_detail.png");
    fw::ToolBar* bar = frame->ScreenToolBar(IDR_ELECTIVE_GROUP_DETAIL_BAR);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
    Idle();
    EXPECT_TRUE(SendMessageW(bar->hwnd(), TB_ISBUTTONENABLED, ID_ELECTIVE_GROUP_RENAME, 0));
    EXPECT_TRUE(SendMessageW(bar->hwnd(), TB_ISBUTTONENABLED, ID_SELECTION_STATUS, 0));

    // The rule after frame 1 in the heading joins frames 1 and 2.
    Click(view->hwnd(), table.ColumnX(5), table.top + table.lineHeight / 2);
    // The click fell on the left edge of column 5, which is the line between frames 1 and 2, half
    // a line down and so inside the heading. Bit 0 of the mask stands for that boundary.
    EXPECT_EQ(ElectiveGroupHead(0).boundaryMask, 1);
    // 書道's first frame cell, twice: on and off again.
    const int y = table.top + (2 + 2) * table.lineHeight + table.lineHeight / 2;
    // Two heading lines stand above the rows, so row 2 is the fifth line and y its middle: with
    // lines of 20 pixels, 4 * 20 + 10 = 90 below the top. Three pixels into the column keeps the
    // click off the boundary line.
    Click(view->hwnd(), table.ColumnX(4) + 3, y);
    // Bit n - 1 stands for frame n. 書道 held only frame 3, 0b100; the click adds bit 0 and gives
    // 0b101.
    EXPECT_EQ(ElectiveGroupMemberRows(0)[2].mask, 0b101);
    // Frame 1 is 音楽's too, and three students chose both: red.
    EXPECT_EQ(ElectiveGroupMemberRows(0)[2].state, 2);
    Click(view->hwnd(), table.ColumnX(4) + 3, y);
    EXPECT_EQ(ElectiveGroupMemberRows(0)[2].mask, 0b100);
    // The state follows the mask: without frame 1 the member no longer overlaps 音楽, so the clash
    // is gone with the second click.
    EXPECT_EQ(ElectiveGroupMemberRows(0)[2].state, 0);
    // The two clicks on the frame cancel out, but the boundary is still changed, so the groups
    // still count as modified and have something to store on closing.
    EXPECT_EQ(g_electiveGroupsModified, 1);

    // Closing brings the group list back and stores the joined frames.
    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Caption(Active()), "選択群情報設定");
    // The data set is loaded again from the folder, so the mask compared next comes from the
    // stored files and not from what the screen left in memory.
    ASSERT_EQ(test::LoadHighSchoolDataSet(folder.path()), 0);
    EXPECT_EQ(ElectiveGroupHead(0).boundaryMask, 1);
}

TEST_F(ElectiveGroupScreens, TheListOpensTheDetailFromItsCountCellsAndComesBack) {
    // No group is current at the start, so the index 0 the detail shows further down can only come
    // from the row that is double clicked.
    g_currentElectiveGroup = -1;
    Command(32863);
    DrainMessages();
    ASSERT_NE(Active(), nullptr);
    auto* list = dynamic_cast<master_ui::CMasterListView*>(Active()->View());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Caption(Active()), "選択群情報設定");
    ASSERT_EQ(list->List().RowCount(), 1);
    EXPECT_EQ(list->List().CellText(0, 0), "芸術選択            ");
    EXPECT_EQ(list->List().CellText(0, 1), "       3");
    EXPECT_EQ(list->List().CellText(0, 2), "       3");
    // LVM_GETSUBITEMRECT reads its input from the rectangle it then fills: top carries the number
    // of the subitem, here 1 for the first count cell, and left the part wanted. Both must be set
    // before the call, and the answer overwrites them.
    RECT rect{};
    rect.top = 1;
    rect.left = LVIR_LABEL;
    SendMessageW(list->List().hwnd(), LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
    DoubleClick(list->List().hwnd(), (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    DrainMessages();
    ASSERT_NE(Active(), nullptr);
    auto* detail = dynamic_cast<master_ui::CElectiveGroupDetailView*>(Active()->View());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Group(), 0);
    // The detail took the place of the list instead of opening beside it. That is why closing it
    // has to bring a list back, which the end of the test looks for.
    EXPECT_EQ(Screens().size(), 1u);
    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    ASSERT_NE(Active(), nullptr);
    EXPECT_NE(dynamic_cast<master_ui::CMasterListView*>(Active()->View()), nullptr);
}

TEST_F(ElectiveGroupScreens, TheSettingsDialogRefusesBadUnitsAndNoClassThenAddsAFrame) {
    auto* view = OpenDetail();
    ASSERT_NE(view, nullptr);
    using Dlg = master_ui::CElectiveGroupDlg;
    // Both parts are null while no box with the caption is open, and the second is also null when
    // the box is no CElectiveGroupDlg. The steps therefore test the dialog pointer alone.
    const auto dialogOf = []() -> std::pair<HWND, Dlg*> {
        HWND box = FindDialog("選択情報群設定");
        if (box == nullptr) return {nullptr, nullptr};
        return {box, dynamic_cast<Dlg*>(fw::Window::FromHandle(box))};
    };
    // The dialog has one edit control that serves its fields in turn, so the field has to be
    // opened first; the text set then replaces what stood there.
    const auto type = [](Dlg& dialog, int field, const wchar_t* text) {
        dialog.BeginField(field);
        SetWindowTextW(dialog.Edit().hwnd(), text);
    };
    // Posted, so the button's work starts only after the step has returned. The refusal or the
    // closing of the dialog then does not happen in the middle of a step.
    const auto registerIt = [](HWND box) {
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDC_GROUP_REGISTER, BN_CLICKED), 0);
    };
    // The row is a class index and is turned into a line by taking off firstRow and adding the two
    // heading lines. With firstRow 0, class 0 lies 2.5 lines below the top. The class has to be
    // scrolled into view for the click to reach it.
    const auto clickRow = [](HWND box, Dlg& dialog, int row) {
        const CListTable& list = dialog.Classes();
        const int y = list.top + (row - list.firstRow + 2) * list.lineHeight + list.lineHeight / 2;
        SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(list.left + 6, y));
    };
    std::string name, units;
    std::vector<std::string> messages;
    int editingAfterBadUnits = -1;
    // The script is set up before the command that opens the dialog, because that command does not
    // come back until the dialog has ended. A step returns false as long as the box or the message
    // it waits for is not there yet, and acts only once it is.
    ModalScript script({
        [&] {
            auto [box, dialog] = dialogOf();
            if (dialog == nullptr) return false;
            // Both fields are read before anything is typed, so they hold what the dialog filled
            // in from the group.
            name = dialog->Field(0).GetText();
            units = dialog->Field(1).GetText();
            SaveWindowPng(box, "elective_group_dialog.png");
            // 33 is the first number above the permitted range of 1 to 32.
            type(*dialog, 1, L"33");
            registerIt(box);
            return true;
        },
        [&] {
            auto [box, dialog] = dialogOf();
            if (dialog == nullptr || host.shown.empty()) return false;
            messages.push_back(host.shown.back().text);
            // After the refusal the units field, number 1, should still be open for editing. The
            // starting value -1 names no field, so a step that never ran cannot pass for it.
            editingAfterBadUnits = dialog->Editing();
            type(*dialog, 1, L"4");
            // A click flips a class, so only the chosen ones are clicked and none is left chosen.
            // The units are valid by now, which leaves the missing class as the one reason for the
            // next refusal.
            for (int row = 0; row < g_classCount; ++row)
                if (dialog->ClassChosen(row)) clickRow(box, *dialog, row);
            registerIt(box);
            return true;
        },
        [&] {
            auto [box, dialog] = dialogOf();
            // The first message stays in host.shown, so the step waits for a second one. Testing
            // for an empty list, as the step before does, would let it run too early and record
            // the first message twice.
            if (dialog == nullptr || host.shown.size() < 2) return false;
            messages.push_back(host.shown.back().text);
            // The step before left no class chosen, so this one click chooses the first class and
            // the dialog can be registered.
            clickRow(box, *dialog, 0);
            EXPECT_TRUE(dialog->ClassChosen(0));
            registerIt(box);
            return true;
        },
    });
    SendCommand(view->hwnd(), ID_ELECTIVE_GROUP_RENAME);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(name, "芸術選択");
    EXPECT_EQ(units, "  3");
    const std::vector<std::string> expected = {"1から32の数字を入力してください。",
                                               "クラスを選択して下さい。"};
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(editingAfterBadUnits, 1);
    EXPECT_EQ(ElectiveGroupHead(0).frames, 4);
    EXPECT_EQ(view->Subjects().columnCount, 8);
    const std::vector<ElectiveMemberRow> rows = ElectiveGroupMemberRows(0);
    ASSERT_EQ(rows.size(), 3u);
    // Adding a fourth frame leaves the masks alone: the new bit 3 is clear in both rows checked,
    // and 音楽 keeps frames 1 and 2 while 書道 keeps frame 3.
    EXPECT_EQ(rows[0].mask, 0b011);
    EXPECT_EQ(rows[2].mask, 0b100);
}

// The class list as the dialog comes up, before any click: its cursor on
// the first class in blue, the chosen classes flagged, the others plain;
// no class looks chosen that is not. A click then flags the class under
// the cursor, which stays blue only while its class is not chosen.
TEST_F(ElectiveGroupScreens, TheSettingsDialogsClassListShowsItsCursorBlueAndOnlyTheChosenFlagged) {
    auto* view = OpenDetail();
    ASSERT_NE(view, nullptr);
    using Dlg = master_ui::CElectiveGroupDlg;
    // The back of each visible class row at the cell's right end, clear of
    // its text, as the screen shows it.
    const auto rowBacks = [](HWND box, Dlg& dialog) {
        const CListTable& list = dialog.Classes();
        std::vector<COLORREF> backs;
        for (int row = list.firstRow; row < g_classCount && list.IsRowVisible(row); ++row) {
            // Three pixels in from the right edge and halfway down the row's line, below the two
            // heading lines.
            POINT at{list.left + list.totalWidth - 3,
                     list.top + (row - list.firstRow + 2) * list.lineHeight + list.lineHeight / 2};
            // The picture is read from the screen, so the point has to be turned from client into
            // screen coordinates first.
            ClientToScreen(box, &at);
            const ScreenPicture picture = ReadWineScreen(RECT{at.x, at.y, at.x + 1, at.y + 1});
            // CLR_INVALID equals none of the four colours expected below, so a pixel that could
            // not be read fails the comparison and does not pass for a plain row.
            backs.push_back(picture.rgb.empty() ? CLR_INVALID : picture.At(0, 0));
        }
        return backs;
    };
    std::vector<COLORREF> before, after;
    std::vector<bool> chosen;
    bool firstChosenAfter = false;
    ModalScript script({[&] {
        HWND box = FindDialog("選択情報群設定");
        auto* dialog = box != nullptr ? dynamic_cast<Dlg*>(fw::Window::FromHandle(box)) : nullptr;
        if (dialog == nullptr) return false;
        // Painted at once, since the colours are read from the screen and a pending paint would
        // give an old picture.
        RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        before = rowBacks(box, *dialog);
        // The colours are counted from the list's firstRow but ClassChosen takes the class index,
        // so the two match only while the list stands unscrolled, as it does when the dialog has
        // just come up.
        for (int row = 0; row < static_cast<int>(before.size()); ++row)
            chosen.push_back(dialog->ClassChosen(row));
        // The first class flipped by a click on it.
        const CListTable& list = dialog->Classes();
        Click(box, list.left + 6, list.top + 2 * list.lineHeight + list.lineHeight / 2);
        UpdateWindow(box);
        // Read after UpdateWindow, which makes the dialog paint what the click invalidated.
        after = rowBacks(box, *dialog);
        firstChosenAfter = dialog->ClassChosen(0);
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }});
    SendCommand(view->hwnd(), ID_ELECTIVE_GROUP_RENAME);
    EXPECT_TRUE(script.WaitUntilFinished());
    // With fewer than two rows the loop at the end would compare nothing. The equal sizes asserted
    // next let one index serve both lists.
    ASSERT_GE(before.size(), 2u);
    ASSERT_EQ(after.size(), before.size());
    constexpr COLORREF kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255),
                       kFlagged = RGB(255, 255, 0), kBlack = RGB(0, 0, 0);
    // The cursor: blue on a class not chosen, the flag's reverse on a chosen one.
    EXPECT_EQ(before[0], chosen[0] ? kBlack : kBlue);
    EXPECT_EQ(firstChosenAfter, !chosen[0]);
    EXPECT_EQ(after[0], firstChosenAfter ? kBlack : kBlue);
    // Row 0 carries the cursor and has been checked by itself. The others must show their own flag
    // and keep the same colour after the click, which shows that it flipped one class only.
    for (std::size_t row = 1; row < before.size(); ++row) {
        EXPECT_EQ(before[row], chosen[row] ? kFlagged : kWhite) << "row " << row;
        EXPECT_EQ(after[row], before[row]) << "row " << row;
    }
}

TEST_F(ElectiveGroupScreens, DeleteRemovesTheCurrentMemberAfterTheQuestion) {
    auto* view = OpenDetail();
    ASSERT_NE(view, nullptr);
    CElectiveSubjectListTable& table = view->Subjects();
    // 美術's name cell makes it the current row.
    Click(view->hwnd(), table.ColumnX(0) + 3,
          table.top + (2 + 1) * table.lineHeight + table.lineHeight / 2);
    // The rows count from 0, so 1 is the second member, the one the delete command acts on.
    EXPECT_EQ(table.currentRow, 1);
    // The host answers the question from this queue, so the answer has to be there before the
    // command is sent. The refusal comes first and must leave the three members in place.
    host.answers.push_back(false);
    SendCommand(view->hwnd(), ID_RECORD_DELETE);
    EXPECT_EQ(ElectiveGroupMemberRows(0).size(), 3u);
    host.answers.push_back(true);
    SendCommand(view->hwnd(), ID_RECORD_DELETE);
    // Guards the calls of back() below, which are undefined on an empty list.
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "削除してもよろしいですか。");
    EXPECT_EQ(host.shown.back().caption, "選択群科目の削除");
    const std::vector<ElectiveMemberRow> rows = ElectiveGroupMemberRows(0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "音楽");
    EXPECT_EQ(rows[1].name, "書道");
    EXPECT_EQ(view->Value(1).GetText(), "   2");
    EXPECT_EQ(table.rowCount, 2);
}

TEST_F(ElectiveGroupScreens, AddPicksASubjectThatIsShownWithAllFramesAndWritten) {
    auto* view = OpenDetail();
    ASSERT_NE(view, nullptr);
    // 社会 has as many units as the group has frames: it takes them all.
    const int social = ElectiveSubjectNamed("社会");
    // Subject rows count from 1, so a result of 0 or less names no subject that could be picked.
    ASSERT_GT(social, 0);
    int offered = 0;
    // Made before the command for the same reason as in the settings test: the picker runs inside
    // SendCommand. The script also stores in offered how many subjects the box listed, for
    // comparison with the elective subjects.
    ModalScript script({PickOneSubject("選択群情報設定", social, true, &offered)});
    SendCommand(view->hwnd(), ID_RECORD_NEW);
    DrainMessages();
    EXPECT_TRUE(script.WaitUntilFinished());
    // Only the elective subjects are offered.
    EXPECT_EQ(offered, static_cast<int>(ElectiveSubjectRows().size()));
    EXPECT_EQ(view->Value(1).GetText(), "   4");
    EXPECT_EQ(view->Subjects().rowCount, 4);
    std::vector<ElectiveMemberRow> rows = ElectiveGroupMemberRows(0);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].name, "社会");
    // Three frames, all taken: (1 << 3) - 1 = 0b111. The new member stands last, after the three
    // of the sample.
    EXPECT_EQ(rows[3].mask, 0b111);
    SaveWindowPng(view->hwnd(), "elective_group_added.png");

    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    ASSERT_EQ(test::LoadHighSchoolDataSet(folder.path()), 0);
    rows = ElectiveGroupMemberRows(0);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].name, "社会");
    EXPECT_EQ(rows[3].mask, 0b111);
    // The count kept in the group's record has to agree with the four member rows read back from
    // the files.
    EXPECT_EQ(ElectiveGroupHead(0).members, 4);
}

TEST_F(ElectiveGroupScreens, ANumberNamingNoGroupShowsAnEmptyTable) {
    // The sample has a single group, index 0, so 7 is past the end and the view has to cope with a
    // group it cannot find.
    g_currentElectiveGroup = 7;
    auto* view = OpenDetail();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Subjects().rowCount, 0);
    // Only the four fixed columns remain, as there are no frames to add. The click that follows
    // lands in this empty table and must not mark the groups as modified.
    EXPECT_EQ(view->Subjects().columnCount, 4);
    Click(view->hwnd(), view->Subjects().ColumnX(1), view->Subjects().top + 40);
    EXPECT_EQ(g_electiveGroupsModified, 0);
}

TEST_F(ElectiveGroupScreens, ThePrintRulesTheMembersAndPartsTheFramesDottedWhereJoined) {
    KVR_NEED_PDF_PRINTER();
    // PDFs of earlier prints are removed first, so they cannot be taken for this one.
    RemovePdfs();
    ElectiveGroupRec head{};
    ASSERT_GT(GetNthElectiveGroup(0, &head), 0);
    head.frameMask = 0x1;  // frames 1 and 2 joined, 2 and 3 apart
    // GetNthElectiveGroup filled a local copy, so the changed mask counts only once it is put
    // back. This is done before the detail opens, so that the screen and its print find the joined
    // frames.
    ASSERT_GT(SetNthElectiveGroup(0, head), 0);
    auto* view = OpenDetail();
    ASSERT_NE(view, nullptr);
    const std::string pdf = PrintToPdf(view->hwnd(), "選択群詳細設定");
    ASSERT_FALSE(pdf.empty());
    const GreyPage page = RasterPage(pdf, 1);
    ASSERT_GT(page.width, 0);
    // A light rule under each of the three members, as wide as the list.
    EXPECT_GE(HorizontalRules(page, 220, page.width / 4), 3);
    // Two darker rules between the three frames: the first dotted, the
    // second whole.
    const std::vector<VerticalRule> rules = VerticalRules(page, 160, 10);
    // Three frames have two boundaries between them. The exact count also protects the two indexes
    // used below.
    ASSERT_EQ(rules.size(), 2u);
    // The order from left to right makes rules[0] the boundary after frame 1, the joined one, and
    // rules[1] the one after frame 2.
    EXPECT_LT(rules[0].x, rules[1].x);
    EXPECT_GE(rules[0].gaps, 3);
    EXPECT_EQ(rules[1].gaps, 0);
    // Both rules span the same rows, so the gaps leave the dotted one with fewer dark pixels.
    EXPECT_GT(rules[1].pixels, rules[0].pixels);
    SettleQueue();
    RemovePdfs();
}

TEST_F(ElectiveGroupScreens, TheDetailPrintsTheGroupWithAMarkPerFrameOnThePdfPrinter) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    auto* view = OpenDetail();
    ASSERT_NE(view, nullptr);
    const std::string pdf = PrintToPdf(view->hwnd(), "選択群詳細設定");
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), 1);
    const std::string page = PdfText(pdf, 1);
    EXPECT_NE(page.find(Utf8("芸術選択")), std::string::npos) << page;
    EXPECT_NE(page.find(Utf8("選択群詳細一覧")), std::string::npos) << page;
    EXPECT_NE(page.find(Utf8("書道")), std::string::npos) << page;
    std::size_t marks = 0;
    const std::string mark = Utf8("○");
    // The mark takes several bytes in UTF-8. Going on at at + 1 lands inside the mark just found,
    // but its later bytes cannot begin another one, so none is counted twice.
    for (std::size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1))
        ++marks;
    // Two frames for 音楽, two for 美術 and one for 書道 make five.
    EXPECT_EQ(marks, 5u) << page;

    const std::vector<Word> words = PageWords(pdf, 1);
    // Two words share a line when their heights overlap. With a from 100 to 112, a word from 110
    // to 122 is on its line, while one from 112 to 124 only touches it and is not.
    const auto sameLine = [](const Word& a, const Word& b) {
        return a.yMin < b.yMax && b.yMin < a.yMax;
    };
    // The title: the name in 20 columns, then the words.
    const Word* name = FindWord(words, Utf8("芸術選択"));
    const Word* title = FindWord(words, Utf8("選択群詳細一覧"));
    ASSERT_NE(name, nullptr) << page;
    ASSERT_NE(title, nullptr) << page;
    EXPECT_TRUE(sameLine(*name, *title)) << page;
    // The four characters of the name are full width and take 8 columns. A name 80 wide gives
    // columns of 10, so the title has to begin 200 right of the name's start, give or take 5.
    const double titleColumn = (name->xMax - name->xMin) / 8;
    EXPECT_NEAR(title->xMin - name->xMin, 20 * titleColumn, titleColumn / 2) << page;
    // The frame numbers " 1" " 2" " 3", two columns apart on the heading
    // line (the page header's time may show the same digits).
    const Word* units = FindWord(words, Utf8("単位"));
    ASSERT_NE(units, nullptr) << page;
    // The line of 単位 picks out the heading's digits; a bare search for "1" could find one
    // elsewhere on the page.
    const auto onHeading = [&](const char* text) -> const Word* {
        for (const Word& w : words)
            if (w.text == text && sameLine(w, *units)) return &w;
        return nullptr;
    };
    const Word* one = onHeading("1");
    const Word* three = onHeading("3");
    ASSERT_NE(one, nullptr) << page;
    ASSERT_NE(three, nullptr) << page;
    EXPECT_TRUE(sameLine(*one, *three)) << page;
    // From frame 1 to frame 3 is two frames of two columns, so four columns. With "1" at 100 and
    // "3" at 124 a column is 6, and "2" is expected at 112, give or take 3.
    const double column = (three->xMin - one->xMin) / 4;
    // The width is a divisor further down, so it must not be zero.
    ASSERT_GT(column, 0) << page;
    const Word* two = nullptr;
    for (const Word& w : words)
        if (w.text == "2" && sameLine(w, *one)) two = &w;
    ASSERT_NE(two, nullptr) << page;
    EXPECT_NEAR(two->xMin - one->xMin, 2 * column, column / 2) << page;
    // A mark under the number of every frame the member holds: 音楽 and
    // 美術 frames 1 and 2, 書道 frame 3.
    const std::pair<const char*, std::vector<int>> members[] = {
        {"音楽", {1, 2}}, {"美術", {1, 2}}, {"書道", {3}}};
    for (const auto& [member, frames] : members) {
        const Word* line = FindWord(words, Utf8(member));
        ASSERT_NE(line, nullptr) << member << page;
        std::vector<int> marked;
        for (const Word& w : words) {
            if (!sameLine(w, *line) || w.text.find(mark) == std::string::npos) continue;
            // Marks in neighbouring frames can come out of the PDF as one word. Its byte length
            // divided by that of one mark gives their number, and each is then placed by its share
            // of the word's width.
            const int glyphs = static_cast<int>(w.text.size() / mark.size());
            const double width = (w.xMax - w.xMin) / glyphs;
            for (int g = 0; g < glyphs; ++g) {
                const double centre = w.xMin + (g + 0.5) * width;
                const double digitCentre = (one->xMin + one->xMax) / 2;
                // The distance from the digit 1 in units of one frame, rounded, plus 1. With
                // columns of 6 and the digit centred at 103, a mark centred at 112 gives 9 / 12 =
                // 0.75, rounded to 1, so frame 2. The rounding absorbs an offset between mark and
                // digit of less than half a frame.
                marked.push_back(
                    static_cast<int>(std::lround((centre - digitCentre) / (2 * column))) + 1);
            }
        }
        EXPECT_EQ(marked, frames) << member << page;
    }
    SettleQueue();
    RemovePdfs();
}

// The counts of every column, the last one beside the vertical scroll bar
// included, show whole inside their cells as the screen's font draws them.
TEST_F(ElectiveGroupScreens, TheSelectionListsCountsShowWholeBesideTheScrollBar) {
    auto* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    SendCommand(detail->hwnd(), ID_SELECTION_STATUS);
    DrainMessages();
    ASSERT_NE(Active(), nullptr);
    auto* list = dynamic_cast<master_ui::CSelectionListView*>(Active()->View());
    ASSERT_NE(list, nullptr);
    UpdateWindow(list->hwnd());
    // Three columns in view means the last one is on screen too, beside the scroll bar, so its
    // counts can be looked for in the picture.
    ASSERT_EQ(list->Matrix().visibleColumns, 3);
    // The first row is the cursor's (cyan), the second plain white.
    const HFONT font = reinterpret_cast<HFONT>(SendMessageW(list->hwnd(), WM_GETFONT, 0, 0));
    EXPECT_TRUE(ShowsTextOn(list->hwnd(), "1", font, RGB(0, 255, 255)));
    EXPECT_TRUE(ShowsTextOn(list->hwnd(), "3", font, RGB(0, 255, 255)));
    EXPECT_TRUE(ShowsTextOn(list->hwnd(), "2", font, RGB(255, 255, 255)));
    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
}

TEST_F(ElectiveGroupScreens, TheSelectionListCountsPairsAndListsTheStudentsOfACell) {
    auto* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    SendCommand(detail->hwnd(), ID_SELECTION_STATUS);
    DrainMessages();
    ASSERT_NE(Active(), nullptr);
    auto* list = dynamic_cast<master_ui::CSelectionListView*>(Active()->View());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Caption(Active()), "選択一覧");
    // A cell counts the students who chose both the row's and the column's subject: one for 音楽
    // with 美術, three for 音楽 with 書道, two for 美術 with 書道. The cells tried below, on the diagonal
    // and under it, hold a dash, so a pair is not counted twice.
    EXPECT_EQ(list->CellText(0, 1), "       1");
    EXPECT_EQ(list->CellText(0, 2), "       3");
    EXPECT_EQ(list->CellText(1, 2), "       2");
    for (auto [row, column] : {std::pair{0, 0}, {1, 0}, {2, 1}, {2, 2}})
        EXPECT_EQ(list->CellText(row, column), "    -   ");
    SaveWindowPng(list->hwnd(), "selection_list.png");

    // 表示変更 to 3 characters.
    ModalScript change({[] {
        HWND box = FindDialog("表示変更");
        if (box == nullptr) return false;
        SetWindowTextW(GetDlgItem(box, IDC_DISPLAY_CHANGE_WIDTH), L"3");
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDC_DISPLAY_CHANGE_RUN, BN_CLICKED), 0);
        return true;
    }});
    SendCommand(list->hwnd(), ID_SELECTION_DISPLAY_CHANGE);
    EXPECT_TRUE(change.WaitUntilFinished());
    EXPECT_EQ(list->Width(), 3);
    // The count is set right in the new width: one digit after two spaces, where it had seven at a
    // width of 8.
    EXPECT_EQ(list->CellText(0, 1), "  1");
    DrainMessages();

    // A double click on 音楽 x 書道 lists its three students; one on the
    // diagonal opens nothing.
    CMatrixTable& matrix = list->Matrix();
    std::vector<std::string> names;
    ModalScript students({[&] {
        HWND box = FindDialog("選択生徒一覧");
        if (box == nullptr) return false;
        auto* dialog = dynamic_cast<master_ui::CSelectedStudentsDlg*>(fw::Window::FromHandle(box));
        if (dialog == nullptr) return false;
        // The first cell of a student's row is the name. The list should come to three names, the
        // number shown in the cell for 音楽 and 書道.
        for (int head : dialog->Students()) names.push_back(SelectedStudentCells(head)[0]);
        SaveWindowPng(box, "selected_students.png");
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return true;
    }});
    SendMessageW(list->hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON,
                 MAKELPARAM(matrix.ColumnX(2) + 2, matrix.RowY(0) + 2));
    EXPECT_TRUE(students.WaitUntilFinished());
    const std::vector<std::string> expected = {"青木翔太", "川口陽菜", "久保芽依"};
    EXPECT_EQ(names, expected);
    SendMessageW(list->hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON,
                 MAKELPARAM(matrix.ColumnX(1) + 2, matrix.RowY(1) + 2));
    DrainMessages();
    EXPECT_EQ(FindDialog("選択生徒一覧"), nullptr);

    // Closing brings the group's detail back.
    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Caption(Active()), "選択群詳細設定");
}

// Maps each file's path to its bytes, subfolders included, so comparing two results shows a file
// added, removed or altered. The files are read in binary, without newline translation. An empty
// file gives an empty string.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().string()] = bytes.str();
    }
    return files;
}

class JuniorHighGroupCommands : public SampleScreenTest {
  protected:
    void SetUp() override {
        SetUpFrame(kMasterListViews);
        LoadJuniorHigh();
    }
};

TEST_F(JuniorHighGroupCommands, OpenNoWindowAndChangeNoFile) {
    // Without the junior-high edition the checks below would prove nothing about it, so the test
    // stops here if the sample loaded as another kind.
    ASSERT_EQ(g_schoolKind, kJuniorHighEdition);
    const auto before = FolderContents(folder.path());
    // Compared by pointer after each command, which also works when no screen is open and the
    // pointer is null.
    app::CChildFrame* active = Active();
    for (int command : {kGroupDetailCommand, kSelectionListCommand, 32863, 806, 807}) {
        Command(command);
        DrainMessages();
        EXPECT_EQ(Active(), active) << command;
    }
    // The comparison is made inside EXPECT_TRUE, so a failure does not print the contents of both
    // folders as EXPECT_EQ would.
    EXPECT_TRUE(FolderContents(folder.path()) == before);
}

}  // namespace
}  // namespace kvr::uitest
