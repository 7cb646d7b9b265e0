/*
 * Runs the screen for one entity's timetable: the view owns the list and two scroll bars, while
 * sheet_ holds the layout, the scroll offsets and the entity shown. A list choice, a scroll or a
 * change of order goes to sheet_ first, and the window is then invalidated. Painting comes back
 * through LayOut, which fits the sheet to the window and places the controls around it. LayOut
 * does nothing until SetStarted has run, so the opening steps must come before it. Printing takes
 * the page setup and week from the same sheet_.
 */
#include "display/ui/entity_sheet_view.h"

#include <algorithm>
#include <string>

#include "app/display_fonts.h"
#include "app_rules/environment_file.h"
#include "app_rules/row_flags.h"
#include "base/host.h"
#include "construction/front_screen.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "datasets/span_select.h"
#include "display/display_sheet.h"
#include "display/entity_pages.h"
#include "display/ui/sheet_page_drawing.h"
#include "display_ids.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/window_ops.h"
#include "sheet/entity_table_geometry.h"
#include "sheet/sheet_common.h"

namespace kvr::display {

namespace {

// Cuts toward zero, so 8.9 gives 8. Where pixel terms are cut matters: at a character width of
// 7.25, the list's 10 and 2 characters give 72 + 14 = 86, not 87.
int Trunc(double v) {
    return static_cast<int>(v);
}

// A kind with no table row gets the plain sheet template.
int TemplateOf(int kind) {
    const EntitySheetKind* row = FindEntitySheetKind(kind);
    return row != nullptr && row->comparison ? IDD_ENTITY_COMPARE_SHEET : IDD_ENTITY_SHEET;
}

}  // namespace

// The choice is taken when the list closes, not at each step of the highlight.
EntitySheetView::EntitySheetView(int kind) : SheetScreenView(TemplateOf(kind), kind) {
    OnControlCode(IDC_ENTITY_LIST, CBN_CLOSEUP, [this] { Choose(); });
}

void EntitySheetView::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    const fw::WindowRef form(hwnd());
    periods_.Attach(form.ItemHandle(IDC_SHEET_VSCROLL));
    days_.Attach(form.ItemHandle(IDC_SHEET_HSCROLL), true);
    list_.Attach(hwnd(), IDC_ENTITY_LIST);
    StartSheet();
    sheet_.Open(ScreenType(), g_baseDir, StandardPrintFace(), StandardPrintHeight());
    // A comparison keeps the display week already set; other sheets start from 0.
    if (!sheet_.Comparison()) g_displayWeek = 0;
    OpenSheetChanges();
    FillRowFlags(EntitySelectionArray(sheet_.EntityKind()), 0);
    list_.SetFont(app::g_displayFont);
    fw::WindowRef(form.ItemHandle(IDC_ENTITY_KIND_LABEL)).SetText(sheet_.Row().label);
    FillList();
    SetStarted();
    LayOut();
}

// Restores the selection by position, not by entity. Position 7 in a list that now has 5 entries
// is not selected again.
void EntitySheetView::FillList() {
    const int chosen = list_.Selected();
    list_.Clear();
    for (const EntityListEntry& entry : sheet_.List()) list_.AddItem(entry.name, entry.entity);
    if (chosen >= 0 && chosen < list_.Count()) list_.Select(chosen);
}

// The two rows can differ, because Choose runs only when the list closes. With nothing selected,
// entity 0 stands for the list's row.
ScreenRows EntitySheetView::ShownRows() const {
    RowMap RowMoves::*table = EntityTable(sheet_.EntityKind());
    const int at = list_.Selected();
    const std::vector<EntityListEntry>& entries = sheet_.List();
    ScreenRows shown = ScreenRows::On(NamedRow(table, sheet_.Shown()));
    shown.listed = {NamedRow(table, at >= 0 && at < static_cast<int>(entries.size())
                                        ? entries[static_cast<std::size_t>(at)].entity
                                        : 0)};
    return shown;
}

// The sheet follows even before the screen has started. FillList puts back the old position, so
// the list is then set from the sheet: an entity moved from position 2 to 5 would otherwise leave
// the list on its neighbour.
void EntitySheetView::FollowRows(const RowMoves& moves) {
    sheet_.Follow(moves);
    if (!Started()) return;
    FillList();
    list_.Select(sheet_.ListPosition());
    LayOut();
    Invalidate();
}

// No layout is needed here, since PaintSheet does it on the repaint that UpdateNow brings about.
void EntitySheetView::Choose() {
    sheet_.Choose(list_.Selected());
    Invalidate();
    UpdateNow();
}

// Rederive comes first because FillList reads its entries from the sheet.
void EntitySheetView::AfterDialog() {
    sheet_.Rederive();
    FillList();
}

void EntitySheetView::LayOut() {
    if (!Started()) return;
    const RECT client = ClientRect();
    sheet_.Fit(client.right, client.bottom);
    const SheetLayoutRec& l = sheet_.Layout();
    const double cw = g_sheetCharWidth, lh = g_sheetLineHeight;
    // The left offset is none, half a character or a whole one: 0, 4 or 8 pixels at a width of 8.
    const int g = l.ml == 0 ? 0 : l.ml == 1 ? Trunc(cw / 2) : Trunc(cw);
    const fw::WindowRef form(hwnd());
    // 拡大 and 縮小, here or on a board, put a new display font in place and
    // delete the one the list was given: left so, the list would draw in
    // the system's font, taller than its place above the sheet.
    if (fw::WindowRef(list_.hwnd()).CurrentFont() != app::g_displayFont)
        list_.SetFont(app::g_displayFont);
    fw::WindowRef(form.ItemHandle(IDC_ENTITY_KIND_LABEL))
        .Move(Trunc(33 * cw), Trunc(lh), Trunc(8 * cw), Trunc(1.5 * lh));
    list_.Move(Trunc(43 * cw), Trunc(lh), Trunc(10 * cw) + Trunc(2 * cw),
               Trunc(10 * (1.5 * lh - 4)));
    const int barX = Trunc(EntityColumnEdge(l, l.xx) * cw + 2 * cw + g);
    const int barTop = Trunc(3 * lh - 2 + 2 * (lh + 1));
    // With a line height of 16, yy 6 and ksu 1, the top is 80 and the bottom 48 + 17 * 8 - 2 =
    // 182. The bar is thus 102 pixels high, six rows of 17.
    const int barBottom = Trunc(3 * lh + (lh + 1) * (l.yy * l.ksu + 2) - 2);
    periods_.Move(barX, barTop, fw::SystemMetric(SM_CXVSCROLL), std::max(0, barBottom - barTop));
    const int dayLeft = Trunc(2 * cw + g + EntityColumnEdge(l, 0) * cw);
    const int dayRight = Trunc(2 * cw + g + EntityCellColumn(l, l.xx) * cw);
    // The day bar starts where the period bar ends, and a width below zero becomes 0.
    days_.Move(dayLeft, barBottom, std::max(0, dayRight - dayLeft), fw::SystemMetric(SM_CYHSCROLL));
    periods_.SetRange(0, sheet_.PeriodScrollLimit());
    periods_.SetPosition(l.sy);
    days_.SetRange(0, sheet_.DayScrollLimit());
    days_.SetPosition(l.sx);
}

void EntitySheetView::PaintSheet(Canvas& canvas) {
    // Drawing for the printer must not refit the sheet to the window or move its controls.
    if (g_drawForPrinter != 1) LayOut();
    sheet_.Paint(canvas);
}

std::string EntitySheetView::FrameCaption() const {
    return sheet_.Caption(ComparedTimetableName());
}

// Messages from another control, or from before the start, are swallowed without scrolling.
bool EntitySheetView::OnHScroll(int code, int position, HWND control) {
    if (Started() && control == days_.hwnd()) Scroll(false, code, position);
    return true;
}

bool EntitySheetView::OnVScroll(int code, int position, HWND control) {
    if (Started() && control == periods_.hwnd()) Scroll(true, code, position);
    return true;
}

void EntitySheetView::Scroll(bool periods, int code, int position) {
    // Only tracking the thumb moves it; its release changes nothing more.
    if (!sheet_.Scroll(periods, code, static_cast<short>(position))) return;
    LayOut();
    Invalidate();
}

bool EntitySheetView::OnMouseButton(UINT message, int x, int y) {
    // A printed sheet's cell opens the print-content editor.
    int day = 0, period = 0;
    // CellAt comes last, as it fills day and period only for a click that may edit. A click
    // outside the cells goes on to the base screen.
    if (message == WM_LBUTTONDOWN && Started() && EditsCells() &&
        sheet_.CellAt(x, y, &day, &period)) {
        EditCellContent(sheet_.Shown(), day, period);
        return true;
    }
    return app::CScreenView::OnMouseButton(message, x, y);
}

int EntitySheetView::SelectionArray() const {
    return EntitySelectionArray(sheet_.EntityKind());
}

int EntitySheetView::WriteLayoutFile() const {
    return sheet_.WriteLayoutFile(g_baseDir);
}

int EntitySheetView::WriteSelection() const {
    return sheet_.WriteSelection(g_baseDir);
}

bool EntitySheetView::ExportsNothing() const {
    return !sheet_.Comparison() && !sheet_.HasEntities();
}

// The first failed check decides the message, so with both table counts at 0 only the one across
// is reported. A preview passes the same checks but skips the question asked before printing.
bool EntitySheetView::CheckPrintable(bool printing) {
    const SheetLayoutRec& l = sheet_.Layout();
    const char* text = nullptr;
    if (!sheet_.Comparison() && !sheet_.HasEntities())
        text = MissingEntitiesText(sheet_.EntityKind());
    else if (l.xsu < 1)
        text = "横の表数が０になっています。";
    else if (l.ysu < 1)
        text = "縦の表数が０になっています。";
    if (text != nullptr) {
        CurrentHost().ShowText(text, kDisplayCaption, MessageIcon::kInformation);
        return false;
    }
    return !printing || AskToPrint();
}

// Counting takes the same layout, page setup, week and kind as DrawPage, so the page count matches
// what is drawn.
int EntitySheetView::CountPages(HDC dc, const SheetLayoutRec& layout) {
    return CountEntitySheetPagesOnDc(dc, layout, sheet_.Page(), sheet_.Week(), sheet_.Kind());
}

void EntitySheetView::DrawPage(HDC dc, const SheetLayoutRec& layout, int page) {
    DrawEntitySheetPageOnDc(dc, layout, sheet_.Page(), sheet_.Week(), page, sheet_.Kind());
}

}  // namespace kvr::display
