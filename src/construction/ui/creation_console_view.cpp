/*
 * Runs the screen on which a timetable is built: it paints a map of class cells and a statistics
 * table, starts the long creation and optimisation runs, and hands over to other screens. While a
 * run works, the board reports changed cells to CellChanged, which queues them; host_ calls
 * FlushChangedCells to paint the queue with the counters and the label. A full paint drops the
 * queue first, since it draws the map whole. Commands that may show progress or ask something
 * install host_ through a ScopedHost. Leaving by a command writes the work copy first, and a
 * failed write keeps the screen open.
 */
#include "construction/ui/creation_console_view.h"

#include <algorithm>
#include <climits>

#include "app/display_fonts.h"
#include "app/screen_opener.h"
#include "app/set_cursor.h"
#include "app/view_canvas.h"
#include "base/mark_colours.h"
#include "base/painted_widgets.h"
#include "base/screen_types.h"
#include "construction/abnormal_pieces.h"
#include "construction/auto_create.h"
#include "construction/board_state.h"
#include "construction/console_operations.h"
#include "construction/creation_runs.h"
#include "construction/front_screen.h"
#include "construction/progress_map.h"
#include "construction/rescore.h"
#include "construction/ui/abnormal_list_dlg.h"
#include "construction/ui/console_dialogs.h"
#include "construction/ui/screen_metrics.h"
#include "construction_ids.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/ui/timetable_file_commands.h"
#include "framework/cursors.h"
#include "framework/gdi_stock.h"
#include "framework/message_box.h"
#include "labels/engine_settings.h"

namespace kvr::ui {

namespace {

// A cell without a change waiting, and one whose painted colour is not known.
constexpr int kNoChange = INT_MIN;
constexpr Colour kUnknownColour = 0xFFFFFFFFu;

Colour ConsoleFace() {
    return static_cast<Colour>(fw::SystemColour(COLOR_BTNFACE));
}

// The column counts from 0 over the counters, without the caption column, so case 1 colours the
// cell at StatisticsCellRect column 2.
Colour ValueColour(int column) {
    switch (column) {
        case 1:
            return kWhite;
        case 2:
            return MarkColour(g_markColors, kMarkBlue);
        case 3:
            return MarkColour(g_markColors, kMarkYellow);
        case 4:
            return MarkColour(g_markColors, kMarkRed);
        default:
            return kBlack;
    }
}

// A raised cell of the statistics table; interiorOnly repaints the text
// and its background and leaves the border.
void DrawCell(Canvas& canvas, const CanvasRect& r, std::string_view text, Colour colour,
              bool interiorOnly = false) {
    CPaintedButton cell;
    // Neighbouring cells share an edge coordinate, so a pixel is taken off the right and bottom:
    // cells at 90 to 140 and 140 to 190 are set as 90 to 139 and 140 to 189.
    cell.SetRect(r.left, r.top, r.right - 1, r.bottom - 1);
    cell.SetColour(BUTTON_COLOUR_BACK, ConsoleFace());
    cell.SetColour(BUTTON_COLOUR_TEXT, colour);
    cell.SetText(text);
    if (interiorOnly)
        cell.DrawTextOnly(canvas);
    else
        cell.Draw(canvas);
}

}  // namespace

CreationConsoleView::CreationConsoleView()
    : app::CScreenView(IDD_CREATION_CONSOLE, SCREEN_TIMETABLE_CREATION),
      host_([this] { FlushChangedCells(); }) {
    BindCommands();
}

// OnDestroy has normally ended the watching already; this covers a view deleted without that call,
// so the board keeps no pointer to a dead watcher.
CreationConsoleView::~CreationConsoleView() {
    StopWatchingCells(this);
}

// ID_CONSOLE_RUN starts the creation run directly, while ID_CONSOLE_AUTO_CREATE opens the dialog
// that can start the same run. Both end in RunAutoCreateSequence, whose guard refuses a second
// start.
void CreationConsoleView::BindCommands() {
    OnCommandId(ID_CONSOLE_MANUAL, [this] { SwitchTo(ID_MANUAL); });
    OnCommandId(ID_CONSOLE_AUTO_CREATE, [this] { OnAutoCreate(); });
    OnCommandId(ID_CONSOLE_OPTIMISE, [this] { OnOptimise(); });
    OnCommandId(ID_CONSOLE_MANUAL_SWAP, [this] { SwitchTo(ID_SWAP_BOARD); });
    OnCommandId(ID_CONSOLE_ASSIGN, [this] { SwitchTo(ID_ASSIGN); });
    OnCommandId(ID_CONSOLE_ABNORMAL, [this] { OnAbnormalList(); });
    OnCommandId(ID_CONSOLE_CONFIRM, [this] { ConfirmPieces(); });
    OnCommandId(ID_CONSOLE_INITIALISE, [this] { InitialisePieces(); });
    OnCommandId(ID_CONSOLE_EXIT, [this] { OnExit(); });
    OnCommandId(ID_CONSOLE_RUN, [this] { RunAutoCreateSequence(); });
    OnCommandId(ID_CONSOLE_RESET, [this] { host_.ClearCancelRequest(); });
    OnCommandId(ID_CONSOLE_LOAD, [this] { OnTimetableFile(kLoadTimetable); });
    OnCommandId(ID_CONSOLE_SAVE, [this] { OnTimetableFile(kSaveTimetable); });
    OnCommandId(ID_CONSOLE_DELETE, [this] { OnTimetableFile(kDeleteTimetable); });
}

void CreationConsoleView::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    ShowConsoleWeek(0);
    WatchCells(this);
    RescoreBoard();
    // Set after the rescore: until then OnPaint, OnSize and FlushChangedCells draw nothing, so a
    // message handled in between can't show a board that is half prepared. Cells the rescore
    // reported are queued by now, and the full paint asked for below drops them.
    initialised_ = true;
    Invalidate();
}

void CreationConsoleView::CellChanged(int draw, void*, int cls, int day, int period, int state) {
    if (draw != kDrawProgressMap) return;
    const int index = GridIndex(cls, day, period);
    // Grid indexes count from 1; anything lower is no cell of the map.
    if (index < 1) return;
    // Both vectors grow together, so an index that fits one fits the other. Index 250 arriving at
    // size 100 resizes both to 251, and the new slots read as unchanged and of unknown colour.
    if (index >= static_cast<int>(pendingState_.size())) {
        pendingState_.resize(index + 1, kNoChange);
        paintedColour_.resize(index + 1, kUnknownColour);
    }
    // A cell is listed at its first change, and later changes overwrite the state. Cell 7 going to
    // state 2 and then to 5 stands in changed_ once, with 5.
    if (pendingState_[index] == kNoChange) changed_.push_back(index);
    pendingState_[index] = state;
}

// Clearing the listed slots is enough, because a slot differs from kNoChange just while its index
// is in changed_. The colours are all forgotten, since the full paint does not record what it
// draws; the next change of a cell is then painted whatever its colour.
void CreationConsoleView::ResetChangedCells() {
    for (int index : changed_) pendingState_[index] = kNoChange;
    changed_.clear();
    std::fill(paintedColour_.begin(), paintedColour_.end(), kUnknownColour);
}

// The five rows left free at the bottom hold the statistics table. With characters 8 wide, rows 16
// high and a client of 800 by 600, the map runs from 16, 32 to 784, 520.
CanvasRect CreationConsoleView::MapRect() const {
    const RECT client = ClientRect();
    const int cw = CharWidth(), rh = RowHeight();
    return CanvasRect{2 * cw, 2 * rh, client.right - 2 * cw, client.bottom - 5 * rh};
}

CanvasRect CreationConsoleView::StatisticsCellRect(int row, int column) const {
    // row 0 the headings, 1 and 2 the counters; column 0 the captions.
    const RECT client = ClientRect();
    const int cw = CharWidth(), rh = RowHeight();
    // Three rows of one and a quarter row heights plus the half row above them take 4.25 of the
    // five rows MapRect leaves free. With rh 16 and a client height of 600 the rows start at 528,
    // 548 and 568 and end at 588.
    const int height = rh + rh / 4;
    const int top = client.bottom - 5 * rh + rh / 2 + row * height;
    // Captions take seven characters from the second, then each value column takes five, so column
    // 3 starts at character 19.
    const int left = column == 0 ? 2 * cw : 9 * cw + (column - 1) * 5 * cw;
    const int width = column == 0 ? 7 * cw : 5 * cw;
    return CanvasRect{left, top, left + width, top + height};
}

// Counts the counters from 0, unlike StatisticsCellRect: text (0, 0) belongs in the cell at (1,
// 1).
std::string CreationConsoleView::StatisticsCellText(int row, int column) const {
    return StatisticsText(row, column, g_targetWeek);
}

std::string CreationConsoleView::LabelText() const {
    return running_ ? host_.Label() : std::string();
}

bool CreationConsoleView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        if (!initialised_) return;
        BringScreenToFront(SCREEN_TIMETABLE_CREATION);
        Paint(canvas);
    });
    return true;
}

void CreationConsoleView::Paint(Canvas& canvas) {
    ResetChangedCells();
    DrawProgressMapFrame(canvas, MapRect(), g_targetWeek, ConsoleFace());
    DrawProgressMap(canvas, g_targetWeek, ConsoleFace());
    PaintStatistics(canvas);
    PaintLabel(canvas);
}

// With valuesOnly the headings, captions and borders stay as the last full paint left them, so
// such a paint must have come before.
void CreationConsoleView::PaintStatistics(Canvas& canvas, bool valuesOnly) {
    if (!valuesOnly) {
        for (int column = 1; column <= kStatsColumns; ++column)
            DrawCell(canvas, StatisticsCellRect(0, column), kStatsColumnCaptions[column - 1],
                     kBlack);
        for (int row = 0; row < kStatsRows; ++row)
            DrawCell(canvas, StatisticsCellRect(row + 1, 0), kStatsRowCaptions[row], kBlack);
    }
    for (int row = 0; row < kStatsRows; ++row) {
        for (int column = 0; column < kStatsColumns; ++column)
            DrawCell(canvas, StatisticsCellRect(row + 1, column + 1),
                     StatisticsText(row, column, g_targetWeek), ValueColour(column), valuesOnly);
    }
}

// The area is cleared on each call, so a shorter label leaves nothing of a longer one and the text
// goes away once running_ is false.
void CreationConsoleView::PaintLabel(Canvas& canvas) {
    const RECT client = ClientRect();
    const int cw = CharWidth(), rh = RowHeight();
    const CanvasRect area{client.right - 25 * cw, 7 * rh, client.right - 3 * cw, 9 * rh};
    canvas.FillRect(area, ConsoleFace());
    if (running_) canvas.Text(area.left, area.top, host_.Label(), kBlack);
}

// Draws on the window without waiting for a paint message, so progress shows while a run keeps the
// message loop waiting. Does nothing before the view is ready or after its window has gone.
void CreationConsoleView::FlushChangedCells() {
    if (!initialised_ || !IsAlive()) return;
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        // A cycle size of 0 would divide by zero below, so it counts as 1.
        const int cells = g_cellsPerCycle > 0 ? g_cellsPerCycle : 1;
        const Colour face = ConsoleFace();
        for (int index : changed_) {
            const int state = pendingState_[index];
            // Emptied before the two skips below, so each listed slot is free again by the time
            // changed_ is cleared.
            pendingState_[index] = kNoChange;
            const Colour colour = ProgressCellColour(state, face);
            if (paintedColour_[index] == colour) continue;
            // Reverses GridIndex, which runs through periods, then days, then classes. With 30
            // cells per cycle and 6 periods a day, index 45 is class 2, day 3, period 3.
            const int cls = (index - 1) / cells + 1;
            const int inCycle = (index - 1) % cells;
            const int day = inCycle / g_periodsPerDay + 1;
            const int period = inCycle % g_periodsPerDay + 1;
            // In this one case the map starts after the first week's days: with g_firstWeekDays 6,
            // day 7 comes first. A cell outside the shown days is dropped without noting a colour.
            const int first = g_weekMode == 3 && g_targetWeek == 1 ? g_firstWeekDays + 1 : 1;
            if (day < first || day >= first + ProgressMapDays(g_targetWeek)) continue;
            paintedColour_[index] = colour;
            DrawProgressCell(canvas, g_targetWeek, cls, day, period, state, face);
        }
        changed_.clear();
        PaintStatistics(canvas, true);
        PaintLabel(canvas);
    });
}

bool CreationConsoleView::OnSize(UINT type, int width, int height) {
    // The map and the table hang on the client's right and bottom edges, so a new size moves them
    // and all is painted again.
    if (initialised_) Invalidate();
    return app::CScreenView::OnSize(type, width, height);
}

bool CreationConsoleView::OnSetCursor(HWND window, UINT hitTest, UINT) {
    if (!initialised_ || window != hwnd() || hitTest != HTCLIENT || app::g_penCursor == nullptr)
        return false;
    fw::ShowCursorShape(app::g_penCursor);
    return true;
}

void CreationConsoleView::BeginRun() {
    running_ = true;
    host_.SetRunning(true);
}

void CreationConsoleView::EndRun() {
    // Cleared before Refresh, so that the paint wipes the label instead of drawing it once more.
    running_ = false;
    host_.SetRunning(false);
    Refresh();
}

// Invalidate alone would leave the paint to the message loop; UpdateNow has it done before the
// caller goes on, for instance into a modal dialog.
void CreationConsoleView::Refresh() {
    Invalidate();
    UpdateNow();
}

void CreationConsoleView::RunAutoCreateSequence() {
    if (running_) return;
    BeginRun();
    {
        ScopedHost scoped(host_);
        RunAutoCreateCommand(g_targetWeek);
    }
    EndRun();
}

void CreationConsoleView::RunOptimiseSequence() {
    if (running_) return;
    BeginRun();
    {
        ScopedHost scoped(host_);
        RunOptimiseLoop(g_targetWeek);
    }
    EndRun();
}

void CreationConsoleView::OnAutoCreate() {
    // The dialog starts the run through the first callback, so running_ and the repaints stay with
    // the view. Both callbacks hold this, which is sound because DoModal returns before the view's
    // method does.
    CAutoCreateDlg dialog(
        host_, g_targetWeek, [this] { RunAutoCreateSequence(); },
        [this](int week) {
            ShowConsoleWeek(week);
            Refresh();
        });
    dialog.DoModal(hwnd());
}

void CreationConsoleView::OnOptimise() {
    // Rescored and painted first, so the map behind the dialog shows the present state before any
    // optimising.
    RescoreBoard();
    Refresh();
    COptimiseDlg dialog(host_, [this] { RunOptimiseSequence(); });
    dialog.DoModal(hwnd());
}

void CreationConsoleView::OnAbnormalList() {
    // Scanned beforehand so that an empty result gives a message instead of an empty list.
    if (ScanAbnormalPieces(CAbnormalPieceListDlg::Threshold(1)).empty()) {
        fw::MessageBoxSjis(hwnd(), "異常コマはありません。", "自動作成",
                           MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return;
    }
    CAbnormalPieceListDlg dialog;
    dialog.DoModal(hwnd());
}

void CreationConsoleView::ConfirmPieces() {
    CPiecesWeekDlg dialog(IDD_CONFIRM_PIECES, g_targetWeek);
    const INT_PTR result = dialog.DoModal(hwnd());
    // Comes before the result is looked at, so the week chosen is passed on even when the dialog
    // is cancelled.
    ChooseConfirmWeek(dialog.Week());
    if (result != IDOK) return;
    ScopedHost scoped(host_);
    switch (dialog.Choice()) {
        case 1:
            if (UnconfirmAllPieces(g_confirmWeek)) Refresh();
            break;
        case 2:
            if (AskConfirmAllPieces(g_confirmWeek)) Refresh();
            break;
        case 3:
            SwitchTo(ID_PARTIAL_CONFIRM);
            break;
        default:
            break;
    }
}

void CreationConsoleView::InitialisePieces() {
    CPiecesWeekDlg dialog(IDD_INIT_PIECES, g_targetWeek);
    if (dialog.DoModal(hwnd()) != IDOK) return;
    ScopedHost scoped(host_);
    // Without the qualifier the name would find this member function, which takes no arguments.
    if (kvr::InitialisePieces(dialog.Choice(), dialog.Week())) Refresh();
}

void CreationConsoleView::OnTimetableFile(int mode) {
    INT_PTR result = IDCANCEL;
    {
        ScopedHost scoped(host_);
        result = datasets::RunTimetableFileCommand(hwnd(), mode);
    }
    // Saving, deleting and a load that did not end with IDOK need no new scores.
    if (result != IDOK || mode != kLoadTimetable) return;
    // The loaded timetable is judged afresh before the map shows it.
    RescoreBoard();
    Refresh();
}

void CreationConsoleView::SwitchTo(int command) {
    // The work copy is written before the next screen is asked for: the
    // write's progress window lets waiting messages run, and the next screen
    // reads the work copy. A write that failed has been told, and the
    // console stays with the timetable still marked changed.
    {
        ScopedHost scoped(host_);
        if (!SaveWorkCopyOnLeave(WorkCopyFolder())) return;
    }
    app::ReplaceScreen(hwnd(), command);
}

void CreationConsoleView::OnExit() {
    ScopedHost scoped(host_);
    if (!SaveWorkCopyOnLeave(WorkCopyFolder())) return;
    app::CloseScreenFrame(hwnd());
}

void CreationConsoleView::OnDestroy() {
    if (initialised_) {
        ScopedHost scoped(host_);
        // A failed write has been reported; the main frame still learns
        // that the screen went.
        SaveWorkCopyOnLeave(WorkCopyFolder());
    }
    // Ended before the base class tears the window down, so later board changes are not queued;
    // clearing initialised_ then stops the painting.
    StopWatchingCells(this);
    initialised_ = false;
    app::CScreenView::OnDestroy();
}

}  // namespace kvr::ui
