/*
 * Hosts a dialog in a pane that is either a child strip at the left of the frame or a floating
 * popup, and switches one window between the two. Create must come before Host, which takes the
 * pane's sizes from the dialog. From then on docked_ decides how the pane is laid out, painted and
 * clicked. Changes of state or width end in relayout_, through which the owner can share out its
 * area again, with Layout taking the pane's strip. Dragging the right edge draws an inverted bar
 * and sets the new width only on release.
 */
#include "app/docking_pane.h"

#include <algorithm>

#include "framework/cursors.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/inverted_bar.h"
#include "framework/outer_size.h"
#include "framework/program_module.h"
#include "framework/window_parenting.h"

namespace kvr::app {

namespace {

constexpr wchar_t kClassName[] = L"KvrDockPane";
constexpr int kButtonSize = 14;
constexpr int kTrackerWidth = 4;

constexpr DWORD kDockedStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD kFloatingStyle =
    WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_CLIPCHILDREN;

// The right and bottom sides are outside, so rectangles that touch do not both claim a point.
bool Inside(const RECT& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace

bool CDockPaneBar::Create(HWND frame, int id, std::string_view caption, UINT hiddenMessage,
                          std::function<void()> relayout) {
    HINSTANCE instance = fw::ProgramModule();
    // The background is a system colour index plus one, as a window class expects. CS_DBLCLKS is
    // needed for the double click that floats the pane.
    if (!RegisterClass(instance, kClassName, fw::SystemCursor(IDC_ARROW),
                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), CS_DBLCLKS))
        return false;
    // Set before CreateEx, because handlers can already run while the window is being created.
    frame_ = frame;
    hiddenMessage_ = hiddenMessage;
    relayout_ = std::move(relayout);
    caption_ = caption;
    id_ = id;
    return CreateEx(0, kClassName, caption, kDockedStyle, 0, 0, dockedWidth_, floatingSize_.cy,
                    frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance);
}

// Keeps only a pointer to the dialog, so the caller must keep the dialog alive while the pane uses
// it. If creation fails the pointer is cleared again, and FitDialog then does nothing.
bool CDockPaneBar::Host(fw::Dialog& dialog) {
    dialog_ = &dialog;
    if (!dialog.CreateModeless(hwnd())) {
        dialog_ = nullptr;
        return false;
    }
    // Measured before FitDialog stretches the dialog: its own size becomes the floating client
    // size, and the docked width adds the border and the sizing edge.
    const RECT rect = dialog.BoundsOnScreen();
    floatingSize_ = {rect.right - rect.left, rect.bottom - rect.top};
    dockedWidth_ = floatingSize_.cx + kSizingEdge + kBorder;
    FitDialog();
    dialog.Show(SW_SHOWNA);
    if (relayout_) relayout_();
    return true;
}

bool CDockPaneBar::IsShown() const {
    return IsAlive() && IsVisible();
}

// Takes the pane's strip off the left of area and returns the rest: a width of 200 in an area from
// 0 to 800 leaves 200 to 800. A floating or hidden pane takes nothing. In an area narrower than
// the pane, the width is cut to fit.
RECT CDockPaneBar::Layout(RECT area) {
    if (!IsAlive() || !docked_ || !IsVisible()) return area;
    const int width = std::min<int>(dockedWidth_, std::max<int>(0, area.right - area.left));
    SetPosition(nullptr, area.left, area.top, width, area.bottom - area.top,
                SWP_NOZORDER | SWP_NOACTIVATE);
    area.left += width;
    return area;
}

// Measured from the right, so the buttons follow the edge as the pane is resized. The float button
// is placed from this box, so moving one moves both.
RECT CDockPaneBar::CloseBoxRect() const {
    const RECT client = ClientRect();
    const int right = client.right - kSizingEdge - kBorder;
    return RECT{right - kButtonSize - 2, 3, right - 2, 3 + kButtonSize};
}

RECT CDockPaneBar::FloatButtonRect() const {
    RECT close = CloseBoxRect();
    return RECT{close.left - kButtonSize - 2, close.top, close.left - 2, close.bottom};
}

RECT CDockPaneBar::SizingEdgeRect() const {
    const RECT client = ClientRect();
    return RECT{client.right - kSizingEdge, client.top, client.right, client.bottom};
}

RECT CDockPaneBar::DialogRect() const {
    const RECT client = ClientRect();
    if (!docked_) return client;
    // Docked, the dialog lies below the gripper band and left of the sizing edge. The maxima keep
    // a very small pane from giving a rectangle with negative width or height.
    return RECT{0, kGripperHeight, std::max<LONG>(0, client.right - kSizingEdge - kBorder),
                std::max<LONG>(kGripperHeight, client.bottom - kBorder)};
}

void CDockPaneBar::FitDialog() {
    if (dialog_ == nullptr || !dialog_->IsAlive()) return;
    const RECT rect = DialogRect();
    dialog_->SetPosition(nullptr, rect.left, rect.top, rect.right - rect.left,
                         rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CDockPaneBar::OnPaint() {
    fw::PaintDC paint(hwnd());
    const fw::DcOps dc(paint.get());
    if (docked_) {
        const RECT floatRect = FloatButtonRect();
        // Two grip lines along the band, up to the buttons.
        for (int y : {7, 11})
            dc.Edge(RECT{4, y, std::max<LONG>(4, floatRect.left - 4), y + 3}, BDR_RAISEDINNER,
                    BF_RECT);
        dc.FrameControl(CloseBoxRect(), DFC_CAPTION, DFCS_CAPTIONCLOSE);
        dc.FrameControl(floatRect, DFC_CAPTION, DFCS_CAPTIONRESTORE);
        dc.Edge(SizingEdgeRect(), EDGE_RAISED, BF_RECT);
    }
    return true;
}

bool CDockPaneBar::OnSize(UINT, int, int) {
    FitDialog();
    Invalidate();
    return true;
}

bool CDockPaneBar::OnMouseButton(UINT message, int x, int y) {
    // The drawn buttons and the sizing edge exist only while docked; a floating pane has the
    // system's caption and frame instead.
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
            // The press is kept in client coordinates and the bar's place in screen coordinates;
            // EndTracking needs both to work out how far the mouse moved.
            trackStart_ = x;
            trackX_ = ToScreen(POINT{x, y}).x;
            CaptureMouse();
            DrawTracker(trackX_);
            return true;
        }
        return false;
    }
    // A double click on the band floats the pane, except on the close box, where it must not undo
    // the closing.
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
    // The message also arrives for windows inside the pane, whose cursors are left alone.
    if (window != hwnd() || hitTest != HTCLIENT || !docked_) return false;
    const POINT point = CursorPos();
    if (!Inside(SizingEdgeRect(), point.x, point.y)) return false;
    fw::ShowCursorShape(fw::SystemCursor(IDC_SIZEWE));
    return true;
}

bool CDockPaneBar::OnClose() {
    // Closing the floating window only hides it, so the hosted dialog survives and ShowDocked can
    // bring it back.
    HidePane(true);
    return true;
}

bool CDockPaneBar::OnMouseMove(UINT, int x, int y) {
    if (!tracking_) return false;
    // The bar inverts the screen, so drawing it again at the old place erases it. Each draw needs
    // its matching second one, or a trace stays behind.
    DrawTracker(trackX_);
    trackX_ = ToScreen(POINT{x, y}).x;
    DrawTracker(trackX_);
    return true;
}

bool CDockPaneBar::OnCaptureChanged(HWND) {
    // Losing the capture to another window ends the drag without changing the width.
    if (tracking_) EndTracking(false);
    return false;
}

// The base has no hook for clicks on the frame: a double click on the
// floating pane's caption docks it.
bool CDockPaneBar::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_NCLBUTTONDBLCLK || docked_ || wParam != HTCAPTION) return false;
    Dock();
    result = 0;
    return true;
}

void CDockPaneBar::DrawTracker(int x) {
    const RECT rect = BoundsOnScreen();
    fw::InvertHalftoneBar(
        RECT{x - kTrackerWidth / 2, rect.top, x - kTrackerWidth / 2 + kTrackerWidth, rect.bottom});
}

void CDockPaneBar::EndTracking(bool apply) {
    if (!tracking_) return;
    // Cleared first, because releasing the mouse sends a capture change, and OnCaptureChanged
    // would otherwise end the same drag a second time.
    tracking_ = false;
    // Erases the bar while the pane still has the bounds it was drawn with; relayout_ may change
    // them.
    DrawTracker(trackX_);
    if (HasCapture()) ReleaseMouse();
    if (!apply) return;
    const RECT rect = BoundsOnScreen();
    // The edge moves as far as the mouse did, wherever on the edge it was
    // pressed, so a press without a move leaves the width as it was.
    const int moved = trackX_ - (rect.left + trackStart_);
    // With the pane's left side at 100, a width of 200, a press at client x 198 and a release at
    // screen x 330, the mouse moved 330 - 298 = 32 and the width becomes 232. kMinimumSize is the
    // lower limit.
    dockedWidth_ = std::max<int>(kMinimumSize, rect.right - rect.left + moved);
    if (relayout_) relayout_();
}

void CDockPaneBar::Float() {
    if (!docked_) return;
    // Read while still docked, so the popup opens 20 pixels right of and below the pane's old
    // place.
    const RECT rect = BoundsOnScreen();
    // Changed before the window is, because the size messages that follow reach FitDialog, which
    // asks DialogRect for the new state.
    docked_ = false;
    fw::MakeOwnedPopup(hwnd(), frame_, kFloatingStyle, WS_EX_TOOLWINDOW);
    SetText(caption_);
    // floatingSize_ is a client size; the caption and frame are added here so that the dialog
    // keeps its own size inside.
    const SIZE outer = fw::OuterSize(floatingSize_, kFloatingStyle, WS_EX_TOOLWINDOW);
    SetPosition(HWND_TOP, rect.left + 20, rect.top + 20, outer.cx, outer.cy,
                SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    FitDialog();
    if (relayout_) relayout_();
}

void CDockPaneBar::Dock() {
    if (docked_) return;
    docked_ = true;
    fw::MakeChild(hwnd(), frame_, id_, kDockedStyle, 0);
    // Neither moves nor sizes the pane, which is left to the layout. SWP_FRAMECHANGED makes
    // Windows apply the new frame style.
    SetPosition(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    if (relayout_) relayout_();
    // Called after the layout, and needed even if the size stays the same and no size message
    // comes, since the docked dialog has to leave room for the band and the edge.
    FitDialog();
    Invalidate();
}

void CDockPaneBar::HidePane(bool tellFrame) {
    // Hidden before the layout, because Layout gives a strip to any docked pane that is still
    // visible.
    Hide();
    if (relayout_) relayout_();
    // Posted, not sent, so the frame hears of it after the current click or close has been dealt
    // with.
    if (tellFrame && frame_ != nullptr) fw::WindowRef(frame_).Post(hiddenMessage_);
}

void CDockPaneBar::ShowDocked() {
    if (!docked_) Dock();
    Show(SW_SHOWNA);
    // Laid out after Show, since Layout passes over a pane that is not visible.
    if (relayout_) relayout_();
}

}  // namespace kvr::app
