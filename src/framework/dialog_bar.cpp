/*
 * Makes a modeless dialog serve as a bar of the frame. Create comes first, since it stores the
 * frame that OnCommand routes through. Clicks travel to the frame's route as commands and other
 * notifications as control codes; UpdateCommands carries the route's answers back to the buttons.
 */
#include "framework/dialog_bar.h"

#include "framework/mdi_frame.h"

namespace kvr::fw {

bool DialogBar::Create(MdiFrame& frame, int id) {
    frame_ = &frame;
    id_ = id;
    if (!CreateModeless(frame.hwnd())) return false;
    // CreateModeless has just shown the dialog, so it is hidden again here.
    ShowWindow(hwnd(), SW_HIDE);
    SetWindowLongPtrW(hwnd(), GWLP_ID, id);
    RECT rect;
    GetWindowRect(hwnd(), &rect);
    // Measured once, so DesiredSize keeps giving this size even if the window is resized later.
    size_ = {rect.right - rect.left, rect.bottom - rect.top};
    return true;
}

SIZE DialogBar::DesiredSize() const {
    return size_;
}

void DialogBar::UpdateCommands(MdiFrame& frame) {
    for (HWND item = GetWindow(hwnd(), GW_CHILD); item != nullptr;
         item = GetWindow(item, GW_HWNDNEXT)) {
        wchar_t className[16] = {};
        GetClassNameW(item, className, 16);
        if (lstrcmpiW(className, L"Button") != 0) continue;
        // The type bits hold one value, not separate flags, so they are masked and compared whole.
        // Check boxes and automatic radio buttons match neither test and are skipped.
        const LONG_PTR type = GetWindowLongPtrW(item, GWL_STYLE) & BS_TYPEMASK;
        const bool push = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
        const bool radio = type == BS_RADIOBUTTON;
        if (!push && !radio) continue;
        const CommandState state = frame.UpdateState(GetDlgCtrlID(item));
        // Changed only on a difference, as this runs at idle and needless calls could make the
        // buttons flicker.
        if ((IsWindowEnabled(item) != FALSE) != state.enabled) EnableWindow(item, state.enabled);
        // A radio button only the screen that answers for it marks.
        if (radio && state.handled) {
            const WPARAM check = state.checked ? BST_CHECKED : BST_UNCHECKED;
            if (static_cast<WPARAM>(SendMessageW(item, BM_GETCHECK, 0, 0)) != check)
                SendMessageW(item, BM_SETCHECK, check, 0);
        }
    }
}

bool DialogBar::OnCommand(int id, int code, HWND control) {
    if (frame_ == nullptr) return false;
    // The view of the active screen owns what the bar's controls mean.
    if (control == nullptr || code == BN_CLICKED) return frame_->RouteCommandId(id);
    return frame_->RouteControlCode(id, code);
}

}  // namespace kvr::fw
