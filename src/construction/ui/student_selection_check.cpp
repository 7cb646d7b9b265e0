#include "construction/ui/student_selection_check.h"

namespace kvr::ui {

// The dialog belongs to the student screens, which are not built yet: the
// button is offered and does nothing until then.
void OpenStudentSelectionCheck(HWND) {}

}  // namespace kvr::ui
