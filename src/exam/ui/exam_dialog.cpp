/*
 * Centres the window before Init runs and sends both confirming ids through Confirm, which can
 * refuse the close; unrelated commands go on to fw::Dialog.
 */
#include "exam/ui/exam_dialog.h"

#include "app/window_layout.h"
#include "exam_ids.h"

namespace kvr::exam_ui {

bool CExamDialog::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    return Init();
}

bool CExamDialog::OnCommand(int id, int code, HWND control) {
    if (id == confirmId_ || id == IDOK) {
        if (Confirm()) EndDialog(IDOK);
        return true;
    }
    if (id == IDC_EXAM_CANCEL || id == IDCANCEL) {
        EndDialog(IDCANCEL);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::exam_ui
