// What a teacher does around a delete made while other screens stay open:
// a piece deleted through クラス別コマ設定 from the menu and the 詳細 of its
// class, and the timetable saved through the file manager.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "app/main_frame.h"

namespace kvr::uitest {

// クラス別コマ設定 from the menu, a double click on the class into its 詳細,
// the piece's row clicked, 削除 answered Yes, and both screens closed again.
// The screens the steps open; registered by the suite before its frame opens them.
void RegisterPieceDeleteScreens();

// Deletes the first piece listed for the class (1-based) that choose takes
// (it is given the piece row); the deleted piece's code, trimmed, or empty
// when no row was taken or nothing was deleted. The screens the steps opened
// are closed again, so the screen active before is active again.
std::string DeleteClassPiece(app::CMainFrame& frame, int cls,
                             const std::function<bool(int piece)>& choose);

// 時間割保存 (the command sent to window) answered in the file manager with
// the name and Yes to its question; whether the steps all ran.
bool SaveTimetableAs(HWND window, int command, const std::string& name);

}  // namespace kvr::uitest
