/*
 * Paints the school information screen and turns mouse clicks into changes of its cells and
 * pairing slots. OnInitialUpdate measures the font into layout_, which painting and hit-testing
 * share, so a click lands on what was drawn. The click handlers report whether anything changed,
 * and only then is the window repainted.
 */
#include "master/ui/school_info_view.h"

#include <memory>

#include "app/screen_opener.h"
#include "app/set_cursor.h"
#include "app/view_canvas.h"
#include "base/screen_types.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "kvr2014_ids.h"

namespace kvr::master_ui {

CSchoolInfoView::CSchoolInfoView() : CScreenView(IDD_SCHOOL_INFO, SCREEN_SCHOOL_INFO) {}

void CSchoolInfoView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    app::WithClientCanvas(hwnd(), CurrentFont(), [&](Canvas& canvas) {
        const FontMetrics metrics = canvas.Metrics();
        layout_.charWidth = metrics.averageCharWidth;
        layout_.rowHeight = metrics.height + metrics.externalLeading;
    });
    // The counts are taken once here; OnPaint draws this copy and does not count again.
    counts_ = SchoolInfoCounts();
    Invalidate();
}

bool CSchoolInfoView::OnPaint() {
    app::PaintCanvas(hwnd(), CurrentFont(),
                     [&](Canvas& canvas) { DrawSchoolInfo(canvas, layout_, counts_); });
    return true;
}

bool CSchoolInfoView::OnMouseButton(UINT message, int x, int y) {
    // Other mouse messages are left unhandled; a left or right press counts as handled even when
    // it hits nothing.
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
                // The same point is tested again to tell whether the slot was hit by day or by
                // period, which decides how it is stepped.
                changed = StepPairingSlot(slot, HitSchoolInfo(layout_, x, y, &day, &period,
                                                              &slot) == SchoolInfoHit::kSlotByDay);
            } else {
                ClearPairingSlot(slot);
                // Clearing counts as a change whatever the slot held before.
                changed = true;
            }
            break;
        default:
            break;
    }
    if (changed) Invalidate();
    return true;
}

bool CSchoolInfoView::OnSetCursor(HWND window, UINT hitTest, UINT message) {
    return app::OnSetCursor(window, hitTest, message);
}

bool CSchoolInfoView::QueryClose() {
    // A true from RefuseUnpairedClosing means the screen must stay, hence the negation.
    return !RefuseUnpairedClosing();
}

void CSchoolInfoView::OnDestroy() {
    // Destroyed without being asked (the program ends): what can be kept is.
    CloseSchoolInfo(g_baseDir, g_basicSettingsName);
    CScreenView::OnDestroy();
}

}  // namespace kvr::master_ui
