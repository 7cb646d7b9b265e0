#include "construction/ui/piece_attribute_dlg.h"

#include "app/display_fonts.h"
#include "app/window_layout.h"
#include "construction/board_piece_rows.h"
#include "construction/ui/board_names.h"
#include "construction_ids.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/settings.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"

namespace kvr::ui {

namespace {

std::string NameOf(int kind, int entity) {
    const std::vector<std::string> names = BoardEntityNames(kind);
    return entity >= 1 && entity <= static_cast<int>(names.size()) ? names[entity - 1]
                                                                   : std::string();
}

}  // namespace

std::vector<std::string> PieceAttributeLines(int cls, int teacher, int day, int period) {
    std::vector<std::string> lines;
    if (day < 1 || day > g_daysPerCycle || period < 1 || period > g_periodsPerDay) return lines;
    if (cls > 0) lines.push_back(NameOf(1, cls));
    if (teacher > 0) lines.push_back(NameOf(2, teacher));
    lines.push_back((day <= 14 ? g_dayLabels[day] : std::string()) + "曜日 " +
                    (period <= 9 ? g_periodLabels[period] : std::string()) + "時限");
    const int piece = cls > 0 ? GetClassCellPiece(cls, day, period) : 0;
    if (piece > 0) {
        const auto row = BoardPieceRow(piece, true, day);
        lines.push_back(row[0]);
        lines.push_back(row[1]);
        lines.push_back(row[2]);
    }
    return lines;
}

CPieceAttributeDlg::CPieceAttributeDlg(HWND owner)
    : fw::Dialog(IDD_PIECE_ATTRIBUTES), owner_(owner) {}

bool CPieceAttributeDlg::OnInitDialog() {
    SetWindowPos(hwnd(), nullptr, 0, 0, 120, 240, SWP_NOZORDER | SWP_NOACTIVATE);
    app::CenterWindowOnScreen(hwnd());
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int lh = app::g_rowHeight > 0 ? app::g_rowHeight : 16;
    MoveWindow(Item(IDC_PA_EXIT), 10, client.bottom - 2 * lh, client.right - 20, lh * 3 / 2, TRUE);
    return true;
}

void CPieceAttributeDlg::ShowCell(int cls, int teacher, int day, int period, int) {
    lines_ = PieceAttributeLines(cls, teacher, day, period);
    InvalidateRect(hwnd(), nullptr, TRUE);
    ShowWindow(hwnd(), SW_SHOWNOACTIVATE);
}

bool CPieceAttributeDlg::OnPaint() {
    fw::PaintDC dc(hwnd());
    fw::SelectGuard font(dc.get(),
                         app::g_smallFont != nullptr ? app::g_smallFont : app::g_displayFont);
    SetBkMode(dc.get(), TRANSPARENT);
    fw::GdiCanvas canvas(dc.get());
    RECT client{};
    GetClientRect(hwnd(), &client);
    const FontMetrics metrics = canvas.Metrics();
    const int lh = metrics.height > 0 ? metrics.height + metrics.externalLeading : 14;
    int y = 0;
    for (const std::string& line : lines_) {
        canvas.Text((client.right - 108) / 2, y, line, MakeColour(0, 0, 0));
        y += lh;
    }
    return true;
}

bool CPieceAttributeDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_PA_EXIT || id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

void CPieceAttributeDlg::OnCancel() {
    PostMessageW(owner_, WM_USER_POPUP_CLOSED, 0, 0);
    ShowWindow(hwnd(), SW_HIDE);
}

}  // namespace kvr::ui
