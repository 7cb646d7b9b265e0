/*
 * Shows the picture and version text that belong to the running edition. Initialisation loads the
 * bitmap and subclasses two static controls, the version line and the link; OnPaint copies the
 * bitmap and OnDestroy releases it.
 */
#include "app/version_info_dlg.h"

#include "app/edition.h"
#include "app/window_layout.h"
#include "framework/dc_ops.h"
#include "framework/resources.h"
#include "framework/window_text.h"
#include "kvr2014_ids.h"

namespace kvr::app {

namespace {
constexpr COLORREF kBlue = RGB(0, 0, 255);
}  // namespace

CVersionInfoDlg::CVersionInfoDlg() : fw::Dialog(IDD_VERSION_INFO) {}

bool CVersionInfoDlg::OnInitDialog() {
    CenterWindowOnScreen(hwnd());
    bitmap_ = fw::LoadBitmapResource(Instance(),
                                     IsJuniorHighEdition() ? IDB_ABOUT_JUNIOR : IDB_ABOUT_HIGH);
    // The styling is applied only if the control could be subclassed; otherwise the dialog still
    // opens with the plain control.
    if (versionLine_.SubclassDlgItem(IDC_VERSION_LINE, hwnd())) {
        versionLine_.SetNotify(0).SetBackColour(kWhite);
        const UINT version = IsJuniorHighEdition() ? IDS_VERSION_JUNIOR : IDS_VERSION_HIGH;
        versionLine_.SetText("Version : " + fw::LoadStringSjis(Instance(), version));
    }
    if (link_.SubclassDlgItem(IDC_VERSION_LINK, hwnd())) {
        link_.SetNotify(1).SetBackColour(kWhite).SetTextColour(kBlue).SetUnderline(1).SetLinkCursor(
            fw::LoadCursorResource(Instance(), IDC_CURSOR_LINK));
    }
    return true;
}

bool CVersionInfoDlg::OnPaint() {
    fw::PaintDC dc(hwnd());
    // Tested after the paint context is made, so the update region is validated even without a
    // picture; otherwise WM_PAINT would keep coming.
    if (!bitmap_) return true;
    const SIZE size = fw::BitmapSize(bitmap_.get());
    fw::MemoryDC memory(dc.get());
    fw::SelectGuard select(memory.get(), bitmap_.get());
    fw::DcOps(dc.get()).CopyFrom(0, 0, size.cx, size.cy, memory.get(), 0, 0);
    return true;
}

void CVersionInfoDlg::OnDestroy() {
    bitmap_.Reset();
}

}  // namespace kvr::app
