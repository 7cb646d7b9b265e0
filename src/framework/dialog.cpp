#include "framework/dialog.h"

#include "framework/centre_window.h"
#include "framework/mdi_frame.h"
#include "framework/message_pump.h"
#include "framework/window_text.h"

namespace kvr::fw {

namespace {

// Messages whose result a dialog procedure returns itself instead of through
// DWLP_MSGRESULT.
bool ReturnsDirectly(UINT message) {
    switch (message) {
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        case WM_QUERYDRAGICON:
        case WM_INITDIALOG:
            return true;
        default:
            return false;
    }
}

}  // namespace

Dialog::Dialog(int templateId, HINSTANCE instance)
    : templateId_(templateId),
      instance_(instance != nullptr ? instance : GetModuleHandleW(nullptr)) {}

INT_PTR Dialog::DoModal(HWND owner) {
    if (hwnd() != nullptr) return -1;
    modal_ = true;
    ended_ = false;
    result_ = -1;
    if (CreateDialogParamW(instance_, MAKEINTRESOURCEW(templateId_), owner,
                           &Window::StaticDialogProc, reinterpret_cast<LPARAM>(this)) == nullptr) {
        modal_ = false;
        return -1;
    }
    // A dialog opens over its owner unless it placed itself; where the
    // template or the dialog itself put it, it may stand partly off the
    // screen, its buttons out of the mouse's reach.
    if (!placedItself_ && (GetWindowLongPtrW(hwnd(), GWL_STYLE) & (WS_CHILD | DS_CENTER)) == 0)
        CentreOnOwner(hwnd());
    KeepInsideWorkArea(hwnd());
    // A screen given as the owner stands for the whole program: the window
    // that holds it is what waits for the dialog, or the main window would
    // take clicks and keys (another screen, closing this one) meanwhile.
    HWND waiting = owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
    const bool disableOwner = waiting != nullptr && IsWindowEnabled(waiting);
    if (disableOwner) EnableWindow(waiting, FALSE);
    if (!ended_) ShowWindow(hwnd(), SW_SHOW);
    while (!ended_ && IsAlive()) {
        RunIdle();
        if (!PumpOneMessage()) break;
    }
    // The owner is enabled before the dialog goes so that it takes the activation back.
    if (disableOwner) EnableWindow(waiting, TRUE);
    if (IsAlive()) {
        if (waiting != nullptr && GetActiveWindow() == hwnd()) SetActiveWindow(waiting);
        ::DestroyWindow(hwnd());
    }
    modal_ = false;
    return result_;
}

bool Dialog::CreateModeless(HWND owner) {
    if (hwnd() != nullptr) return false;
    modal_ = false;
    ended_ = false;
    if (CreateDialogParamW(instance_, MAKEINTRESOURCEW(templateId_), owner,
                           &Window::StaticDialogProc, reinterpret_cast<LPARAM>(this)) == nullptr)
        return false;
    KeepInsideWorkArea(hwnd());
    ShowWindow(hwnd(), SW_SHOW);
    return true;
}

void Dialog::EndDialog(INT_PTR result) {
    result_ = result;
    ended_ = true;
    if (!modal_ && IsAlive()) ShowWindow(hwnd(), SW_HIDE);
}

std::string Dialog::ItemText(int id) const {
    return GetWindowTextSjis(Item(id));
}

bool Dialog::SetItemText(int id, std::string_view sjis) {
    HWND item = Item(id);
    return item != nullptr && SetWindowTextSjis(item, sjis);
}

bool Dialog::PreTranslateMessage(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || keysToParent_)
        return false;
    // The dialog's keyboard handling takes every key, the frame's
    // accelerators among them: a bar, a pane or a view inside the frame lets
    // the frame see the key first.
    if (MdiFrame* frame = EnclosingFrame()) {
        if (frame->TranslateFrameKeys(message)) return true;
    }
    return IsDialogMessageW(hwnd(), &message) != FALSE;
}

MdiFrame* Dialog::EnclosingFrame() const {
    if ((GetWindowLongPtrW(hwnd(), GWL_STYLE) & WS_CHILD) == 0) return nullptr;
    return dynamic_cast<MdiFrame*>(Window::FromHandle(GetAncestor(hwnd(), GA_ROOT)));
}

bool Dialog::OnCommand(int id, int code, HWND control) {
    (void)control;
    if (code != BN_CLICKED && code != 1) return false;
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

INT_PTR Dialog::DialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Whether the dialog's own set-up placed it: if not, it stands where
        // its template put it, the top-left corner of its owner.
        RECT before{}, after{};
        GetWindowRect(hwnd(), &before);
        const BOOL focus = OnInitDialog() ? TRUE : FALSE;
        GetWindowRect(hwnd(), &after);
        placedItself_ = before.left != after.left || before.top != after.top;
        return focus;
    }
    LRESULT result = 0;
    if (!Dispatch(message, wParam, lParam, result)) return FALSE;
    if (ReturnsDirectly(message)) return static_cast<INT_PTR>(result);
    SetWindowLongPtrW(hwnd(), DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR CALLBACK Window::StaticDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<Dialog*>(lParam);
        if (self == nullptr) return FALSE;
        self->Bind(window);
    }
    auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->hwnd() != window) return FALSE;
    INT_PTR result = FALSE;
    const MSG saved = self->currentCopy_;
    self->currentCopy_ = MSG{window, message, wParam, lParam, 0, {0, 0}};
    try {
        result = self->DialogProc(message, wParam, lParam);
    } catch (...) {
        result = FALSE;  // a failing handler loses its own action, never the program
    }
    self->currentCopy_ = saved;
    if (message == WM_NCDESTROY) {
        self->hwnd_ = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->OnFinalDestroy();
    }
    return result;
}

}  // namespace kvr::fw
