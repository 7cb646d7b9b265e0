/*
 * Tells whether a key message is one of the editing shortcuts, pressed while an edit control has
 * the focus.
 */
#include "framework/edit_keys.h"

namespace kvr::fw {

namespace {

bool Held(int key) {
    return GetKeyState(key) < 0;
}

bool FocusIsEdit() {
    HWND focus = GetFocus();
    if (focus == nullptr) return false;
    wchar_t name[16] = {};
    GetClassNameW(focus, name, 16);
    return lstrcmpiW(name, L"Edit") == 0;
}

}  // namespace

bool IsKeyOfFocusedEdit(const MSG& message) {
    // Alt+Backspace arrives as WM_SYSKEYDOWN, so both messages count.
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    const bool control = Held(VK_CONTROL), shift = Held(VK_SHIFT), alt = Held(VK_MENU);
    bool editKey = false;
    switch (message.wParam) {
        case 'C':
        case 'X':
        case 'V':
        case 'Z':
            // The modifiers must match exactly: Ctrl+Z counts, Ctrl+Shift+Z does not.
            editKey = control && !shift && !alt;
            break;
        case VK_INSERT:
            // Exactly one of the two: Ctrl+Insert copies, Shift+Insert pastes.
            editKey = (control != shift) && !alt;
            break;
        case VK_DELETE:
            editKey = shift && !control && !alt;
            break;
        case VK_BACK:
            editKey = alt && !control && !shift;
            break;
        default:
            break;
    }
    // The focus is looked up only once the key has matched.
    return editKey && FocusIsEdit();
}

}  // namespace kvr::fw
