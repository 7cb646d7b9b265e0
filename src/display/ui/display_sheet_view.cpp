/*
 * Shows an all-entities timetable sheet, or the comparison of two, in a scrolling screen and
 * prints it. The view owns the window side, that is bars, focus, keys, mouse and messages, while
 * sheet_ holds the layout, the scroll positions and the painting. Input changes sheet_ first;
 * LayOut then sets the bars from it and the window is repainted. Printing goes from CheckPrintable
 * to CountPages and DrawPage, which both cut the layout in the same way.
 */
#include "display/ui/display_sheet_view.h"

#include <algorithm>
#include <string>

#include "app/display_fonts.h"
#include "app_rules/environment_file.h"
#include "app_rules/row_flags.h"
#include "app_rules/save_all_master_data.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/front_screen.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/settings.h"
#include "display/sheet_pages.h"
#include "display/ui/sheet_page_drawing.h"
#include "display_ids.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/window_ops.h"
#include "layout/template_pages.h"
#include "sheet/compare_table.h"
#include "sheet/print_template_file.h"

namespace kvr::display {

// The kind is looked up before its row is read, so an unknown kind falls back to the plain sheet
// form.
DisplaySheetView::DisplaySheetView(int kind)
    : SheetScreenView(
          FindDisplaySheetKind(kind) != nullptr && FindDisplaySheetKind(kind)->comparison
              ? IDD_COMPARE_SHEET
              : IDD_ALL_SHEET,
          kind) {}

void DisplaySheetView::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    const fw::WindowRef form(hwnd());
    vertical_.Attach(form.ItemHandle(IDC_SHEET_VSCROLL));
    horizontal_.Attach(form.ItemHandle(IDC_SHEET_HSCROLL), true);
    StartSheet();
    // The sheet must be open before its entity kind is asked for below.
    sheet_.Open(ScreenType(), g_baseDir, StandardPrintFace(), StandardPrintHeight());
    g_displayWeek = 0;
    OpenSheetChanges();
    FillRowFlags(SheetSelectionArray(sheet_.EntityKind()), 0);
    // LayOut, Scroll and EditCellAt do nothing until this is set, so it has to come before the
    // first layout, once the bars are attached and the sheet is open.
    SetStarted();
    LayOut();
    tips_.Create(hwnd());
    // A form hands the focus to its first control: here the vertical bar.
    fw::WindowRef(hwnd()).FocusIfActive();
}

bool DisplaySheetView::PreTranslateMessage(MSG& message) {
    // Only messages for the view's own window reach the tips; those for the scroll bars pass by.
    if (message.hwnd == hwnd()) tips_.Relay(message);
    return SheetScreenView::PreTranslateMessage(message);
}

void DisplaySheetView::LayOut() {
    if (!Started()) return;
    const RECT client = ClientRect();
    // Fitting comes first, because the area and the geometry read below depend on the window's
    // size.
    sheet_.Fit(client.right, client.bottom);
    const SheetLayoutRec& l = sheet_.Layout();
    const CanvasRect area = sheet_.Area();
    const bool across = l.ty == 1;
    // The bars start where the cells do, below and right of the headings.
    const SheetGeometry geometry = sheet_.Geometry();
    const int barTop = geometry.RowY(0);
    const int barLeft = geometry.ColumnX(0);
    const int systemBarHeight = fw::SystemMetric(SM_CYHSCROLL);
    // A window smaller than the headings gives a bar of length 0 rather than a negative one. With
    // the area ending at 800 and the cells starting at 120, the horizontal bar is 680 long.
    vertical_.Move(area.right, barTop, fw::SystemMetric(SM_CXVSCROLL),
                   std::max(0, area.bottom - barTop));
    horizontal_.Move(barLeft, area.bottom, std::max(0, area.right - barLeft), systemBarHeight);
    // Time across: the vertical bar scrolls the entities.
    controls::ListScrollBar& entities = across ? vertical_ : horizontal_;
    controls::ListScrollBar& time = across ? horizontal_ : vertical_;
    // Only the entity bar may be hidden; the time bar is shown whatever its limit.
    fw::WindowRef(entities.hwnd())
        .Show(sheet_.EntityBarShown(area.bottom - barTop, systemBarHeight) ? SW_SHOW : SW_HIDE);
    fw::WindowRef(time.hwnd()).Show();
    entities.SetRange(0, sheet_.EntityScrollLimit());
    entities.SetPosition(sheet_.EntityPosition());
    time.SetRange(0, sheet_.TimeScrollLimit());
    time.SetPosition(sheet_.TimePosition());
}

void DisplaySheetView::PaintSheet(Canvas& canvas) {
    LayOut();
    sheet_.Paint(canvas);
    // The bars are set again from the state in which painting leaves the sheet.
    LayOut();
}

std::string DisplaySheetView::FrameCaption() const {
    return sheet_.Caption(ComparedTimetableName());
}

bool DisplaySheetView::OnHScroll(int code, int position, HWND control) {
    Scroll(false, code, position, control);
    return true;
}

bool DisplaySheetView::OnVScroll(int code, int position, HWND control) {
    Scroll(true, code, position, control);
    return true;
}

void DisplaySheetView::Scroll(bool vertical, int code, int position, HWND control) {
    if (!Started() || control != (vertical ? vertical_.hwnd() : horizontal_.hwnd())) return;
    // The comparison covers both directions: with time across the vertical bar moves the entities,
    // and with time down the test is false == false for the horizontal bar, which then moves them.
    const bool entities = (sheet_.Layout().ty == 1) == vertical;
    // Thumb tracking and its end both take the thumb's place.
    const int step = code == SB_THUMBPOSITION ? SB_THUMBTRACK : code;
    // The thumb position is narrowed to a signed 16-bit value, so 65535 arrives as -1. When the
    // sheet reports no scroll, neither the bars nor the picture are touched.
    if (!sheet_.Scroll(entities, step, static_cast<short>(position))) return;
    LayOut();
    Invalidate();
}

bool DisplaySheetView::OnSetFocus(HWND) {
    // Handled: the dialog's own handling would pass the focus on to a bar.
    return true;
}

bool DisplaySheetView::OnGetDlgCode(const MSG*, LRESULT& result) {
    // The arrows scroll the sheet rather than move the focus to a bar.
    result = DLGC_WANTARROWS;
    return true;
}

bool DisplaySheetView::OnKeyDown(UINT key, LPARAM flags) {
    // Each bar turns its keys into its own scroll steps, as it did while
    // it held the focus.
    switch (key) {
        case VK_LEFT:
        case VK_RIGHT:
            fw::WindowRef(horizontal_.hwnd()).Send(WM_KEYDOWN, key, flags);
            return true;
        // Page, Home and End keys go to the vertical bar along with the up and down arrows, so
        // they move entities when time runs across and time when it runs down.
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            fw::WindowRef(vertical_.hwnd()).Send(WM_KEYDOWN, key, flags);
            return true;
        default:
            return false;
    }
}

void DisplaySheetView::ChangeWeek(int week) {
    sheet_.SetWeek(week);
    // The comparison keeps the program's shown week as it was.
    if (!sheet_.Row().comparison) g_displayWeek = week;
}

bool DisplaySheetView::OnMouseButton(UINT message, int x, int y) {
    // A press that lands on an editable cell is used up here; any other goes on to the screen's
    // usual handling.
    if (message == WM_LBUTTONDOWN && EditCellAt(x, y)) return true;
    return app::CScreenView::OnMouseButton(message, x, y);
}

bool DisplaySheetView::EditCellAt(int x, int y) {
    // The answer tells whether the press was used: false on a sheet that does not edit cells or
    // for a point outside them.
    if (!Started() || !EditsCells()) return false;
    int entity = 0, day = 0, period = 0;
    if (!sheet_.CellAt(x, y, &entity, &day, &period)) return false;
    EditCellContent(entity, day, period);
    return true;
}

int DisplaySheetView::SelectionArray() const {
    return SheetSelectionArray(sheet_.EntityKind());
}

int DisplaySheetView::WriteLayoutFile() const {
    return sheet_.WriteLayoutFile(g_baseDir);
}

int DisplaySheetView::WriteSelection() const {
    return sheet_.WriteSelection(g_baseDir);
}

std::string DisplaySheetView::ExportRefusal() const {
    return sheet_.Row().comparison ? "比較時間割は書き出せません。" : "";
}

bool DisplaySheetView::CheckPrintable(bool printing) {
    const SheetLayoutRec& l = sheet_.Layout();
    // The two per-page counts change places with the direction: with ty 1 xsu counts days and ysu
    // entities, otherwise the reverse. The check reads the layout as set, before PrintedLayout
    // cuts it.
    const int days = l.ty == 1 ? l.xsu : l.ysu;
    const int entities = l.ty == 1 ? l.ysu : l.xsu;
    if (sheet_.Row().comparison) {
        const char* text = days < 1       ? "曜日数が０になっています。"
                           : entities < 1 ? "クラス数が０になっています。"
                                          : nullptr;
        if (text != nullptr) {
            CurrentHost().ShowText(text, kCompareCaption, MessageIcon::kInformation);
            return false;
        }
        // A comparison asks for confirmation here, and only when really printing; a preview passes
        // straight through.
        return !printing || AskToPrint();
    }
    const char* text = nullptr;
    // The first obstacle found is the one told: a kind without entities comes before a zero count,
    // and days before entities.
    if (SheetEntitiesOfKind(sheet_.EntityKind()) == 0)
        text = MissingEntitiesText(sheet_.EntityKind());
    else if (days < 1)
        text =
            "書式設定で曜日数が「0」になっています。\n曜日数には「1」以上の数値を指定してください"
            "。";
    else if (entities < 1)
        text =
            "書式設定でクラス数が「0」になっています。\nクラス数には「1」以上の数値を指定してくださ"
            "い。";
    if (text == nullptr) return true;
    CurrentHost().ShowText(text, kDisplayCaption, MessageIcon::kInformation);
    return false;
}

// The layout as its pages print: no more days and entities a page than
// the page holds, as the template manager counts them.
SheetLayoutRec DisplaySheetView::PrintedLayout(const SheetLayoutRec& layout) const {
    // The cut is made on a copy, so the layout shown on the screen keeps its own counts.
    SheetLayoutRec l = layout;
    CutTablesToPrintedPage(l, sheet_.Page(), SheetFitContext(sheet_.Kind(), sheet_.Week(), {}, 1));
    return l;
}

int DisplaySheetView::CountPages(HDC, const SheetLayoutRec& layout) {
    SheetLayoutRec l = PrintedLayout(layout);
    // The page splitter expects a printed sheet, where sx equals dx; setting it here changes only
    // the local copy.
    l.sx = l.dx;
    return CountPrintedSheetPages(l, sheet_.Week(), sheet_.EntityKind());
}

void DisplaySheetView::DrawPage(HDC dc, const SheetLayoutRec& layout, int page) {
    // The layout is cut exactly as in CountPages, so a page number means the same block of days
    // and entities in both. Only a comparison names its own table drawer.
    DrawSheetPageOnDc(dc, PrintedLayout(layout), sheet_.Page(), sheet_.Week(), page, sheet_.Kind(),
                      sheet_.EntityKind(),
                      sheet_.Row().comparison ? DrawCompareSheetTable : nullptr);
}

}  // namespace kvr::display
