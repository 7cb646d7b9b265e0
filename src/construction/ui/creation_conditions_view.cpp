/*
 * A screen of painted number cells and three check boxes for the creation conditions. The cells
 * are filled from the settings on opening, and a click opens a number pad whose result is stored
 * at once and shown again in all cells. The check boxes are only read when the screen goes:
 * TakeOverValues then hands cells and options back together. Painting takes the two thresholds
 * from the cells' own text, so the cells must be filled before the tables are drawn.
 */
#include "construction/ui/creation_conditions_view.h"

#include <array>
#include <cstdlib>

#include "app/display_fonts.h"
#include "app/screen_opener.h"
#include "app/set_cursor.h"
#include "app/view_canvas.h"
#include "base/screen_types.h"
#include "conditions_ids.h"
#include "construction/ui/screen_metrics.h"
#include "controls/num_input_dlg.h"
#include "framework/button_state.h"
#include "framework/gdi_stock.h"
#include "framework/window_ops.h"
#include "labels/engine_settings.h"

namespace kvr::ui {

namespace {

Colour ConditionsFace() {
    return static_cast<Colour>(fw::SystemColour(COLOR_BTNFACE));
}

// The order matters: the index also selects the entry of options in ShowValues and the row given
// to CheckBoxTop.
constexpr int kCheckBoxes[] = {IDC_COND_MEETINGS, IDC_COND_LUNCH_BREAK, IDC_COND_HOMEROOM};

}  // namespace

CreationConditionsView::CreationConditionsView()
    : app::CScreenView(IDD_CREATION_CONDITIONS, SCREEN_CREATION_CONDITIONS) {
    OnCommandId(IDC_COND_EXIT, [this] { OnExit(); });
}

void CreationConditionsView::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    // The check boxes are placed from layout_, so measuring comes first. initialised_ is set last,
    // when painting and clicks have everything they use.
    MeasureAndLayOut();
    ShowValues();
    PlaceCheckBoxes();
    fw::WindowRef(Item(IDC_COND_EXIT)).Hide();
    initialised_ = true;
    Invalidate();
}

void CreationConditionsView::MeasureAndLayOut() {
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        const int height = canvas.Metrics().height;
        // Should the font report no height, the row height stands in for the text height.
        layout_ = ConditionsLayout{CharWidth(), RowHeight(), height > 0 ? height : RowHeight()};
        for (int cell = 0; cell < kConditionCells; ++cell) {
            const CanvasRect r = layout_.CellRect(cell);
            CPaintedButton& button = cells_[cell];
            // The button ends one pixel inside the cell's rectangle: a cell from 10 to 50 gives a
            // button from 10 to 49.
            button.SetRect(r.left, r.top, r.right - 1, r.bottom - 1);
            button.SetColour(BUTTON_COLOUR_BACK, ConditionsFace());
            button.SetColour(BUTTON_COLOUR_TEXT, kBlack);
        }
    });
}

void CreationConditionsView::ShowValues() {
    for (int cell = 0; cell < kConditionCells; ++cell)
        cells_[cell].SetText(std::to_string(ConditionCellValue(cell)));
    const int options[] = {g_optMeetingsCount, g_optLunchBreaksRun, g_optHomeroomCounts};
    // Only the value 1 checks a box; any other value shows it clear.
    for (int i = 0; i < 3; ++i) fw::SetButtonChecked(hwnd(), kCheckBoxes[i], options[i] == 1);
}

void CreationConditionsView::PlaceCheckBoxes() {
    for (int i = 0; i < 3; ++i) {
        HWND box = Item(kCheckBoxes[i]);
        if (box == nullptr) continue;
        fw::WindowRef(box).SetFont(app::g_displayFont, false);
        fw::WindowRef(box).Move(layout_.CheckBoxLeft(), layout_.CheckBoxTop(i), 48 * layout_.cw,
                                layout_.th + 2);
    }
}

std::string CreationConditionsView::CellText(int cell) const {
    // A cell out of range gives an empty text, which CellNumber turns into 0 through atoi.
    if (cell < 0 || cell >= kConditionCells) return {};
    return std::string(cells_[cell].text, cells_[cell].textLength);
}

int CreationConditionsView::CellNumber(int cell) const {
    return std::atoi(CellText(cell).c_str());
}

int CreationConditionsView::NameMark(int condition) const {
    return ConditionNameMark(g_conditionPriority[condition], CellNumber(kConsiderCell),
                             CellNumber(kAbsoluteCell));
}

bool CreationConditionsView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        if (!initialised_) return;
        PaintConditionTables(canvas, layout_, ConditionsFace(), CellNumber(kConsiderCell),
                             CellNumber(kAbsoluteCell));
        // The buttons are drawn after the tables so that they lie on top of them.
        for (CPaintedButton& cell : cells_) cell.Draw(canvas);
    });
    return true;
}

// Draws straight to the client area without waiting for a paint message, so the pressed look is
// visible before the number pad opens.
void CreationConditionsView::PaintCell(int cell) {
    app::WithClientCanvas(hwnd(), app::g_displayFont,
                          [&](Canvas& canvas) { cells_[cell].Draw(canvas); });
}

void CreationConditionsView::RepaintNames() {
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        PaintConditionNames(canvas, layout_, CellNumber(kConsiderCell), CellNumber(kAbsoluteCell));
    });
}

bool CreationConditionsView::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN || !initialised_) return false;
    const int cell = layout_.HitTest(x, y);
    if (cell >= 0) EditCell(cell, x, y);
    return false;
}

// The cell keeps look 1 while the pad is open and gets 0 back whether the pad was confirmed or
// cancelled. The pad takes screen coordinates, hence the conversion of the click point.
void CreationConditionsView::EditCell(int cell, int x, int y) {
    cells_[cell].look = 1;
    PaintCell(cell);
    const POINT point = ToScreen(POINT{x, y});
    controls::CNumInputDlg pad(hwnd());
    pad.minimum = 0;
    pad.maximum = kHighestPriority;
    pad.allowNegative = 0;
    pad.x = point.x;
    pad.y = point.y;
    pad.charWidth = layout_.cw;
    // Cancelling or a negative value leaves the settings and all texts unchanged.
    if (pad.DoModal() == IDOK && pad.value >= 0) {
        EnterConditionCell(cell, pad.value);
        // A threshold may have moved its partner: every cell shows the settings.
        for (int k = 0; k < kConditionCells; ++k)
            cells_[k].SetText(std::to_string(ConditionCellValue(k)));
        // The two thresholds sit at the end of the cell numbering. Entering one may change the
        // other, so both are redrawn; for a lower cell the redraw of that cell below is enough.
        if (cell >= kConsiderCell) {
            PaintCell(kConsiderCell);
            PaintCell(kAbsoluteCell);
        }
    }
    cells_[cell].look = 0;
    PaintCell(cell);
    // The marks beside the names depend on each priority and both thresholds, so an entry in any
    // cell can change them.
    RepaintNames();
}

bool CreationConditionsView::OnSize(UINT type, int width, int height) {
    if (HWND exit = Item(IDC_COND_EXIT)) fw::WindowRef(exit).Hide();
    return app::CScreenView::OnSize(type, width, height);
}

bool CreationConditionsView::OnSetCursor(HWND window, UINT hitTest, UINT mouseMessage) {
    return initialised_ && app::OnSetCursor(window, hitTest, mouseMessage);
}

void CreationConditionsView::TakeOverValues() {
    // All cells are read before the first setting is written, so storing one value cannot affect
    // another still to be read.
    std::array<int, kConditionCells> cells{};
    for (int cell = 0; cell < kConditionCells; ++cell) cells[cell] = CellNumber(cell);
    TakeOverConditionCells(cells);
    TakeOverConditionOptions(fw::IsButtonChecked(hwnd(), IDC_COND_MEETINGS),
                             fw::IsButtonChecked(hwnd(), IDC_COND_LUNCH_BREAK),
                             fw::IsButtonChecked(hwnd(), IDC_COND_HOMEROOM));
}

void CreationConditionsView::OnExit() {
    // Closing the frame destroys the view, and OnDestroy takes the values over again. The second
    // pass reads the same cells and boxes, so it stores the same values.
    if (initialised_) TakeOverValues();
    app::CloseScreenFrame(hwnd());
}

void CreationConditionsView::OnDestroy() {
    // The settings are complete before the main frame writes the rules.
    if (initialised_) TakeOverValues();
    // Cleared before the base class takes over, so that late paint, mouse and cursor messages find
    // the screen closed.
    initialised_ = false;
    app::CScreenView::OnDestroy();
}

}  // namespace kvr::ui
