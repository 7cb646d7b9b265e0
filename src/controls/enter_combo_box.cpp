#include "controls/enter_combo_box.h"

namespace kvr::controls {

int g_comboKeySent = 0;

bool CEnterComboBox::PreTranslateMessage(MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    if (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE) return false;
    g_comboKeySent = 1;
    fw::WindowRef(ParentHandle()).Send(WM_KEYDOWN, message.wParam);
    return true;
}

bool CEnterComboBox::OnReflectedCommand(int code) {
    if (code != CBN_KILLFOCUS) return false;
    const fw::WindowRef parent(ParentHandle());
    const bool keySent = g_comboKeySent != 0;
    g_comboKeySent = 0;
    if (!keySent) parent.Send(WM_KEYDOWN, VK_RETURN);
    return true;
}

void CEnterComboBox::OnDestroy() {
    // Not every system reports the focus loss of a box being destroyed; a
    // flag left set would swallow the end of the next edit.
    g_comboKeySent = 0;
}

}  // namespace kvr::controls
