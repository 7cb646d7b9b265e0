// The students' subject-selection check of the high-school edition, opened
// from the piece check screen.
#pragma once

#include <windows.h>

namespace kvr::ui {

// Shows the selection check modally over owner.
void OpenStudentSelectionCheck(HWND owner);

}  // namespace kvr::ui
