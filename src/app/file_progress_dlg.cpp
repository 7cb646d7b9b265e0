/*
 * Shows how far a file run has come, drawing straight to the window as each step message arrives.
 * The step count is stored first, so a later repaint can rebuild the same bar from it. Phase and
 * total must be set before the window is created, since the phase text is written once during
 * initialisation. Painting and stepping share one geometry calculation, which keeps their bars
 * aligned.
 */
#include "app/file_progress_dlg.h"

#include "app/display_fonts.h"
#include "app/edition.h"
#include "app/set_cursor.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "framework/gdi_canvas.h"
#include "framework/resources.h"
#include "framework/transparent_bitmap.h"
#include "kvr2014_ids.h"

namespace kvr::app {

namespace {
// Pixels of this colour in the picture are left undrawn, so the background shows through.
constexpr COLORREF kTransparentGrey = RGB(192, 192, 192);
}

const char* CFileProgressDlg::PhaseText(int phase) {
    switch (phase) {
        case 1:
            return "データ読み込み中";
        case 2:
            return "データ書き込み中";
        case 3:
            return "時間割ファイル読み込み中";
        case 4:
            return "時間割ファイル書き込み中";
        case 5:
            return "時数計算実行中";
        case 6:
            return "時間割テンプファイル保存中";
        // An unknown phase gives an empty line instead of an error.
        default:
            return "";
    }
}

CFileProgressDlg::CFileProgressDlg(HWND parent) : fw::Dialog(IDD_FILE_PROGRESS), parent_(parent) {}

// The window must go while this class is still whole: once the base destructor runs, virtual calls
// no longer reach the OnDestroy here.
CFileProgressDlg::~CFileProgressDlg() {
    DestroyWindow();
}

bool CFileProgressDlg::Create() {
    return CreateModeless(parent_);
}

bool CFileProgressDlg::OnInitDialog() {
    CenterWindowOnScreen(hwnd());
    picture_ = fw::LoadBitmapResource(
        Instance(), IsJuniorHighEdition() ? IDB_PROGRESS_JUNIOR : IDB_PROGRESS_HIGH);
    SetControlDisplayFont(hwnd(), IDC_FILE_PROGRESS_PHASE);
    SetItemText(IDC_FILE_PROGRESS_PHASE, PhaseText(phase_));
    return true;
}

// Worked out afresh on each call, so a changed client area, font measure or total needs no
// separate update.
FileProgressGeometry CFileProgressDlg::Geometry() const {
    const RECT client = ClientRect();
    FileProgressGeometry g;
    g.client = {client.left, client.top, client.right, client.bottom};
    g.charWidth = g_charWidth;
    g.rowHeight = g_rowHeight;
    g.total = total_;
    return g;
}

void CFileProgressDlg::DrawPicture(HDC dc) const {
    fw::DrawTransparentBitmap(dc, 10, 10, picture_.get(), kTransparentGrey);
}

bool CFileProgressDlg::OnPaint() {
    PaintCanvas(hwnd(), g_displayFont, [&](fw::GdiCanvas& canvas) {
        const FileProgressGeometry geometry = Geometry();
        geometry.DrawEmpty(canvas);
        DrawPicture(canvas.dc());
        // A repaint keeps the progress already shown.
        if (done_ > 0) geometry.DrawStep(canvas, done_);
    });
    return true;
}

void CFileProgressDlg::OnStep(int done) {
    // Stored before the device context is fetched: if that fails, only this drawing is lost and
    // the next paint shows the step.
    done_ = done;
    fw::ClientDC dc = GetStdDC(hwnd());
    if (dc.get() == nullptr) return;
    fw::GdiCanvas canvas(dc.get());
    Geometry().DrawStep(canvas, done_);
}

bool CFileProgressDlg::OnSetCursor(HWND window, UINT hitTest, UINT message) {
    return app::OnSetCursor(window, hitTest, message);
}

void CFileProgressDlg::OnDestroy() {
    picture_.Reset();
}

// The program's own message from the host that reads or writes the files.
bool CFileProgressDlg::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_USER_PROGRESS_STEP) return false;
    OnStep(static_cast<int>(wParam));
    result = 0;
    return true;
}

}  // namespace kvr::app
