// What a teacher does around a delete or a sort made while other screens
// stay open:
// a piece deleted through クラス別コマ設定 from the menu and the 詳細 of its
// class, and the timetable saved through the file manager.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "app/main_frame.h"

namespace kvr {
class CListTable;
}

namespace kvr::master_ui {
class CPieceDetailView;
}

namespace kvr::uitest {

// The centre of a body row of a painted piece list, in its screen's client
// area.
POINT PieceListRowCentre(const CListTable& list, int row);

// クラス別コマ設定 from the menu, a double click on the class into its 詳細,
// the piece's row clicked, 削除 answered Yes, and both screens closed again.
// The screens the steps open; registered by the suite before its frame opens them.
void RegisterPieceDeleteScreens();

// クラス別コマ設定 from the menu and a double click on the class (1-based)
// into its 詳細, which stays open; null when it did not open.
master_ui::CPieceDetailView* OpenClassPieceDetail(app::CMainFrame& frame, int cls);
// The detail's row (0-based) clicked and its 削除 answered Yes: the deleted
// piece's code, trimmed, or empty when nothing was deleted.
std::string DeleteDetailRow(master_ui::CPieceDetailView* detail, int row);
// The detail's 削除 answered Yes, with no click, on the row its cursor stands
// on: whether a piece was deleted.
bool DeleteAtDetailCursor(master_ui::CPieceDetailView* detail);

// Deletes the first piece listed for the class (1-based) that choose takes
// (it is given the piece row); the deleted piece's code, trimmed, or empty
// when no row was taken or nothing was deleted. The screens the steps opened
// are closed again, so the screen active before is active again.
std::string DeleteClassPiece(app::CMainFrame& frame, int cls,
                             const std::function<bool(int piece)>& choose);

// The master list the menu command opens, its first row clicked, Delete
// pressed on the window that has the focus and the question (a box with
// the caption) answered Yes. The list stays open. The question's text, empty
// when none was asked.
std::string DeleteFirstListRow(app::CMainFrame& frame, int command, const std::string& caption);
// The same with the list's row (0-based) clicked.
std::string DeleteListRow(app::CMainFrame& frame, int command, const std::string& caption, int row);

// The master list the menu command opens, sorted by a click on the heading
// of the column. The list stays open.
void SortListByHeading(app::CMainFrame& frame, int command, int column);

// The master list the menu command opens, its row (0-based) clicked and
// 下へ移動 chosen from the menu. The list stays open.
void MoveListRowDown(app::CMainFrame& frame, int command, int row);

// Ctrl+F6 on the keyboard: the next screen comes to the front.
void NextScreen(app::CMainFrame& frame);

// 時間割保存 (the command sent to window) answered in the file manager with
// the name and Yes to its question; whether the steps all ran.
bool SaveTimetableAs(HWND window, int command, const std::string& name);

}  // namespace kvr::uitest
