/*
 * Turns one timetable cell into a heading and rows of violation labels, and shows them in a small
 * popup. ShowCell stores the texts and lines, and OnPaint draws only from these, so a later change
 * to the cell appears once ShowCell is called again. Closing hides the window and notifies the
 * owner, which decides when to destroy it.
 */
#include "construction/ui/piece_attribute_dlg.h"

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "base/window_messages.h"
#include "construction_ids.h"
#include "data/settings.h"
#include "framework/window_ops.h"

namespace kvr::ui {

// A teacher above 0 selects mode 2; otherwise the cell is read in mode 1.
PieceAttributeTexts PieceAttributeCell(int cls, int teacher, int day, int period) {
    return PieceAttributePopupTexts(teacher > 0 ? 2 : 1, cls, teacher, day, period);
}

std::vector<std::string> PieceAttributeLines(int cls, int teacher, int day, int period) {
    // All zero: no cell, nothing shown.
    if (day < 1 || day > g_daysPerCycle || period < 1 || period > g_periodsPerDay) return {};
    const PieceAttributeTexts texts = PieceAttributeCell(cls, teacher, day, period);
    std::vector<std::string> lines{texts.name + texts.week + texts.day + texts.period};
    for (int k = 0; k < kAttributeLabelCount; ++k) {
        const auto row = static_cast<std::size_t>(kAttributeLabelRows[k]) + 1;
        if (lines.size() <= row) lines.resize(row + 1);
        lines[row] += kAttributeLabelTexts[k];
    }
    return lines;
}

CPieceAttributeDlg::CPieceAttributeDlg(HWND owner)
    : fw::Dialog(IDD_PIECE_ATTRIBUTES), owner_(owner) {}

bool CPieceAttributeDlg::OnInitDialog() {
    // The size is set first because centring depends on it.
    SetPosition(nullptr, 0, 0, 120, 240, SWP_NOZORDER | SWP_NOACTIVATE);
    app::CenterWindowOnScreen(hwnd());
    const RECT client = ClientRect();
    const int lh = app::g_rowHeight > 0 ? app::g_rowHeight : 16;
    fw::WindowRef(Item(IDC_PA_EXIT))
        .Move(10, client.bottom - 2 * lh, client.right - 20, lh * 3 / 2);
    return true;
}

// The mode argument is not read: teacher > 0 decides it. With no cell lines_ ends up empty and the
// popup shows no text. SW_SHOWNOACTIVATE leaves the focus on the board.
void CPieceAttributeDlg::ShowCell(int cls, int teacher, int day, int period, int) {
    texts_ = PieceAttributeCell(cls, teacher, day, period);
    lines_ = PieceAttributeLines(cls, teacher, day, period);
    Invalidate();
    Show(SW_SHOWNOACTIVATE);
}

bool CPieceAttributeDlg::OnPaint() {
    app::PaintCanvas(
        hwnd(), app::g_smallFont != nullptr ? app::g_smallFont : app::g_displayFont,
        [&](Canvas& canvas) {
            const RECT client = ClientRect();
            const FontMetrics metrics = canvas.Metrics();
            const int lh = metrics.height > 0 ? metrics.height + metrics.externalLeading : 14;
            // Centres a block 108 pixels wide; a client width of 116 gives x = 4.
            const int x = (client.right - 108) / 2;
            // The small font gives every byte of Shift-JIS the same width.
            const int cw = metrics.averageCharWidth > 0 ? metrics.averageCharWidth : 7;
            if (lines_.empty()) return;
            // The heading, then the labels row by row, each in its violation's colour.
            canvas.Text(x, 0, lines_[0], kAttributeBlack);
            // The next free x of each label row. With 7-pixel characters, a label of 4 bytes moves
            // the following one 28 pixels right.
            std::vector<int> rowX;
            for (int k = 0; k < kAttributeLabelCount; ++k) {
                const auto row = static_cast<std::size_t>(kAttributeLabelRows[k]);
                if (rowX.size() <= row) rowX.resize(row + 1, x);
                const std::string_view text = kAttributeLabelTexts[k];
                const int y = static_cast<int>(row + 1) * lh;
                canvas.Text(rowX[row], y, text, texts_.colours[static_cast<std::size_t>(k)]);
                rowX[row] += static_cast<int>(text.size()) * cw;
            }
        });
    return true;
}

bool CPieceAttributeDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_PA_EXIT || id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

// The message is posted, not sent, so the owner handles it after this method has returned. Sent,
// it could destroy the dialog before the call that hides it.
void CPieceAttributeDlg::OnCancel() {
    fw::WindowRef(owner_).Post(WM_USER_POPUP_CLOSED);
    Show(SW_HIDE);
}

}  // namespace kvr::ui
