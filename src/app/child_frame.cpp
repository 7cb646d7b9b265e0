#include "app/child_frame.h"

#include "app/display_fonts.h"
#include "app/kvr_app.h"
#include "app/program_icon.h"
#include "app/screen_view.h"
#include "app_rules/screen_entry.h"
#include "base/screen_types.h"
#include "data/span_sync.h"
#include "framework/message_box.h"
#include "framework/window_placement.h"
#include "kvr2014_ids.h"

namespace kvr::app {

CScreenView* CChildFrame::ScreenView() const {
    return dynamic_cast<CScreenView*>(View());
}

HICON CChildFrame::Icon(HINSTANCE instance) const {
    // The framework registers the class without an icon and asks for one only
    // once a frame exists: the class takes it here for every later frame too.
    // A screen shows only its small icon (caption and maximised menu bar).
    return SetProgramClassIcons(hwnd(), instance);
}

bool CChildFrame::OnSize(UINT type, int width, int height) {
    if (type == SIZE_RESTORED && firstSize_) {
        firstSize_ = false;
        if (CKvrv8App* app = CKvrv8App::Instance()) {
            const ScreenRect rect = app->Opener().Placement().RectForFirstRestore(screenType_);
            Move(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
            return true;
        }
    }
    return fw::MdiChild::OnSize(type, width, height);
}

// A screen is kept from shrinking below the columns and rows its type
// names; the other limits stay the MDI child's own.
bool CChildFrame::OnGetMinMaxInfo(MINMAXINFO& limits) {
    Default();
    if (const kvr::ScreenType* screen = FindScreenType(screenType_)) {
        limits.ptMinTrackSize.x = screen->minColumns * g_charWidth;
        limits.ptMinTrackSize.y = screen->minRows * g_rowHeight;
    }
    return true;
}

bool CChildFrame::OnClose() {
    CScreenView* view = ScreenView();
    if (screenType_ == SCREEN_TIMETABLE_CREATION && view != nullptr && view->IsRunning())
        return true;
    const CloseQuestion question = CloseQuestionFor(screenType_);
    if (!question.text.empty() &&
        fw::MessageBoxSjis(hwnd(), question.text, question.caption,
                           MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return true;
    if (view != nullptr && !view->QueryClose()) return true;
    KeepPlacement();
    return false;  // the MDI default destroys the frame
}

void CChildFrame::KeepPlacement() {
    if (placementKept_) return;
    placement_ = fw::PlacementOf(hwnd());
    maximized_ = fw::IsMaximised(hwnd());
    placementKept_ = true;
}

void CChildFrame::OnDestroy() {
    KeepPlacement();
    if (CKvrv8App* app = CKvrv8App::Instance()) app->Opener().FrameDestroyed(*this);
}

void CChildFrame::OnActivateChild(bool active) {
    if (active) g_currentScreenType = screenType_;
}

}  // namespace kvr::app
