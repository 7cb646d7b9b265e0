/*
 * Drives the curriculum chart on screen and on paper. Choosing a teacher or a subject updates
 * input_, resets the class choice and ends in LayOut, which turns the item settings, week columns
 * and scroll positions into layout_; painting and clicks both read that layout, so they agree on
 * where things are. Printing takes the same columns and units but its own picked classes, and
 * plans its pages from the shared g_curriculumFormats[0], which CanPrint reads from the file again
 * each time. LayOut does nothing until OnInitialUpdate has attached the controls and built the
 * columns.
 */
#include "calendar/ui/curriculum_view.h"

#include <algorithm>
#include <utility>

#include "app/display_fonts.h"
#include "app/main_frame.h"
#include "app/print_outcome.h"
#include "app/view_canvas.h"
#include "app/win_host.h"
#include "app_rules/calendar_data.h"
#include "base/fixed_field.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "calendar/ui/curriculum_format_dlg.h"
#include "calendar/ui/target_class_dlg.h"
#include "calendar/ui/teacher_combo.h"
#include "calendar_ids.h"
#include "data/data_paths.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/top_level_window.h"
#include "framework/window_ops.h"
#include "hours/hours_over_spans.h"
#include "kvr2014_ids.h"

namespace kvr::calendar_ui {

namespace {

// One over 25.4, so millimetres times dots per inch times this gives dots: 10 mm at 600 dpi is 236
// after truncation.
constexpr double kInchPerMm = 0.03937007874015748;

// Counts in characters become pixels, cut to a whole number; 8 stands in while the display font's
// width is not yet known.
int ChartAcross(double n) {
    return static_cast<int>(n * (app::g_charWidth > 0 ? app::g_charWidth : 8));
}
int ChartDown(double n) {
    return static_cast<int>(n * (app::g_rowHeight > 0 ? app::g_rowHeight : 16));
}

// A scroll position moved by a scroll-bar code: line, page, thumb.
int Scrolled(int position, int code, int thumb, int page, int last) {
    // Thumb codes replace the position with the one reported; a code not listed, such as
    // SB_ENDSCROLL, leaves it where it was.
    switch (code) {
        case SB_LINEUP:
            position -= 1;
            break;
        case SB_LINEDOWN:
            position += 1;
            break;
        case SB_PAGEUP:
            position -= page;
            break;
        case SB_PAGEDOWN:
            position += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            position = thumb;
            break;
        default:
            break;
    }
    // When everything fits, last is negative (3 rows less 5 visible is -2). Raising it to 0 keeps
    // the bounds in order, as std::clamp needs, and pins the position to 0.
    return std::clamp(position, 0, std::max(last, 0));
}

// The pages of the printed classes and months by the chart's format.
ChartPagePlan PagePlan(const CCurriculumView& view) {
    // The plan is built anew from the view's printed classes and month limits, so the page count
    // and each page's contents come from the same inputs as long as those do not change during a
    // job.
    const CurriculumPrintFormatRec& format = g_curriculumFormats[0];
    const ChartClassChoice& classes = view.ClassChoice();
    return ChartPagePlan(view.Columns(), static_cast<int>(classes.Printed().size()),
                         format.classesPerPage,
                         PrintedMonthsPerPage(format.monthsPerPage, format.columnsPerPage,
                                              g_curriculumItems, view.IsResults()),
                         classes.FirstMonth(), classes.LastMonth());
}

}  // namespace

bool CurriculumPrinter::OnPreparePrinting(fw::PrintInfo& info) {
    // A plan without pages returns false here, so there is nothing to start.
    info.maxPage = PagePlan(view_).PageCount();
    return info.maxPage > 0;
}

void CurriculumPrinter::OnBeginPrinting(HDC dc, fw::PrintInfo&) {
    const fw::DcOps ops(dc);
    // The printer's own resolution sizes everything below; the screen's serves only to convert the
    // stored font height.
    const int dpiX = ops.DeviceCaps(LOGPIXELSX), dpiY = ops.DeviceCaps(LOGPIXELSY);
    const CurriculumPrintFormatRec& f = g_curriculumFormats[0];
    font_ = PrintFontOnPrinter(f, dpiX, dpiY);
    // The height is scaled from screen to printer, then cut to three quarters: 16 on a 96 dpi
    // screen becomes 100 at 600 dpi, then 75.
    cellFontHeight_ = StoredFontHeight(f.printFont) * dpiY / ChartScreenDpi() * 3 / 4;
    FontMetrics metrics;
    {
        // The metrics are those of the font selected into the DC, so the print font has to be in
        // place before they are read.
        const fw::SelectGuard selected(dc, font_.get());
        metrics = fw::GdiCanvas(dc).Metrics();
    }
    const double dotsX = dpiX * kInchPerMm, dotsY = dpiY * kInchPerMm;
    // The printed area from the left margin on the left, the right on the right.
    const PrintArea area = PrintAreaOf(f);
    // Printer coordinates start at the printable corner, not the paper's edge, so the offset comes
    // off the margin: 20 mm at 600 dpi is 472 dots, and an offset of 100 leaves 372.
    areaLeft_ = static_cast<int>(area.left * dotsX) - ops.DeviceCaps(PHYSICALOFFSETX);
    areaTop_ = static_cast<int>(area.top * dotsY) - ops.DeviceCaps(PHYSICALOFFSETY);
    areaHeight_ = static_cast<int>((area.bottom - area.top) * dotsY);
    // The area's width is shared among the format's columns, but a character never gets less than
    // the font's average width. A column count of 0 is taken as 1 to avoid dividing by zero.
    charWidth_ = std::max(
        static_cast<int>((area.right - area.left) * dotsX / std::max(f.columnsPerPage, 1)) + 1,
        metrics.averageCharWidth);
    // Two lines are added to the format's count before the height is shared: 6000 dots for 48
    // lines give 6000 / 50 - 1 = 119. The font's height with its leading and 4 dots is the least a
    // line may have.
    lineHeight_ = std::max(
        static_cast<int>((area.bottom - area.top) * dotsY / (std::max(f.linesPerPage, 1) + 2)) - 1,
        metrics.height + metrics.externalLeading + 4);
}

void CurriculumPrinter::OnPrint(HDC dc, fw::PrintInfo& info) {
    const CurriculumPrintFormatRec& f = g_curriculumFormats[0];
    // Each page is worked out from its number alone, so pages can be drawn in any order.
    const ChartPage page = PagePlan(view_).Page(info.currentPage);
    fw::DcOps(dc).SetTransparent();
    const fw::SelectGuard selected(dc, font_.get());
    fw::GdiCanvas canvas(dc);
    // Mode 0 puts the title on every page and mode 1 on the first; any other value prints none.
    if (f.titleMode == 0 || (f.titleMode == 1 && info.currentPage == 1))
        canvas.Text(areaLeft_, areaTop_, TerminatedFieldText(f.title, 50), 0);
    // The width passed is 1 << 20 rather than the area's own, because the page plan, not the
    // width, decides how many columns are drawn.
    ChartLayout layout = LayOutChart(g_curriculumItems, view_.Columns(), charWidth_, lineHeight_,
                                     areaLeft_, areaTop_, 1 << 20, areaHeight_, 0, page.firstColumn,
                                     page.firstRow, view_.IsResults());
    // The plan's columns and rows replace those the layout arrived at, otherwise a page could
    // repeat or skip part of the next one.
    layout.firstColumn = page.firstColumn;
    layout.visibleColumns = page.columnCount;
    layout.visibleRows = page.rowCount;
    // The term block follows the last column, so this must come after visibleColumns is set: a
    // chart at 100 with 12 columns of 40 puts it at 582.
    layout.termLeft = layout.chartLeft + layout.visibleColumns * layout.columnWidth + 2;
    layout.cellFace = StoredFontFace(f.printFont);
    layout.cellFontHeight = cellFontHeight_;
    DrawCurriculumChart(canvas, layout, view_.Columns(), g_curriculumItems, view_.Units(),
                        view_.PrintedRows(), g_termDates);
}

// The kind decides between plan and results once, for good. The format file and the input mode are
// derived from results_, which therefore has to stay declared before them in the class.
CCurriculumView::CCurriculumView(int kind)
    : CScreenView(IDD_CURRICULUM, kind),
      results_(kind == SCREEN_CURRICULUM_ACTUAL),
      formatFile_(results_ ? kResultsFormatFile : kPlanFormatFile),
      input_(results_ ? 2 : 0) {
    OnCommandId(ID_FILE_PRINT, [this] { OnFilePrint(); });
    OnCommandId(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    // The chart is laid out again however the dialog ended, since its return value is not looked
    // at.
    OnCommandId(results_ ? ID_CURRICULUM_RESULTS_FORMAT : ID_CURRICULUM_FORMAT, [this] {
        RunCurriculumFormat(hwnd(), results_);
        LayOut();
    });
    // Both input screens belong to the frame, so their commands are posted on to it.
    OnCommandId(ID_CURRICULUM_UNITS, [] { app::PostFrameCommand(ID_UNIT_INPUT); });
    OnCommandId(ID_CURRICULUM_ACTUAL_INPUT, [] { app::PostFrameCommand(ID_ACTUAL_INPUT); });
    OnCommandId(ID_CURRICULUM_CLASSES, [this] { ChooseShownClasses(); });
}

void CCurriculumView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    // The item settings are shared by the whole program and start from their defaults whenever
    // this screen opens, with the term hours switched on.
    g_curriculumItems = CurriculumItemSettings{};
    g_curriculumItems.showTermHours = 1;
    ReadCurriculumPrintFormat(g_baseDir, formatFile_, app::g_displayFontName, ChartScreenDpi());
    input_.Open();
    teachers_.Attach(hwnd(), IDC_CURRICULUM_TEACHER);
    subjects_.Attach(hwnd(), IDC_CURRICULUM_SUBJECT);
    vbar_.Attach(Item(IDC_CURRICULUM_VBAR));
    hbar_.Attach(Item(IDC_CURRICULUM_HBAR), true);
    for (int id : {IDC_CURRICULUM_TEACHER, IDC_CURRICULUM_SUBJECT})
        app::SetControlDisplayFont(hwnd(), id);
    // The labels are painted; the combos stand beside them, their lists
    // eight lines long.
    const ChartChoiceRow row = ChoiceRow();
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    for (const auto& [id, rect] : {std::pair{IDC_CURRICULUM_TEACHER, row.teacher},
                                   std::pair{IDC_CURRICULUM_SUBJECT, row.subject}})
        fw::WindowRef(Item(id)).SetPosition(nullptr, rect.left, rect.top, rect.right - rect.left,
                                            ChartDown(8), flags);
    FillTeacherCombo(teachers_, input_);
    columns_ = BuildWeekColumns(LongBreaks());
    // Set only after the combos, bars and columns exist: a size message can call LayOut earlier,
    // and it must return before touching them.
    initialised_ = true;
    LayOut();
}

ChartChoiceRow CCurriculumView::ChoiceRow() {
    return ChartChoicePlaces(ChartAcross(1), ChartDown(1));
}

ChartRows CCurriculumView::RowsOf(const std::vector<int>& picked) const {
    ChartRows rows;
    // Only the results chart names a teacher and subject in its rows; the plan leaves both at
    // their defaults.
    if (results_ && input_.HasChoice()) {
        rows.teacher = input_.TeacherCode();
        rows.subject = input_.SubjectCode();
    }
    // Each picked number indexes input_'s classes, and its class and lessons are added together,
    // so the two lists stay in step. Numbers from an older class list would be out of range, hence
    // the Reset whenever that list changes.
    for (int n : picked) {
        rows.classes.push_back(input_.Classes()[static_cast<std::size_t>(n)]);
        rows.lessons.push_back(input_.Planned(n));
    }
    return rows;
}

ChartRows CCurriculumView::Rows() const {
    return RowsOf(classes_.Shown());
}

ChartRows CCurriculumView::PrintedRows() const {
    return RowsOf(classes_.Printed());
}

std::vector<ChartUnit> CCurriculumView::Units() const {
    if (!input_.HasChoice()) return {};
    return ChartUnits(input_.TeacherCode(), input_.SubjectCode());
}

void CCurriculumView::LayOut() {
    if (!initialised_) return;
    const RECT client = ClientRect();
    layout_ = LayOutChart(g_curriculumItems, columns_, app::g_charWidth, app::g_rowHeight, 0, 0,
                          client.right, client.bottom, vbar_.BarWidth(), firstColumn_, firstRow_,
                          results_);
    // The layout may settle on another first column than the one asked for; keeping its answer
    // makes the scroll bar and the next scroll start from what is shown.
    firstColumn_ = layout_.firstColumn;
    // The explanation of the bar labels starts below the choice row and its
    // combo boxes, whose height follows their font.
    int rowBottom = ChoiceRow().teacherLabel.bottom;
    for (int id : {IDC_CURRICULUM_TEACHER, IDC_CURRICULUM_SUBJECT})
        rowBottom =
            std::max(rowBottom, static_cast<int>(fw::WindowRef(Item(id)).RectInParent().bottom));
    layout_.keyTop = std::max(layout_.keyTop, rowBottom + 2);
    const int rows = static_cast<int>(classes_.Shown().size());
    const int chartBottom = layout_.chartTop + layout_.visibleRows * layout_.rowPitch;
    const int right = layout_.chartLeft + layout_.visibleColumns * layout_.columnWidth;
    // The term block takes room between the chart and the vertical bar only while it is shown.
    const int termWidth = g_curriculumItems.showTermHours == 1 ? layout_.TermBlockWidth() + 2 : 0;
    vbar_.Move(right + termWidth + 2, layout_.chartTop, vbar_.BarWidth(),
               std::max(chartBottom - layout_.chartTop, 1));
    // The highest position is the one that brings the last class to the bottom: 12 classes with 8
    // visible give 0 to 4, and a chart that fits gives 0 to 0.
    vbar_.SetRange(0, std::max(rows - layout_.visibleRows, 0));
    vbar_.SetPosition(firstRow_);
    hbar_.Move(layout_.chartLeft, chartBottom + 2, std::max(right - layout_.chartLeft, 1),
               hbar_.BarWidth());
    hbar_.SetRange(0,
                   std::max(static_cast<int>(columns_.columns.size()) - layout_.visibleColumns, 0));
    hbar_.SetPosition(firstColumn_);
    Invalidate();
}

bool CCurriculumView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        if (!initialised_) return;
        DrawChartChoiceLabels(canvas, ChoiceRow());
        DrawCurriculumChart(canvas, layout_, columns_, g_curriculumItems, Units(), Rows(),
                            g_termDates);
    });
    return true;
}

bool CCurriculumView::OnSize(UINT type, int width, int height) {
    LayOut();
    return CScreenView::OnSize(type, width, height);
}

void CCurriculumView::ChooseTeacher(int index) {
    // A refused choice leaves the chart as it is. An accepted one must reach input_ first, because
    // the class count and the subject list below are read back from it.
    if (!input_.ChooseTeacher(index)) return;
    ClosePopup();
    classes_.Reset(static_cast<int>(input_.Classes().size()));
    subjects_.Clear();
    for (const SubjectChoice& subject : input_.Subjects()) subjects_.AddItem(subject.text);
    firstColumn_ = firstRow_ = 0;
    LayOut();
}

void CCurriculumView::ChooseSubject(int index) {
    if (!input_.ChooseSubject(index)) return;
    ClosePopup();
    classes_.Reset(static_cast<int>(input_.Classes().size()));
    // Only the rows return to the top; the weeks scrolled to stay in view, unlike after a change
    // of teacher.
    firstRow_ = 0;
    LayOut();
}

// The dialog starts from the current choice, and that choice changes only when Run returns 1. What
// is accepted goes to the printed or the shown classes depending on forPrinting, and the chart
// returns to its first row.
bool CCurriculumView::RunClassChoice(bool forPrinting) {
    ClosePopup();
    CTargetClassDlg dialog(input_.Classes(), forPrinting);
    dialog.Choice() = classes_.ForDialog();
    if (dialog.Run(hwnd()) != 1) return false;
    if (forPrinting)
        classes_.AcceptPrint(dialog.Choice());
    else
        classes_.AcceptShown(dialog.Choice());
    firstRow_ = 0;
    LayOut();
    return true;
}

void CCurriculumView::ChooseShownClasses() {
    RunClassChoice(false);
}

bool CCurriculumView::CanPrint() {
    app::WinHost host;
    if (classes_.Printed().empty()) {
        host.ShowText("科目が選択されていません。", "印字", MessageIcon::kInformation);
        return false;
    }
    // Reading the file here replaces the format in memory, so a job follows the file as it stands
    // now.
    ReadCurriculumPrintFormat(g_baseDir, formatFile_, app::g_displayFontName, ChartScreenDpi());
    // Classes and months per page must both be above zero before the chart can be split into
    // pages.
    if (g_curriculumFormats[0].classesPerPage <= 0 || g_curriculumFormats[0].monthsPerPage <= 0) {
        host.ShowText("初めに書式設定してください。", "印字", MessageIcon::kInformation);
        return false;
    }
    return true;
}

void CCurriculumView::OnFilePrintPreview() {
    if (preview_.IsOpen() || !CanPrint()) return;
    ClosePopup();
    // The preview shows the pages on the paper they print on.
    if (!ApplyFormatPaper(g_curriculumFormats[0], "印字")) return;
    app::OpenPreview(preview_, fw::TopLevelWindow(hwnd()), printer_, JobName());
}

void CCurriculumView::OnFilePrint() {
    // The first check keeps the class dialog from opening when no class is set to print or the
    // format is not filled in.
    if (!CanPrint() || !RunClassChoice(true)) return;
    // Every class unticked in the dialog would print no page at all.
    if (!CanPrint()) return;
    app::WinHost host;
    if (!host.AskYesNo("印字してもよろしいですか。", "印字")) return;
    // The job prints on the paper of the chart's format.
    if (!ApplyFormatPaper(g_curriculumFormats[0], "印字")) return;
    const fw::PrintResult result =
        fw::RunPrintJob(printer_, fw::TopLevelWindow(hwnd()), JobName(), true);
    app::TellUnprinted(result);
}

bool CCurriculumView::OnCommand(int id, int code, HWND control) {
    if (id == IDC_CURRICULUM_TEACHER || id == IDC_CURRICULUM_SUBJECT) {
        // The choice counts when the list closes, so moving through an open list does not rebuild
        // the chart at each entry. Other notifications from the two combos end here.
        if (code == CBN_CLOSEUP) {
            if (id == IDC_CURRICULUM_TEACHER)
                ChooseTeacher(teachers_.Selected());
            else
                ChooseSubject(subjects_.Selected());
        }
        return true;
    }
    return CScreenView::OnCommand(id, code, control);
}

bool CCurriculumView::OnVScroll(int code, int position, HWND control) {
    // The null test matters on its own: before the bar exists its handle is null too, and the
    // comparison alone would let such a message through.
    if (control != vbar_.hwnd() || control == nullptr) return false;
    // The rows are the shown classes; hidden ones would scroll in blanks.
    const int rows = static_cast<int>(classes_.Shown().size());
    // A page is 5 rows. From row 3 of 12 classes with 8 visible, a page down asks for 8 and is
    // held at 4.
    const int next = Scrolled(firstRow_, code, position, 5, rows - layout_.visibleRows);
    if (next != firstRow_) {
        firstRow_ = next;
        LayOut();
    }
    return true;
}

bool CCurriculumView::OnHScroll(int code, int position, HWND control) {
    if (control != hbar_.hwnd() || control == nullptr) return false;
    const int count = static_cast<int>(columns_.columns.size());
    const int next = Scrolled(firstColumn_, code, position, 4, count - layout_.visibleColumns);
    if (next != firstColumn_) {
        firstColumn_ = next;
        LayOut();
    }
    return true;
}

bool CCurriculumView::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    // An open popup goes away even when the click hits nothing that has a text.
    ClosePopup();
    const std::string text =
        ChartPopupTextAt(layout_, columns_, g_curriculumItems, Units(), Rows(), x, y);
    if (text.empty()) return false;
    // Losing the focus closes the popup, so the chart takes it first and
    // keeps it rather than handing it to its first control as a form would.
    takingFocus_ = true;
    Focus();
    takingFocus_ = false;
    // The popup window is made at the first click that needs it and reused later. If it cannot be
    // made, the click still counts as handled.
    if (popup_.hwnd() == nullptr && !popup_.Create(nullptr)) return true;
    popup_.SetTipText(text);
    // The popup has no parent, so the click is converted to screen coordinates; it opens 8 pixels
    // right of the click and one row below.
    const POINT at = ToScreen(POINT{x, y});
    popup_.ShowAt(at.x + 8, at.y + ChartDown(1));
    return true;
}

bool CCurriculumView::OnKillFocus(HWND) {
    ClosePopup();
    return false;
}

void CCurriculumView::ClosePopup() {
    if (popup_.hwnd() != nullptr) fw::WindowRef(popup_.hwnd()).Hide();
}

bool CCurriculumView::OnSetFocus(HWND) {
    // Lessons booked in another screen show when the chart comes back.
    Invalidate();
    // True only during the Focus call in OnMouseButton.
    return takingFocus_;
}

void CCurriculumView::OnDestroy() {
    // The preview draws through printer_, which reads this view, so it has to close while the view
    // is still whole.
    if (preview_.IsOpen()) preview_.Close();
    if (popup_.hwnd() != nullptr) popup_.DestroyWindow();
    // The name copy is freed only if the screen was set up, and clearing the flag afterwards
    // prevents a second free and stops later layouts.
    if (initialised_) FreeHoursNameCopy();
    initialised_ = false;
    CScreenView::OnDestroy();
}

void CCurriculumView::FollowTeachers(const RowMoves& moves) {
    const bool lost = FollowTeacherCombo(teachers_, input_, moves, initialised_);
    if (!initialised_) return;
    // With the chosen teacher gone, the class picks and subjects describe nothing, so both are
    // emptied and the chart scrolls back to its start before it is laid out.
    if (lost) {
        ClosePopup();
        classes_.Reset(0);
        subjects_.Clear();
        firstColumn_ = firstRow_ = 0;
    }
    LayOut();
    Invalidate();
}

}  // namespace kvr::calendar_ui
