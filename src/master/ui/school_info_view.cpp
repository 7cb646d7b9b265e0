#include "master/ui/school_info_view.h"

#include <memory>

#include "app/screen_opener.h"
#include "app/set_cursor.h"
#include "base/screen_types.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "kvr2014_ids.h"

namespace kvr::master_ui {

CKvw150v::CKvw150v() : CScreenView(IDD_SCHOOL_INFO, SCREEN_SCHOOL_INFO) {}

void CKvw150v::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    {
        fw::ClientDC dc(hwnd());
        fw::SelectGuard font(dc.get(),
                             reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc.get(), &metrics);
        layout_.charWidth = metrics.tmAveCharWidth;
        layout_.rowHeight = metrics.tmHeight + metrics.tmExternalLeading;
    }
    counts_ = SchoolInfoCounts();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

bool CKvw150v::OnPaint() {
    fw::PaintDC paint(hwnd());
    fw::SelectGuard font(paint.get(),
                         reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    SetBkMode(paint.get(), TRANSPARENT);
    fw::GdiCanvas canvas(paint.get());
    DrawSchoolInfo(canvas, layout_, counts_);
    return true;
}

bool CKvw150v::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_RBUTTONDOWN) return false;
    const bool left = message == WM_LBUTTONDOWN;
    int day = 0;
    int period = 0;
    int slot = 0;
    bool changed = false;
    switch (HitSchoolInfo(layout_, x, y, &day, &period, &slot)) {
        case SchoolInfoHit::kCell:
            changed = left ? ClickSchoolCell(day, period) : ClearSchoolCell(day, period);
            break;
        case SchoolInfoHit::kSlotByDay:
        case SchoolInfoHit::kSlotByPeriod:
            if (left) {
                changed = StepPairingSlot(slot, HitSchoolInfo(layout_, x, y, &day, &period,
                                                              &slot) == SchoolInfoHit::kSlotByDay);
            } else {
                ClearPairingSlot(slot);
                changed = true;
            }
            break;
        default:
            break;
    }
    if (changed) InvalidateRect(hwnd(), nullptr, TRUE);
    return true;
}

bool CKvw150v::OnSetCursor(HWND window, UINT hitTest, UINT message) {
    return app::OnSetCursor(window, hitTest, message);
}

bool CKvw150v::QueryClose() {
    return !RefuseUnpairedClosing();
}

void CKvw150v::OnDestroy() {
    // Destroyed without being asked (the program ends): what can be kept is.
    CloseSchoolInfo(g_baseDir, g_basicSettingsName);
    CScreenView::OnDestroy();
}

}  // namespace kvr::master_ui
