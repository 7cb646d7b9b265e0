/*
 * Runs the events screen: a month calendar beside a panel for one event, drawn by hand with a
 * single edit control that moves between the boxes. The editor holds the mode, the selected day
 * and the panel's values; the view turns clicks, buttons and commands into calls on it and then
 * calls Refresh. Text being typed lives in the edit control until EndBoxEdit stores it, so
 * handlers that depend on the boxes call that first. Printing goes through PreparePrint, which
 * builds the page printer that both the job and the preview use.
 */
#include "calendar/ui/event_view.h"

#include <commctrl.h>

#include "app/display_fonts.h"
#include "app/print_outcome.h"
#include "app/show_message.h"
#include "app/view_canvas.h"
#include "app/win_host.h"
#include "base/screen_types.h"
#include "calendar/ui/display_font_of.h"
#include "calendar/ui/event_format_dlg.h"
#include "calendar/ui/event_print_select_dlg.h"
#include "calendar/ui/event_rows_dlg.h"
#include "calendar_ids.h"
#include "data/data_paths.h"
#include "data/master_data_files.h"
#include "data/tables.h"
#include "framework/keyboard_state.h"
#include "framework/sjis_text.h"
#include "framework/top_level_window.h"
#include "framework/window_ops.h"
#include "kvr2014_ids.h"

namespace kvr::calendar_ui {

namespace {

constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kFace = MakeColour(212, 208, 200);

constexpr const char* kWeekdays[7] = {"日", "月", "火", "水", "木", "金", "土"};
constexpr const char* kLabels[5] = {"行 事 名", "開 始 日", "終 了 日", "対象 ｸﾗｽ", "実施時限"};
// Indexed by the target number, which starts at 1; the blank entry 0 only keeps the places right.
constexpr const char* kTargets[4] = {"", "全 部", "学 年", "クラス"};
constexpr const char* kPeriods[9] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
// In the order of the layout's push buttons, as PlaceButtons pairs them by index.
constexpr int kPushButtons[3] = {IDC_EVENT_REFER, IDC_EVENT_REGISTER, IDC_EVENT_CANCEL};

// A 3-D frame: raised with light top and left edges, sunken the other way.
void Frame(Canvas& canvas, const CanvasRect& r, bool raised) {
    // Swapping the two colours is all that tells a sunken frame from a raised one. The right and
    // bottom lines run one pixel inside the rectangle, so the frame stays within the area that was
    // filled.
    const Colour light = raised ? kWhite : kGrey;
    const Colour dark = raised ? kGrey : kWhite;
    canvas.Line(r.left, r.top, r.right - 1, r.top, light, LineStyle::kSolid);
    canvas.Line(r.left, r.top, r.left, r.bottom - 1, light, LineStyle::kSolid);
    canvas.Line(r.left, r.bottom - 1, r.right, r.bottom - 1, dark, LineStyle::kSolid);
    canvas.Line(r.right - 1, r.top, r.right - 1, r.bottom, dark, LineStyle::kSolid);
}

// A chosen button stands raised with blue text, an unchosen one sunken with white.
void ChoiceButton(Canvas& canvas, const CanvasRect& r, const char* text, bool chosen) {
    canvas.FillRect(r, kFace);
    Frame(canvas, r, chosen);
    canvas.Text(r.left + 3, r.top + 2, text, chosen ? kBlue : kWhite);
}

}  // namespace

// Change and delete are enabled only while the selected day has an event. Both store the open box
// before the editor acts, and refresh afterwards so that the buttons and the edit control follow
// the new mode.
CEventView::CEventView() : CScreenView(IDD_EVENT_INFO, SCREEN_EVENT_INFO) {
    OnCommandId(ID_EVENT_NEW, [this] { NewEvent(); });
    OnCommandId(
        ID_EVENT_CHANGE,
        [this] {
            EndBoxEdit();
            editor_.ChangeEvent();
            Refresh();
        },
        [this](fw::CommandState& state) { state.Enable(editor_.DayHasEvent()); });
    OnCommandId(
        ID_EVENT_DELETE,
        [this] {
            EndBoxEdit();
            app::WinHost host;
            editor_.Delete(host);
            Refresh();
        },
        [this](fw::CommandState& state) { state.Enable(editor_.DayHasEvent()); });
    OnCommandId(ID_EVENT_ANNUAL_FORMAT, [this] { EditFormat(true); });
    OnCommandId(ID_EVENT_MONTHLY_FORMAT, [this] { EditFormat(false); });
    OnCommandId(ID_FILE_PRINT, [this] { OnFilePrint(); });
    OnCommandId(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
}

// Order matters here: pending events are reloaded before the editor opens, the edit control exists
// before a refresh can place it, and initialised_ is set only when OnSize may use all of them.
void CEventView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    ReloadEventsIfPending();
    edit_.Create(hwnd(), IDC_EVENT_EDIT, app::g_displayFont, app::g_smallFont);
    // The annual form starts from the environment's print font, the monthly
    // one from the display font at 12 points.
    const int screenDpi = app::g_screenDpiY > 0 ? app::g_screenDpiY : 96;
    annual_ = DefaultEventFormat(
        true, {fw::ToSjis(app::g_logFont.lfFaceName), static_cast<int>(app::g_logFont.lfHeight)});
    // The height is in screen dots: at 96 dpi -12 * 96 / 72 gives -16, which the printing code
    // later scales to the printer.
    monthly_ = DefaultEventFormat(false, {app::g_displayFontName, -12 * screenDpi / 72});
    // The defaults are assigned first and the stored records read over them, each under its own
    // name. EditFormat writes under the same two names, so they must stay in step.
    ReadEventPrintFormat(g_baseDir, "KVRPRNEY", annual_, true);
    ReadEventPrintFormat(g_baseDir, "KVRPRNEM", monthly_, false);
    editor_.Open();
    initialised_ = true;
    PlaceButtons();
    Refresh();
}

// Built anew for each use from the current character size, row height and client width, so
// painting, hit testing and control placement share one geometry even after a resize.
EventScreenLayout CEventView::Layout() const {
    const RECT client = ClientRect();
    return EventScreenLayout(app::g_charWidth, app::g_rowHeight, client.right);
}

void CEventView::PlaceButtons() {
    const EventScreenLayout layout = Layout();
    for (int i = 0; i < 3; ++i) {
        const CanvasRect r = layout.pushButton(i);
        fw::WindowRef(Item(kPushButtons[i]))
            .SetPosition(nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
    }
    fw::WindowRef(Item(IDC_EVENT_MONTH_SPIN))
        .SetPosition(nullptr, layout.spin.left, layout.spin.top,
                     layout.spin.right - layout.spin.left, layout.spin.bottom - layout.spin.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

// Brings the controls into line with the editor. The register and cancel buttons show only outside
// the view mode, and the edit control moves when the active box is not the one being edited. After
// EndBoxEdit the two differ whenever a box is active, so this also reopens the same box with its
// current text.
void CEventView::Refresh() {
    const bool editing = editor_.mode != kEventView;
    fw::WindowRef(Item(IDC_EVENT_REGISTER)).Show(editing ? SW_SHOW : SW_HIDE);
    fw::WindowRef(Item(IDC_EVENT_CANCEL)).Show(editing ? SW_SHOW : SW_HIDE);
    if (editor_.activeBox != editingBox_) BeginBoxEdit();
    Invalidate();
}

// Stores any box still open, then places the edit control over the active one. Without an active
// box, or in the view mode, it leaves no box open.
void CEventView::BeginBoxEdit() {
    EndBoxEdit();
    if (editor_.activeBox == kNoBox || editor_.mode == kEventView) return;
    editingBox_ = editor_.activeBox;
    const CanvasRect r = Layout().box(editingBox_);
    // The display font may have been replaced since the screen opened.
    edit_.SetFonts(app::g_displayFont, app::g_smallFont);
    // The edit sits 2 pixels inside the box on each side, which keeps the painted frame visible.
    // The name takes up to 20, a date box 2; EndBoxEdit reads back with the same limits.
    edit_.Begin({r.left + 2, r.top + 2, r.right - r.left - 4, r.bottom - r.top - 4},
                editingBox_ == kNameBox ? 20 : 2, editor_.BoxText(editingBox_),
                FieldEdit::Font::kDisplay);
}

// Safe to call at any time in the sense that without an open box it does nothing. It must come
// before the editor changes the box values, or the older typed text would be stored over the new
// ones.
void CEventView::EndBoxEdit() {
    if (editingBox_ == kNoBox) return;
    const int box = editingBox_;
    // Cleared before the edit is hidden, so that a focus notice arriving meanwhile finds no open
    // box and OnCommand ignores it.
    editingBox_ = kNoBox;
    editor_.SetBoxText(box, edit_.Text(box == kNameBox ? 20 : 2));
    edit_.Hide();
}

bool CEventView::OnSize(UINT type, int width, int height) {
    // Size messages can arrive before OnInitialUpdate has finished, when there are no controls to
    // place yet.
    if (initialised_) {
        PlaceButtons();
        if (editingBox_ != kNoBox) {
            // Closing and reopening moves the edit to the box's new place and carries the typed
            // text through the editor.
            EndBoxEdit();
            BeginBoxEdit();
        }
        Invalidate();
    }
    return app::CScreenView::OnSize(type, width, height);
}

bool CEventView::OnPaint() {
    app::PaintCanvas(hwnd(), DisplayFontOf(hwnd()), [&](Canvas& canvas) { Paint(canvas); });
    return true;
}

void CEventView::Paint(Canvas& canvas) {
    const EventScreenLayout layout = Layout();
    canvas.Text(layout.caption.left, layout.caption.top + 2, editor_.Caption(), kBlue);
    for (int c = 0; c < 7; ++c) {
        const CanvasRect head = layout.weekdayHead(c);
        // Starts 6 pixels left of the column's middle, to centre the single character roughly.
        canvas.Text(head.left + (head.right - head.left) / 2 - 6, head.top, kWeekdays[c],
                    c == 0 ? kRed : kBlue);
    }
    const int first = editor_.FirstColumn();
    // Six weeks of seven days hold any month: 31 days starting in the last column end at slot 36.
    for (int slot = 0; slot < 42; ++slot) {
        const CanvasRect cell = layout.dayCell(slot / 7, slot % 7);
        canvas.FillRect(cell, kWhite);
        // Days count from 0. When the month starts in column 3, slots 0 to 2 give negative days
        // and stay blank, and slot 3 is day 0.
        const int day = slot - first;
        if (day >= 0 && day < editor_.DaysShown()) {
            if (day == editor_.selectedDay) Frame(canvas, cell, false);
            const int column = slot % 7;
            // Sundays are red, Saturdays blue and other days black.
            const Colour colour = column == 0 ? kRed : column == 6 ? kBlue : kBlack;
            canvas.Text(cell.left + 4, cell.top + 4, editor_.DayText(day), colour);
        }
        canvas.Line(cell.left, cell.bottom, cell.right, cell.bottom, kLightGrey, LineStyle::kSolid);
        canvas.Line(cell.right, cell.top, cell.right, cell.bottom, kLightGrey, LineStyle::kSolid);
    }
    for (int row = 0; row < 5; ++row)
        canvas.Text(layout.label(row).left, layout.label(row).top + 2, kLabels[row], kBlack);
    for (int row = 1; row <= 2; ++row) {
        canvas.Text(layout.unitLabel(row, false).left, layout.unitLabel(row, false).top + 2, "月 ",
                    kBlack);
        canvas.Text(layout.unitLabel(row, true).left, layout.unitLabel(row, true).top + 2, "日 ",
                    kBlack);
    }
    for (int box = kNameBox; box <= kEndDayBox; ++box) {
        const CanvasRect r = layout.box(box);
        canvas.FillRect(r, kWhite);
        Frame(canvas, r, false);
        // The box being edited is left empty here, since the edit control over it shows the text.
        if (box != editingBox_) canvas.Text(r.left + 3, r.top + 2, editor_.BoxText(box), kBlue);
    }
    const EventPanel& panel = editor_.panel;
    for (int t = 1; t <= 3; ++t)
        ChoiceButton(canvas, layout.targetButton(t), kTargets[t], panel.target == t);
    for (int p = 0; p < 9; ++p)
        ChoiceButton(canvas, layout.periodButton(p), kPeriods[p], panel.periods[p]);
    const CanvasRect radio = layout.longBreak;
    // The circle is 6 pixels smaller than the row is high, and the dot lies 3 inside it: a row of
    // 20 gives a circle of 14 and a dot of 8.
    const int mark = radio.bottom - radio.top - 6;
    const CanvasRect circle{radio.left, radio.top + 3, radio.left + mark, radio.top + 3 + mark};
    canvas.Ellipse(circle, kWhite);
    if (panel.longBreak)
        canvas.Ellipse({circle.left + 3, circle.top + 3, circle.right - 3, circle.bottom - 3},
                       kBlack);
    canvas.Text(radio.left + mark + 4, radio.top + 2, "長期", kBlack);
}

bool CEventView::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS || header.idFrom != IDC_EVENT_MONTH_SPIN)
        return app::CScreenView::OnNotify(header, result);
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    // The typed text is stored before the month changes. If the move succeeds and the editor then
    // asks for a choice among the day's events, the list opens before the screen is refreshed.
    EndBoxEdit();
    // The upper arrow (a negative delta) goes on to the next month.
    if (editor_.MoveMonth(change.iDelta < 0 ? 1 : -1) &&
        editor_.AfterMonthMove() == DayClick::kChoose)
        ChooseFrom(editor_.EventsOnSelectedDay(), false);
    Refresh();
    // A nonzero result keeps the spin control from changing its own position; the month is held by
    // the editor alone.
    result = TRUE;
    return true;
}

// The dialog returns a row, which is looked up in events to get the event number; a cancel leaves
// the editor untouched. On an empty list OK still reports row 0, which is out of range, so
// clearOnNone then loads -1.
void CEventView::ChooseFrom(const std::vector<int>& events, bool clearOnNone) {
    CEventListDlg list(events);
    if (list.DoModal(hwnd()) != IDOK) return;
    const int chosen = list.Chosen();
    if (chosen >= 0 && chosen < static_cast<int>(events.size()))
        editor_.Load(events[static_cast<std::size_t>(chosen)]);
    else if (clearOnNone)
        editor_.Load(-1);
}

// Does nothing in the view mode or without a current event. The whole school needs no list and is
// set at once; grades and classes open the dialog with the panel's masks, and only IDOK brings
// masks back.
void CEventView::OpenTargets(int target) {
    if (editor_.mode == kEventView || editor_.current < 0) return;
    if (target == kTargetSchool) {
        editor_.SetWholeSchool();
        return;
    }
    editor_.TargetDialogOpened();
    // Read after TargetDialogOpened, so the dialog starts from the panel as that call leaves it.
    const EventPanel& panel = editor_.panel;
    CEventTargetDlg dialog(target == kTargetGrades ? kTargetRowsGrades : kTargetRowsClasses,
                           panel.gradeMask, panel.classMasks, true);
    if (dialog.DoModal(hwnd()) != IDOK) return;
    if (target == kTargetGrades)
        editor_.SetGrades(dialog.gradeMask);
    else
        editor_.SetClasses(dialog.classMasks[0], dialog.classMasks[1]);
}

// Hit testing needs the month's first column and length, as the same cell stands for another day
// in another month. A click on nothing is left unhandled; every other one ends in a refresh, even
// where it changed nothing.
bool CEventView::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    const EventScreenLayout layout = Layout();
    const EventHitResult hit = layout.HitTest(x, y, editor_.FirstColumn(), editor_.DaysShown());
    app::WinHost host;
    switch (hit.kind) {
        case EventHit::kLongBreak:
            editor_.ToggleLongBreak();
            break;
        case EventHit::kTarget:
            EndBoxEdit();
            OpenTargets(hit.index);
            break;
        case EventHit::kPeriod:
            editor_.TogglePeriod(hit.index);
            break;
        case EventHit::kDay:
            // While the name is being edited a click on the calendar does not move the day.
            if (editor_.mode != kEventView && editor_.activeBox == kNameBox) break;
            // Stores the typed date first, so that ClickDay has the last word on the date boxes.
            EndBoxEdit();
            if (editor_.ClickDay(hit.index, host) == DayClick::kChoose)
                ChooseFrom(editor_.EventsOnSelectedDay(), false);
            break;
        case EventHit::kBox:
            EndBoxEdit();
            editor_.ActivateBox(hit.index);
            break;
        case EventHit::kNone:
            return false;
    }
    Refresh();
    return true;
}

void CEventView::NewEvent() {
    EndBoxEdit();
    app::WinHost host;
    editor_.NewEvent(host);
    Refresh();
}

void CEventView::Register() {
    EndBoxEdit();
    app::WinHost host;
    editor_.Register(host);
    Refresh();
}

// Offers all events, not just the selected day's, and only when the editor permits it.
void CEventView::Refer() {
    EndBoxEdit();
    if (!editor_.CanRefer()) return;
    ChooseFrom(editor_.AllEvents(), true);
    Refresh();
}

void CEventView::EditFormat(bool annual) {
    EndBoxEdit();
    if (!EventPrinterPresent()) return;
    EventPrintFormatRec& format = annual ? annual_ : monthly_;
    // The dialog writes into the member itself through a reference, so this copy is what shows
    // afterwards whether anything changed.
    const EventPrintFormatRec before = format;
    CEventFormatDlg dialog(format, annual, editor_.month);
    dialog.DoModal(hwnd());
    // However the dialog ended, what it left in the record is written at
    // once through the commit, so no edit stays in memory alone.
    if (format == before) return;
    WriteEventPrintFormat(g_baseDir, annual ? "KVRPRNEY" : "KVRPRNEM", format, annual);
}

// Asks for the form and, for a real print, for confirmation, then builds printer_. On false the
// earlier printer_ is left in place and the caller must not start a job.
bool CEventView::PreparePrint(bool preview) {
    EndBoxEdit();
    CEventPrintSelectDlg select(preview, printKind_);
    if (select.DoModal(hwnd()) != IDOK) return false;
    // Kept before the confirmation, so the next dialog starts on this form even if the user
    // declines to print.
    printKind_ = select.Kind();
    app::WinHost host;
    if (!preview && !AskToPrint()) return false;
    const EventPrintChoice choice = SharedEventChoice();
    // A local copy, which the fitting below may change without touching the stored format. The
    // event table also receives the annual format, but draws its pages in the program's print
    // font.
    EventPrintFormatRec format = printKind_ == 1 ? monthly_ : annual_;
    if (printKind_ == 0) {
        // The calendar prints as many months and days a page as the paper
        // holds; the stored format stays as the user made it.
        FormatPrinter metrics;
        // The steps build on each other: the printer's font sizes give the limits, the limits fit
        // the copy to the paper, and the fitted copy must yield at least one page.
        if (!MeasureEventFormat(format, &metrics)) {
            app::ShowMessage(app::kMsgPrinterUnavailable);
            return false;
        }
        const EventFormatLimits limits = ComputeEventFormatLimits(format, true, metrics);
        if (!FitAnnualFormatToPaper(format, limits, host)) return false;
        if (EventFormatPages(format, true, limits, nullptr, host) == 0) return false;
    }
    printer_ = std::make_unique<EventPagesPrinter>(printKind_, format, choice, editor_.month);
    return true;
}

bool CEventView::AskToPrint() {
    return app::WinHost().AskYesNo("印字してもよろしいですか。", kEventScreenCaption);
}

void CEventView::OnFilePrint() {
    // The preview check comes first because PreparePrint replaces printer_, the object an open
    // preview was given.
    if (preview_.IsOpen() || !PreparePrint(false)) return;
    const fw::PrintResult result =
        fw::RunPrintJob(*printer_, fw::TopLevelWindow(hwnd()), L"行事情報設定", true);
    app::TellUnprinted(result);
}

void CEventView::OnFilePrintPreview() {
    if (preview_.IsOpen() || !PreparePrint(true)) return;
    // printer_ is a member so that the pages outlive this call while the preview is open.
    app::OpenPreview(preview_, fw::TopLevelWindow(hwnd()), *printer_, L"行事情報設定", this);
}

bool CEventView::OnCommand(int id, int code, HWND control) {
    if (id == IDC_EVENT_EDIT) {
        // Other notices from the edit are consumed here. So is a loss of focus after EndBoxEdit
        // has already stored the text.
        if (code != EN_KILLFOCUS || editingBox_ == kNoBox) return true;
        EndBoxEdit();
        // The box stays active, so that a day clicked next fills the date boxes.
        if (fw::IsKeyHeld(VK_TAB)) {
            editor_.NextBox();
            BeginBoxEdit();
        }
        Invalidate();
        return true;
    }
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_EVENT_REFER:
                Refer();
                return true;
            case IDC_EVENT_REGISTER:
                Register();
                return true;
            case IDC_EVENT_CANCEL:
                // The box is closed before the cancel; otherwise the refresh would close it later
                // and store the abandoned text in the editor.
                EndBoxEdit();
                editor_.CancelEdit();
                Refresh();
                return true;
            default:
                break;
        }
    }
    return app::CScreenView::OnCommand(id, code, control);
}

}  // namespace kvr::calendar_ui
