// The special-subject screens and the pair screen on a copy of the sample
// under real windows: the list and its hand-over to the detail screen and
// back, a new special subject, the refusal for an elective group's one, the
// detail's member rows and deletion, the change dialog's checks, and pairs
// formed, switched and dissolved.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/host.h"
#include "data/code.h"
#include "data/default_names.h"
#include "data/piece_pairs.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "framework/input_method.h"
#include "framework/sjis_text.h"
#include "framework/tool_bar.h"
#include "master/member_pick.h"
#include "master/special_subject_list.h"
#include "master/special_subject_pages.h"
#include "master/subject_pick_rows.h"
#include "master/ui/master_list_view.h"
#include "master/ui/pick_subject_dlg.h"
#include "master/ui/piece_pairs_view.h"
#include "master/ui/special_subject_change_dlg.h"
#include "master/ui/special_subject_detail_view.h"
#include "master_model_builder.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "print_pdf.h"
#include "sample_screen_fixture.h"
#include "subject_pick_steps.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr int kSpecialSubjectsCommand = 32781;
constexpr int kSubjectPiecePairsCommand = 32784;

// Head rows and record numbers here count from 1, so record r is g_specialSubjects[r - 1], and 0
// means none.
class SpecialSubjectScreens : public SampleScreenTest {
  protected:
    void SetUp() override {
        SetUpFrame(kMasterListViews);
        LoadJuniorHigh();
    }
    // LVM_GETSUBITEMRECT reads its arguments from the rectangle it fills: the column goes in
    // through top and the wanted part through left, and both are overwritten with coordinates. A
    // cell from (100, 20) to (160, 36) gives (130, 28).
    POINT CellCentre(HWND list, int row, int column) {
        RECT rect{};
        rect.top = column;
        rect.left = LVIR_LABEL;
        SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // Whether the menu bar's popup with the command shows it grayed once
    // opened (its update handlers run).
    bool Grayed(int command) {
        HMENU bar = GetMenu(frame->hwnd());
        for (int i = 0; i < GetMenuItemCount(bar); ++i) {
            // GetSubMenu gives null for a bar item without a popup, and GetMenuState gives -1 when
            // the popup lacks the command, so the loop passes over both.
            HMENU popup = GetSubMenu(bar, i);
            if (popup == nullptr ||
                GetMenuState(popup, command, MF_BYCOMMAND) == static_cast<UINT>(-1))
                continue;
            // The message names the popup by its handle and its position in the bar. It is sent
            // before the state is read, as the gray flag is brought up to date only by the update
            // handlers it sets off.
            SendMessageW(frame->hwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                         MAKELPARAM(i, 0));
            return (GetMenuState(popup, command, MF_BYCOMMAND) & MF_GRAYED) != 0;
        }
        // The failure is recorded explicitly, since a bare false would satisfy a test that expects
        // the item not to be grayed.
        ADD_FAILURE() << "no menu item " << command;
        return false;
    }
    // A special subject of the sample with members; its head row.
    int AnyHeadWithMembers() {
        // Takes the first head whose member count is above zero. The callers assert that the
        // result is greater than 0 before they use it as an index.
        for (const MasterRow& row : SpecialSubjectRows())
            if (CountSpecialSubjectMemberRows(row.record) > 0) return row.record;
        return 0;
    }
};

TEST_F(SpecialSubjectScreens, TheMemberCountOpensTheDetailAndClosingItBringsTheListBack) {
    Command(kSpecialSubjectsCommand);
    auto* list = ActiveView<master_ui::CMasterListView>();
    ASSERT_NE(list, nullptr);
    const std::vector<MasterRow> rows = SpecialSubjectRows();
    ASSERT_GT(rows.size(), 0u);
    EXPECT_EQ(list->List().RowCount(), static_cast<int>(rows.size()));
    // Row 0 matches rows[0], which is why the detail's head is later compared with that record.
    // Column 2 is the cell whose double click opens the detail.
    const POINT at = CellCentre(list->List().hwnd(), 0, 2);
    DoubleClick(list->List().hwnd(), at.x, at.y);
    DrainMessages();
    auto* detail = ActiveView<master_ui::CSpecialSubjectDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Head(), rows[0].record);
    EXPECT_EQ(detail->Members().rowCount, CountSpecialSubjectMemberRows(rows[0].record));
    // One screen is open, not two: the detail has taken the list's place, so closing it has to
    // bring the list back.
    EXPECT_EQ(Screens().size(), 1u);
    SaveWindowPng(Active()->hwnd(), "special_subject_detail.png");
    CloseActive();
    DrainMessages();
    EXPECT_NE(ActiveView<master_ui::CMasterListView>(), nullptr);
    EXPECT_EQ(Caption(Active()), "特別科目設定");
}

TEST_F(SpecialSubjectScreens, NewOnAnEmptyTableMakesTheFirstCode) {
    // The table is emptied by its count alone and before the screen opens, so the list starts with
    // no rows and the new record lands at index 0.
    g_specialSubjectCount = 0;
    Command(kSpecialSubjectsCommand);
    auto* list = ActiveView<master_ui::CMasterListView>();
    ASSERT_NE(list, nullptr);
    SendCommand(list->hwnd(), ID_RECORD_NEW);
    DrainMessages();
    // The new row is edited in place. The edit window has to exist before the name is set, and
    // Enter is what stores the record.
    ASSERT_TRUE(list->List().IsEditing());
    SetText(list->List().EditWindow(), "理科総合");
    PressKey(list->List().EditWindow(), VK_RETURN);
    DrainMessages();
    ASSERT_EQ(g_specialSubjectCount, 1);
    // The code is compared at its full width of ten characters: the five of J0001 and five spaces
    // of filling.
    EXPECT_EQ(CodeText(g_specialSubjects[0].code), "J0001     ");
    EXPECT_EQ(g_specialSubjects[0].classCount, 1);
    EXPECT_EQ(g_specialSubjects[0].consecutiveLength, 1);
    EXPECT_EQ(g_specialSubjects[0].hours, 1);
    EXPECT_EQ(list->List().RowCount(), 1);
}

TEST_F(SpecialSubjectScreens, AnElectiveGroupsSpecialSubjectIsNotDeletedHere) {
    const int head = SpecialSubjectRows()[0].record;
    // The two leading bytes JX mark an elective group's special subject. Two bytes are copied
    // without a terminator, so the rest of the code stays as it was.
    std::memcpy(g_specialSubjects[head - 1].code, "JX", 2);
    const int count = g_specialSubjectCount;
    Command(kSpecialSubjectsCommand);
    auto* list = ActiveView<master_ui::CMasterListView>();
    ASSERT_NE(list, nullptr);
    list->List().SelectRow(0);
    SendCommand(list->hwnd(), ID_RECORD_DELETE);
    DrainMessages();
    // The refusal is read from the messages the host has recorded, so no script is needed to close
    // a box.
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text,
              "この特別科目は選択群情報設定画面で登録されています。\n"
              "選択群情報設定画面で削除を行ってください。");
    EXPECT_EQ(g_specialSubjectCount, count);
}

TEST_F(SpecialSubjectScreens, TheDetailListsEveryMemberAndDeletesTheOneOfItsRow) {
    const int head = AnyHeadWithMembers();
    ASSERT_GT(head, 0);
    // The detail screen takes its head from this global, so it is set before the command that
    // opens the screen.
    g_specialSubjectRow = head;
    // Two members; the first names a subject that is gone.
    ASSERT_EQ(InsertSpecialSubjectMember(head, 1), 0);
    // Member records follow their head directly. With head 5 the head is at index 4, the first
    // member at 5 and the second at 6, so head + 1 is the second member, whose code must survive
    // the deletion.
    const std::string kept(CodeText(g_specialSubjects[head + 1].memberSubjectCode));
    CopyCode(g_specialSubjects[head].memberSubjectCode, "L000009999");
    const int members = CountSpecialSubjectMemberRows(head);
    Command(306);
    auto* detail = ActiveView<master_ui::CSpecialSubjectDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Members().rowCount, members);
    const CListTable& t = detail->Members();
    // The rows start two line heights below the table's top. With top 10 and line height 16 the
    // first row begins at 42, and the click at 44 falls inside it.
    Click(detail->hwnd(), t.left + 4, t.top + 2 * t.lineHeight + 2);
    // The answer is queued before the command, because the deletion asks its question while
    // SendCommand is still running.
    host.answers = {true};
    SendCommand(detail->hwnd(), ID_RECORD_DELETE);
    DrainMessages();
    EXPECT_EQ(detail->Members().rowCount, members - 1);
    // The second member has moved up into the deleted one's place, so its code is now found at
    // index head. A deletion of the wrong row would leave the missing subject's code there.
    EXPECT_EQ(CodeText(g_specialSubjects[head].memberSubjectCode), kept);
}

TEST_F(SpecialSubjectScreens, NewOnTheDetailPicksAMemberThatTheListShowsAtOnce) {
    const int head = AnyHeadWithMembers();
    ASSERT_GT(head, 0);
    g_specialSubjectRow = head;
    Command(306);
    auto* detail = ActiveView<master_ui::CSpecialSubjectDetailView>();
    ASSERT_NE(detail, nullptr);
    const int members = detail->Members().rowCount;
    // The first subject no member names yet.
    int pick = -1;
    // The same collection the picker is expected to list, so a position in it serves as the row to
    // click. Its entries are record numbers from 1, hence the - 1 when the subject is looked up.
    const std::vector<int> offered = CollectSubjectPickRecords(kPickSubjects, 0, false);
    for (std::size_t n = 0; pick < 0 && n < offered.size(); ++n) {
        if (!SpecialSubjectHasMember(head, g_subjects[offered[n] - 1].code))
            pick = static_cast<int>(n);
    }
    // Without a subject that is still free there is nothing to pick, and a pick of -1 would aim
    // the click above the rows.
    ASSERT_GE(pick, 0);
    // The script is ready before the command, since the picker is modal and SendCommand returns
    // only once it has closed.
    ModalScript script({PickSubjectRow("特別科目設定", pick)});
    SendCommand(detail->hwnd(), ID_RECORD_NEW);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(detail->Members().rowCount, members + 1);
    // The count in the head record has to keep step with the rows shown. Adding a member also sets
    // the flag that asks for relinking.
    EXPECT_EQ(g_specialSubjects[head - 1].memberCount, members + 1);
    EXPECT_EQ(g_relinkNeeded, 1);
}

TEST_F(SpecialSubjectScreens, AnElectiveGroupsDetailOffersNeitherNewNorDelete) {
    const int head = AnyHeadWithMembers();
    ASSERT_GT(head, 0);
    // The code is changed before the detail opens, so the screen sees an elective group's head
    // from the start. Renaming must stay available for it.
    std::memcpy(g_specialSubjects[head - 1].code, "JX", 2);
    g_specialSubjectRow = head;
    Command(306);
    ASSERT_NE(ActiveView<master_ui::CSpecialSubjectDetailView>(), nullptr);
    EXPECT_TRUE(Grayed(ID_RECORD_NEW));
    EXPECT_TRUE(Grayed(ID_RECORD_DELETE));
    EXPECT_FALSE(Grayed(ID_SPECIAL_SUBJECT_RENAME));
    // The screen's toolbar follows the same update handlers.
    fw::ToolBar* bar = frame->ScreenToolBar(IDR_SPECIAL_SUBJECT_DETAIL_BAR);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
    // A popup is updated when it opens, the toolbar in idle time, so the button states are read
    // after Idle.
    Idle();
    EXPECT_FALSE(SendMessageW(bar->hwnd(), TB_ISBUTTONENABLED, ID_RECORD_NEW, 0));
    EXPECT_TRUE(SendMessageW(bar->hwnd(), TB_ISBUTTONENABLED, ID_SPECIAL_SUBJECT_RENAME, 0));
}

TEST_F(SpecialSubjectScreens, TheDetailPrintsItsMembersRowsOnThePdfPrinter) {
    KVR_NEED_PDF_PRINTER();
    // Earlier output is cleared first, so that a PDF found afterwards comes from this run.
    RemovePdfs();
    const int head = AnyHeadWithMembers();
    ASSERT_GT(head, 0);
    g_specialSubjectRow = head;
    Command(306);
    auto* detail = ActiveView<master_ui::CSpecialSubjectDetailView>();
    ASSERT_NE(detail, nullptr);
    const std::string pdf = PrintToPdf(detail->hwnd(), "特別科目設定（詳細）");
    ASSERT_FALSE(pdf.empty());
    // The expected page count follows from the head's members and the rows per page in force, so
    // the test holds for whichever head the sample offers.
    EXPECT_EQ(PdfPages(pdf), SpecialSubjectDetailPageCount(head, g_listRowsPerPage));
    // The page is checked for the list's heading and for the first cell of the first member. Both
    // go through Utf8 to match the encoding of the extracted text.
    const std::string page = PdfText(pdf, 1);
    EXPECT_NE(page.find(Utf8("コマ一覧")), std::string::npos) << page;
    EXPECT_NE(page.find(Utf8(SpecialSubjectMemberCells(head, 0)[0])), std::string::npos) << page;
    SettleQueue();
    RemovePdfs();
}

class SpecialSubjectChangeDialog : public SpecialSubjectScreens {
  protected:
    // Types text into field k by a click on it and Enter.
    static void Type(master_ui::CSpecialSubjectDlg& dialog, int k, const char* text) {
        // The dialog has one edit window that moves to the field clicked, two pixels inside the
        // box. The text stays in it until the next field is clicked or the register button is
        // pressed, which takes it over.
        const CFieldBox& box = dialog.Field(k);
        Click(dialog.hwnd(), box.left + 2, box.top + 2);
        SetText(dialog.Edit().hwnd(), text);
    }
};

TEST_F(SpecialSubjectChangeDialog, HoursMustBeAMultipleOfTheConsecutiveLength) {
    const int head = AnyHeadWithMembers();
    ASSERT_GT(head, 0);
    // The dialog object is made before the script, whose steps refer to it, and outlives its
    // window.
    master_ui::CSpecialSubjectDlg dialog(head);
    HWND shown = nullptr;
    std::string refusal;
    // DoModal blocks, so the steps run while it is open. The first returns false until the window
    // is found, and the second then runs with shown set.
    ModalScript script({
        [&] {
            shown = FindDialog("特別科目修正");
            return shown != nullptr;
        },
        [&] {
            Type(dialog, kFieldConsecutive, "2");
            // 5 is no multiple of 2 and leaves 1 over, so registering is refused. The 4 typed
            // later divides evenly and is accepted.
            Type(dialog, kFieldHours, "5");
            Type(dialog, kFieldClassCount, "2");
            SaveWindowPng(shown, "special_subject_change.png");
            ClickButton(GetDlgItem(shown, IDC_CHANGE_REGISTER));
            // Taken between the two presses of the button, so that it holds the message of the
            // failed attempt.
            refusal = host.shown.empty() ? "" : host.shown.back().text;
            // The failing field is the one typed into again.
            EXPECT_EQ(dialog.Editing(), kFieldHours);
            // No click is needed this time, as the refusal has put the edit back on the hours
            // field.
            SetText(dialog.Edit().hwnd(), "4");
            ClickButton(GetDlgItem(shown, IDC_CHANGE_REGISTER));
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(frame->hwnd()), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(refusal, "単位数の入力が不正です。\n連続数の整数倍を入力して下さい。");
    EXPECT_EQ(g_specialSubjects[head - 1].hours, 4);
    EXPECT_EQ(g_specialSubjects[head - 1].consecutiveLength, 2);
    EXPECT_EQ(g_specialSubjects[head - 1].classCount, 2);
}

TEST_F(SpecialSubjectChangeDialog, TheInputMethodIsOpenForNamesAndClosedForNumbers) {
    const int head = AnyHeadWithMembers();
    ASSERT_GT(head, 0);
    master_ui::CSpecialSubjectDlg dialog(head);
    std::vector<std::pair<int, bool>> seen;
    ModalScript script({
        [&] {
            HWND shown = FindDialog("特別科目修正");
            if (shown == nullptr) return false;
            // Number and name fields alternate, so the input method has to change state at each
            // click. A state merely left over from the field before would show up as a wrong pair.
            for (int k : {kFieldClassCount, kFieldName, kFieldHours, kFieldAbbreviation}) {
                const CFieldBox& box = dialog.Field(k);
                Click(shown, box.left + 2, box.top + 2);
                // The field really being edited is recorded along with the state, so a click that
                // missed its field fails the comparison too.
                seen.emplace_back(dialog.Editing(), fw::IsInputMethodOpen(dialog.Edit().hwnd()));
            }
            // Posted, not sent, so the step can return before the dialog handles the cancel.
            PostMessageW(shown, WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    });
    dialog.DoModal(frame->hwnd());
    const std::vector<std::pair<int, bool>> expected = {{kFieldClassCount, false},
                                                        {kFieldName, true},
                                                        {kFieldHours, false},
                                                        {kFieldAbbreviation, true}};
    EXPECT_EQ(seen, expected);
}

TEST_F(SpecialSubjectChangeDialog, AnElectiveGroupsOneTakesOnlyItsNameAndAbbreviationByClicks) {
    const int head = AnyHeadWithMembers();
    ASSERT_GT(head, 0);
    std::memcpy(g_specialSubjects[head - 1].code, "JX", 2);
    const int hours = g_specialSubjects[head - 1].hours;
    master_ui::CSpecialSubjectDlg dialog(head);
    int afterNumberClick = 0;
    ModalScript script({
        [&] {
            HWND shown = FindDialog("特別科目修正");
            if (shown == nullptr) return false;
            Type(dialog, kFieldAbbreviation, "国語");
            const CFieldBox& box = dialog.Field(kFieldHours);
            Click(shown, box.left + 2, box.top + 2);
            // The hours field must refuse the click. The test asks only that the edit is not
            // there, and that the stored hours are unchanged after registering.
            afterNumberClick = dialog.Editing();
            ClickButton(GetDlgItem(shown, IDC_CHANGE_REGISTER));
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(frame->hwnd()), IDOK);
    EXPECT_TRUE(dialog.Restricted());
    EXPECT_NE(afterNumberClick, kFieldHours);
    // Two double-byte characters take four bytes, and the fifth is a space of filling.
    EXPECT_EQ(std::string(g_specialSubjects[head - 1].abbreviation, 5), "国語 ");
    EXPECT_EQ(g_specialSubjects[head - 1].hours, hours);
}

TEST_F(SpecialSubjectScreens, PairsAreFormedSwitchedAndDissolved) {
    Command(kSubjectPiecePairsCommand);
    auto* view = ActiveView<master_ui::CPiecePairsView>();
    ASSERT_NE(view, nullptr);
    const int before = view->Pairs().rowCount;
    fw::ToolBar* bar = frame->ScreenToolBar(IDR_PIECE_PAIRS_BAR);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
    EXPECT_EQ(before, CountPiecePairs());
    // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand. Without it the
    // dialog's handlers would not learn of the choice.
    auto choose = [](HWND dialog, int id, int index) {
        SendMessageW(GetDlgItem(dialog, id), CB_SETCURSEL, index, 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    };
    int pieces = 0;
    int shownWhileOpen = 0;
    ModalScript script({
        [&] {
            HWND shown = FindDialog("コマ間属性設定");
            if (shown == nullptr) return false;
            choose(shown, 134, 0);
            // Counted after the choice in 134. At least two pieces are needed, since the second
            // attempt pairs index 0 with index 1.
            pieces = static_cast<int>(SendDlgItemMessageW(shown, 478, CB_GETCOUNT, 0, 0));
            choose(shown, 478, 0);
            choose(shown, 142, 0);
            choose(shown, 523, 0);
            SaveWindowPng(shown, "piece_pair_dialog.png");
            ClickButton(GetDlgItem(shown, 415));  // the same piece twice
            // The left side keeps its piece from the refused attempt, and just the right side is
            // chosen again, now with the second piece.
            choose(shown, 142, 0);
            choose(shown, 523, 1);
            ClickButton(GetDlgItem(shown, 415));
            // Read before button 108 closes the dialog, to show that the view follows each
            // registration at once.
            shownWhileOpen = view->Pairs().rowCount;
            ClickButton(GetDlgItem(shown, 108));
            return true;
        },
    });
    // Cleared so that exactly one message is expected: the refusal of the first attempt. The
    // second must store its pair without a message.
    host.shown.clear();
    SendCommand(view->hwnd(), ID_RECORD_NEW);
    EXPECT_TRUE(script.WaitUntilFinished());
    ASSERT_GE(pieces, 2);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].number, 36);
    // The numbered messages the pair dialog shows are in the string table.
    for (auto [number, text] : {std::pair{36, "指定のコマは他の属性ですでに使用しています。"},
                                {43, "コマ間条件制限オーバー"}}) {
        wchar_t loaded[64] = {};
        // The string's number is the message number plus 4, so message 36 is string 40 and message
        // 43 is string 47.
        LoadStringW(GetModuleHandleW(nullptr), number + 4, loaded, 64);
        EXPECT_EQ(fw::ToSjis(loaded), text) << number;
    }
    EXPECT_EQ(shownWhileOpen, before + 1) << "a stored pair shows while the dialog stays";
    ASSERT_EQ(view->Pairs().rowCount, before + 1);
    // The new pair is the last, so its number equals the new row count.
    const int n = before + 1;
    const int first = PiecePairHead(n, 0);
    const int second = PiecePairHead(n, 1);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // The kind holds both the pair's number and the side: pair 1 uses 51 and 52, pair 2 uses 53
    // and 54. Switching adds 100, so pair 1 becomes 151 and 152.
    EXPECT_EQ(g_pieces[first - 1].kind, 49 + 2 * n);
    EXPECT_EQ(g_pieces[second - 1].kind, 50 + 2 * n);
    const CListTable& t = view->Pairs();
    // Row n - 1 is counted from the first row scrolled into view. With top 10, line height 16, n =
    // 3 and firstRow 0, y is 10 + 32 + 32 + 2 = 76, inside the row that starts at 74.
    const int y = t.top + 2 * t.lineHeight + (n - 1 - t.firstRow) * t.lineHeight + 2;
    // The press comes before the double click, as it does from a real mouse. The deletion below
    // then acts on this same row.
    SendMessageW(view->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(t.left + 4, y));
    SendMessageW(view->hwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(t.left + 4, y));
    EXPECT_EQ(g_pieces[first - 1].kind, 149 + 2 * n);
    EXPECT_EQ(g_pieces[second - 1].kind, 150 + 2 * n);
    SaveWindowPng(Active()->hwnd(), "piece_pairs.png");
    host.answers = {true};
    SendCommand(view->hwnd(), ID_RECORD_DELETE);
    DrainMessages();
    EXPECT_EQ(view->Pairs().rowCount, before);
    // A dissolved piece falls back below 50, outside the range from 51 that pairs use.
    EXPECT_LT(g_pieces[first - 1].kind, 50);
    EXPECT_LT(g_pieces[second - 1].kind, 50);
}

}  // namespace
}  // namespace kvr::uitest
