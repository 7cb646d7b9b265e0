#include "app/docking_pane.h"

#include <windowsx.h>

#include <algorithm>

#include "framework/gdi.h"

namespace kvr::app {

namespace {

constexpr wchar_t kClassName[] = L"KvrDockPane";
constexpr int kButtonSize = 14;
constexpr int kTrackerWidth = 4;

constexpr DWORD kDockedStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD kFloatingStyle =
    WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_CLIPCHILDREN;

bool Inside(const RECT& rect, int x, int y) {
    const POINT point{x, y};
    return PtInRect(&rect, point) != FALSE;
}

}  // namespace

bool CDockPaneBar::Create(HWND frame, int id, std::string_view caption, UINT hiddenMessage,
                          std::function<void()> relayout) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterClass(instance, kClassName, LoadCursorW(nullptr, IDC_ARROW),
                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), CS_DBLCLKS))
        return false;
    frame_ = frame;
    hiddenMessage_ = hiddenMessage;
    relayout_ = std::move(relayout);
    caption_ = caption;
    id_ = id;
    return CreateEx(0, kClassName, caption, kDockedStyle, 0, 0, dockedWidth_, floatingSize_.cy,
                    frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance);
}

bool CDockPaneBar::Host(fw::Dialog& dialog) {
    dialog_ = &dialog;
    if (!dialog.CreateModeless(hwnd())) {
        dialog_ = nullptr;
        return false;
    }
    RECT rect{};
    GetWindowRect(dialog.hwnd(), &rect);
    floatingSize_ = {rect.right - rect.left, rect.bottom - rect.top};
    dockedWidth_ = floatingSize_.cx + kSizingEdge + kBorder;
    FitDialog();
    ShowWindow(dialog.hwnd(), SW_SHOWNA);
    if (relayout_) relayout_();
    return true;
}

bool CDockPaneBar::IsShown() const {
    return IsAlive() && IsWindowVisible(hwnd());
}

RECT CDockPaneBar::Layout(RECT area) {
    if (!IsAlive() || !docked_ || !IsWindowVisible(hwnd())) return area;
    const int width = std::min<int>(dockedWidth_, std::max<int>(0, area.right - area.left));
    SetWindowPos(hwnd(), nullptr, area.left, area.top, width, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    area.left += width;
    return area;
}

RECT CDockPaneBar::CloseBoxRect() const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int right = client.right - kSizingEdge - kBorder;
    return RECT{right - kButtonSize - 2, 3, right - 2, 3 + kButtonSize};
}

RECT CDockPaneBar::FloatButtonRect() const {
    RECT close = CloseBoxRect();
    return RECT{close.left - kButtonSize - 2, close.top, close.left - 2, close.bottom};
}

RECT CDockPaneBar::SizingEdgeRect() const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    return RECT{client.right - kSizingEdge, client.top, client.right, client.bottom};
}

RECT CDockPaneBar::DialogRect() const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    if (!docked_) return client;
    return RECT{0, kGripperHeight, std::max<LONG>(0, client.right - kSizingEdge - kBorder),
                std::max<LONG>(kGripperHeight, client.bottom - kBorder)};
}

void CDockPaneBar::FitDialog() {
    if (dialog_ == nullptr || !dialog_->IsAlive()) return;
    const RECT rect = DialogRect();
    SetWindowPos(dialog_->hwnd(), nullptr, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CDockPaneBar::OnPaint() {
    fw::PaintDC paint(hwnd());
    HDC dc = paint.get();
    if (docked_) {
        const RECT floatRect = FloatButtonRect();
        // Two grip lines along the band, up to the buttons.
        for (int y : {7, 11}) {
            RECT line{4, y, std::max<LONG>(4, floatRect.left - 4), y + 3};
            DrawEdge(dc, &line, BDR_RAISEDINNER, BF_RECT);
        }
        RECT close = CloseBoxRect();
        RECT floating = floatRect;
        DrawFrameControl(dc, &close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
        DrawFrameControl(dc, &floating, DFC_CAPTION, DFCS_CAPTIONRESTORE);
        RECT edge = SizingEdgeRect();
        DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    }
    return true;
}

bool CDockPaneBar::OnSize(UINT, int, int) {
    FitDialog();
    InvalidateRect(hwnd(), nullptr, TRUE);
    return true;
}

bool CDockPaneBar::OnMouseButton(UINT message, int x, int y) {
    if (!docked_) return false;
    if (message == WM_LBUTTONDOWN) {
        if (Inside(CloseBoxRect(), x, y)) {
            HidePane(true);
            return true;
        }
        if (Inside(FloatButtonRect(), x, y)) {
            Float();
            return true;
        }
        if (Inside(SizingEdgeRect(), x, y)) {
            tracking_ = true;
            trackStart_ = x;
            POINT point{x, y};
            ClientToScreen(hwnd(), &point);
            trackX_ = point.x;
            SetCapture(hwnd());
            DrawTracker(trackX_);
            return true;
        }
        return false;
    }
    if (message == WM_LBUTTONDBLCLK && y < kGripperHeight && !Inside(CloseBoxRect(), x, y)) {
        Float();
        return true;
    }
    if (message == WM_LBUTTONUP && tracking_) {
        EndTracking(true);
        return true;
    }
    return false;
}

bool CDockPaneBar::OnSetCursor(HWND window, UINT hitTest, UINT) {
    if (window != hwnd() || hitTest != HTCLIENT || !docked_) return false;
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(hwnd(), &point);
    if (!Inside(SizingEdgeRect(), point.x, point.y)) return false;
    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    return true;
}

bool CDockPaneBar::OnClose() {
    HidePane(true);
    return true;
}

bool CDockPaneBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_MOUSEMOVE:
            if (tracking_) {
                POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                ClientToScreen(hwnd(), &point);
                DrawTracker(trackX_);
                trackX_ = point.x;
                DrawTracker(trackX_);
                return true;
            }
            break;
        case WM_CAPTURECHANGED:
            if (tracking_) EndTracking(false);
            break;
        case WM_NCLBUTTONDBLCLK:
            if (!docked_ && wParam == HTCAPTION) {
                Dock();
                result = 0;
                return true;
            }
            break;
        default:
            break;
    }
    return false;
}

void CDockPaneBar::DrawTracker(int x) {
    RECT rect{};
    GetWindowRect(hwnd(), &rect);
    fw::ClientDC screen(nullptr);
    static const WORD kHalftone[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    const fw::Bitmap pattern(CreateBitmap(8, 8, 1, 1, kHalftone));
    const fw::Brush brush(CreatePatternBrush(pattern.get()));
    fw::SelectGuard selected(screen.get(), brush.get());
    PatBlt(screen.get(), x - kTrackerWidth / 2, rect.top, kTrackerWidth, rect.bottom - rect.top,
           PATINVERT);
}

void CDockPaneBar::EndTracking(bool apply) {
    if (!tracking_) return;
    tracking_ = false;
    DrawTracker(trackX_);
    if (GetCapture() == hwnd()) ReleaseCapture();
    if (!apply) return;
    RECT rect{};
    GetWindowRect(hwnd(), &rect);
    // The edge moves as far as the mouse did, wherever on the edge it was
    // pressed, so a press without a move leaves the width as it was.
    const int moved = trackX_ - (rect.left + trackStart_);
    dockedWidth_ = std::max<int>(kMinimumSize, rect.right - rect.left + moved);
    if (relayout_) relayout_();
}

void CDockPaneBar::Float() {
    if (!docked_) return;
    RECT rect{};
    GetWindowRect(hwnd(), &rect);
    docked_ = false;
    // Without WS_CHILD the id's field is the window's menu: the id left there
    // would be read as a menu handle, and whenever a menu of this process
    // held a matching handle, its bar would take part of the client area.
    SetWindowLongPtrW(hwnd(), GWLP_ID, 0);
    SetWindowLongPtrW(hwnd(), GWL_STYLE, kFloatingStyle);
    SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    SetParent(hwnd(), nullptr);
    SetWindowLongPtrW(hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(frame_));
    SetText(caption_);
    RECT frameRect{0, 0, floatingSize_.cx, floatingSize_.cy};
    AdjustWindowRectEx(&frameRect, kFloatingStyle, FALSE, WS_EX_TOOLWINDOW);
    SetWindowPos(hwnd(), HWND_TOP, rect.left + 20, rect.top + 20, frameRect.right - frameRect.left,
                 frameRect.bottom - frameRect.top, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    FitDialog();
    if (relayout_) relayout_();
}

void CDockPaneBar::Dock() {
    if (docked_) return;
    docked_ = true;
    SetWindowLongPtrW(hwnd(), GWL_STYLE, kDockedStyle);
    SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, 0);
    SetWindowLongPtrW(hwnd(), GWLP_ID, id_);
    SetParent(hwnd(), frame_);
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    if (relayout_) relayout_();
    FitDialog();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void CDockPaneBar::HidePane(bool tellFrame) {
    ShowWindow(hwnd(), SW_HIDE);
    if (relayout_) relayout_();
    if (tellFrame && frame_ != nullptr) PostMessageW(frame_, hiddenMessage_, 0, 0);
}

void CDockPaneBar::ShowDocked() {
    if (!docked_) Dock();
    ShowWindow(hwnd(), SW_SHOWNA);
    if (relayout_) relayout_();
}

}  // namespace kvr::app
