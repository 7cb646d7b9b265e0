// The subject picker of the special-subject, course and elective-group
// details answered as a teacher answers it, and a member added through it.
#pragma once

#include "app/main_frame.h"
#include "modal_script.h"

namespace kvr::uitest {

// The picker (its caption) answered with a click on its row pick (0-based,
// scrolled into view), 選択 and 終了.
ModalScript::Step PickSubjectRow(const char* caption, int pick);

// 特別科目設定（詳細） opened on the special subject headed at the row, and
// 新規 answered in the picker with the first subject it does not list yet,
// which becomes its first member. The detail stays open. Whether the member
// was added.
bool AddFirstMember(app::CMainFrame& frame, int head);

}  // namespace kvr::uitest
