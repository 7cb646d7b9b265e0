/*
 * Drives the piece and master-list screens through clicks, menu commands and keys, so a test can
 * delete, sort, move or save as a user does. A class's pieces are reached from the counts screen
 * by a double click into the detail screen; master lists are opened by a command and take the
 * Delete key. A question that blocks its caller is answered by a ModalScript, which has to exist
 * before the input that raises it. Messages are drained between steps so that the next one finds
 * the screen settled.
 */
#include "delete_elsewhere_steps.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/child_frame.h"
#include "app/screen_views.h"
#include "base/screen_types.h"
#include "construction/piece_lists.h"
#include "data/piece_rec.h"
#include "data/tables.h"
#include "datasets/timetable_file_ops.h"
#include "datasets_ids.h"
#include "framework/message_pump.h"
#include "master/piece_detail.h"
#include "master/ui/master_list_view.h"
#include "master/ui/piece_counts_view.h"
#include "master/ui/piece_detail_view.h"
#include "master_ids.h"
#include "modal_script.h"
#include "pieces_ids.h"
#include "ui_driver.h"

namespace kvr::uitest {

// A point inside a row, three characters from the left edge. The 2 skips the two lines above the
// first shown row. With top 20, lineHeight 16 and firstRow 5, row 7 gives 20 + 4 * 16 + 8 = 92.
// Nothing is scrolled, so the row has to be in sight already.
POINT PieceListRowCentre(const CListTable& list, int row) {
    return {list.left + 3 * list.charWidth,
            list.top + (row - list.firstRow + 2) * list.lineHeight + list.lineHeight / 2};
}

namespace {

constexpr int kPiecesByClassCommand = 32783;

template <class View>
View* ActiveScreenView(app::CMainFrame& frame) {
    // No active child, a child of another kind and a different view all end as nullptr, so callers
    // have one case to test.
    auto* screen = dynamic_cast<app::CChildFrame*>(frame.ActiveChild());
    return screen != nullptr ? dynamic_cast<View*>(screen->View()) : nullptr;
}

void CloseActiveScreen(app::CMainFrame& frame) {
    if (fw::MdiChild* screen = frame.ActiveChild()) SendMessageW(screen->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
}

std::string TrimmedCode(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

void RegisterPieceDeleteScreens() {
    app::RegisterScreenViews({SCREEN_PIECES_BY_CLASS, SCREEN_PIECES_BY_CLASS_DETAIL});
}

// Returns the detail view with both screens left open, which the caller has to close. On failure
// it returns nullptr.
master_ui::CPieceDetailView* OpenClassPieceDetail(app::CMainFrame& frame, int cls) {
    SendMessageW(frame.hwnd(), WM_COMMAND, MAKEWPARAM(kPiecesByClassCommand, 0), 0);
    DrainMessages();
    auto* counts = ActiveScreenView<master_ui::CPieceCountsView>(frame);
    EXPECT_NE(counts, nullptr) << "クラス別コマ設定 did not open";
    if (counts == nullptr) return nullptr;
    // Classes count from 1 and rows from 0: class 3 is on row 2.
    const POINT classRow = PieceListRowCentre(counts->List(), cls - 1);
    DoubleClick(counts->hwnd(), classRow.x, classRow.y);
    DrainMessages();
    auto* detail = ActiveScreenView<master_ui::CPieceDetailView>(frame);
    EXPECT_NE(detail, nullptr) << "詳細 did not open";
    if (detail == nullptr) {
        // Closes the screen in front, so a detail that failed to open does not leave the counts
        // behind.
        CloseActiveScreen(frame);
        return nullptr;
    }
    EXPECT_EQ(g_pieceDetailRow, cls);
    return detail;
}

// Returns the code of the deleted piece, or an empty string when the row holds no piece or the
// count did not fall.
std::string DeleteDetailRow(master_ui::CPieceDetailView* detail, int row) {
    const int index = ListedPieceOfRow(g_pieceLists[0], row, detail->List().IsDetailed());
    if (index < 0) return {};
    // The list holds piece numbers counted from 1, so piece 1 is g_pieces[0] below.
    const int piece = g_pieceLists[0].pieces[static_cast<std::size_t>(index)];
    const POINT at = PieceListRowCentre(detail->List(), row);
    Click(detail->hwnd(), at.x, at.y);
    EXPECT_EQ(detail->List().currentRow, row);
    // Copied before the delete, after which this slot need not hold the same piece. The trailing
    // blanks of the ten characters are dropped.
    const std::string chosen = TrimmedCode(std::string(g_pieces[piece - 1].code, 10));
    return DeleteAtDetailCursor(detail) ? chosen : std::string();
}

// Deletes whatever the detail's cursor stands on. Success is judged by the fall in g_pieceCount,
// not by the question having been answered.
bool DeleteAtDetailCursor(master_ui::CPieceDetailView* detail) {
    const int before = g_pieceCount;
    SeenBox question;
    // Set up ahead of the command, because the question holds the command up until something
    // answers it.
    ModalScript script({AnswerBox("クラス別コマ設定（詳細）", IDYES, &question)});
    SendCommand(detail->hwnd(), ID_PIECE_DELETE);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(question.text, "削除してもよろしいですか。");
    return g_pieceCount < before;
}

// Deletes the first listed piece that choose accepts; choose receives the piece number counted
// from 1. The result is empty when nothing was deleted.
std::string DeleteClassPiece(app::CMainFrame& frame, int cls,
                             const std::function<bool(int piece)>& choose) {
    master_ui::CPieceDetailView* detail = OpenClassPieceDetail(frame, cls);
    if (detail == nullptr) return {};
    std::string code;
    const bool detailed = detail->List().IsDetailed();
    // Stops at the first code obtained. A row whose delete fails leaves code empty, and the search
    // goes on with the next row.
    for (int row = 0; row < detail->List().CountRows() && code.empty(); ++row) {
        const int index = ListedPieceOfRow(g_pieceLists[0], row, detailed);
        // The index is tested first, so choose is not asked about a row without a piece.
        if (index < 0 || !choose(g_pieceLists[0].pieces[static_cast<std::size_t>(index)])) continue;
        code = DeleteDetailRow(detail, row);
    }
    EXPECT_FALSE(code.empty()) << "no piece of class " << cls << " was deleted";
    // Closing the detail brings the counts back; closing those, the screen
    // the teacher came from.
    CloseActiveScreen(frame);
    // Checked first, so that the screen the caller had open is not closed when the counts are no
    // longer there.
    if (ActiveScreenView<master_ui::CPieceCountsView>(frame) != nullptr) CloseActiveScreen(frame);
    return code;
}

namespace {

// Keys on the system's keyboard go through the program's own loop.
void PumpUntil(const std::function<bool()>& done, int milliseconds) {
    // The condition is tested before any waiting, so one already met returns at once. Running out
    // of time is not reported; callers check the outcome themselves.
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    while (!done() && GetTickCount64() < deadline) {
        fw::PumpWaitingMessages();
        // Sleeps until input arrives, for 20 ms at most, so the condition is tested again even
        // when no message comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// The master list the menu command opens, in front; null when it did not open.
master_ui::CMasterListView* OpenList(app::CMainFrame& frame, int command) {
    SendMessageW(frame.hwnd(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
    DrainMessages();
    auto* list = ActiveScreenView<master_ui::CMasterListView>(frame);
    EXPECT_NE(list, nullptr) << "the list did not open";
    // Keys from the system's keyboard go to the foreground window, so the frame has to be in front
    // before Delete is pressed.
    SetForegroundWindow(frame.hwnd());
    return list;
}

// The list's row (0-based) scrolled into sight and clicked, which takes
// the focus.
void ClickListRow(master_ui::CMasterListView* list, int row) {
    // Must come before the rectangle is taken, since scrolling moves the row.
    list->List().EnsureVisible(row);
    DrainMessages();
    const RECT cell = list->List().CellRect(row, 0);
    Click(list->List().hwnd(), (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    DrainMessages();
    EXPECT_EQ(list->List().SelectedRow(), row);
    EXPECT_EQ(GetFocus(), list->List().hwnd()) << "the list has not the focus";
}

}  // namespace

std::string DeleteFirstListRow(app::CMainFrame& frame, int command, const std::string& caption) {
    return DeleteListRow(frame, command, caption, 0);
}

// Returns the text of the question, for the caller to compare; it is empty when the list did not
// open. The question is answered with Yes.
std::string DeleteListRow(app::CMainFrame& frame, int command, const std::string& caption,
                          int row) {
    master_ui::CMasterListView* list = OpenList(frame, command);
    if (list == nullptr) return {};
    ClickListRow(list, row);
    SeenBox question;
    ModalScript script({AnswerBox(caption, IDYES, &question)});
    SystemKeys({VK_DELETE});
    // The key arrives through the input queue, so messages are pumped until the script has
    // answered the question or given up.
    PumpUntil([&script] { return script.Finished() || script.GaveUp(); }, kDefaultTimeoutMs);
    DrainMessages();
    EXPECT_TRUE(script.WaitUntilFinished()) << "Delete asked nothing";
    return question.text;
}

void SortListByHeading(app::CMainFrame& frame, int command, int column) {
    master_ui::CMasterListView* list = OpenList(frame, command);
    if (list == nullptr) return;
    HWND header = reinterpret_cast<HWND>(SendMessageW(list->List().hwnd(), LVM_GETHEADER, 0, 0));
    ASSERT_NE(header, nullptr);
    RECT rect{};
    // The rectangle is in the heading bar's own coordinates, which is why the click below goes to
    // that window and not to the list.
    ASSERT_TRUE(SendMessageW(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&rect)));
    Click(header, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    DrainMessages();
}

// The row needs another one below it: the selection is expected to follow the record to row + 1.
void MoveListRowDown(app::CMainFrame& frame, int command, int row) {
    master_ui::CMasterListView* list = OpenList(frame, command);
    if (list == nullptr) return;
    ClickListRow(list, row);
    // 下へ移動 from the menu.
    SendMessageW(frame.hwnd(), WM_COMMAND, MAKEWPARAM(ID_RECORD_MOVE_DOWN, 0), 0);
    DrainMessages();
    EXPECT_EQ(list->List().SelectedRow(), row + 1) << "the row did not move down";
}

void NextScreen(app::CMainFrame& frame) {
    const fw::MdiChild* before = frame.ActiveChild();
    // Ctrl+F6 is the MDI key for the next child window. With no other child the active one stays
    // the same, and the wait below runs its full time.
    SystemKeys({VK_CONTROL, VK_F6});
    PumpUntil([&] { return frame.ActiveChild() != before; }, kDefaultTimeoutMs);
    DrainMessages();
}

// Answers two windows in turn, the file manager and then its question. The result is true when
// both were answered; if no question comes up, the script stays unfinished.
bool SaveTimetableAs(HWND window, int command, const std::string& name) {
    const std::string caption = TimetableModeCaption(kSaveTimetable);
    ModalScript script({[caption, name] {
                            // Caption and control id together pick the window, as the caption
                            // alone would also fit the question.
                            HWND dialog = FindBoxWith(caption, IDC_TIMETABLE_FILE_NAME);
                            if (dialog == nullptr) return false;
                            SetText(GetDlgItem(dialog, IDC_TIMETABLE_FILE_NAME), name);
                            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                            return true;
                        },
                        [caption] {
                            // The question shares the manager's caption.
                            HWND box = FindBoxWith(caption, IDYES);
                            if (box == nullptr) return false;
                            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
                            return true;
                        }});
    // By the time the command returns its dialogs are closed, so the script's state is read
    // without a further wait.
    SendCommand(window, command);
    return script.Finished();
}

}  // namespace kvr::uitest
