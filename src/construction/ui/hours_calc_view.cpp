/*
 * Shows calculated hours for a chosen grade or teacher in a scrolling table, with a date range
 * above it, and prints them. list_ holds the kind, the dates, the display settings, the rows and
 * the columns, and the controls are filled from it. An action changes list_, then LayOut fits
 * columns, headings, scroll bars and row labels to it, and Repaint asks for a paint. Stepping a
 * date updates the boxes without touching the figures, which Calculate works out after checking
 * the dates. Tables whose modified flag is set are saved before the steps that may need their
 * files.
 */
#include "construction/ui/hours_calc_view.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/display_fonts.h"
#include "app/print_outcome.h"
#include "app/screen_opener.h"
#include "app/show_message.h"
#include "app/view_canvas.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/hours_dates.h"
#include "construction/timetable_snapshot.h"
#include "construction/ui/hours_display_mode_dlg.h"
#include "controls/list_scroll_message.h"
#include "data/data_paths.h"
#include "data/grade_rec.h"
#include "data/master_data_files.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "framework/cursors.h"
#include "framework/sjis_text.h"
#include "framework/top_level_window.h"
#include "framework/window_ops.h"
#include "hours/hours_over_spans.h"
#include "hours_ids.h"
#include "kvr2014_ids.h"

namespace kvr::ui {

namespace {

constexpr Colour kDateTextColour = 0xFF0000;

// Where the date row stands, in characters from the left: the labels with
// their widths, the boxes and their up-down controls.
struct DateLabelPlace {
    const char* text;
    double x, width;
};
constexpr DateLabelPlace kDateLabelPlaces[] = {
    {"開 始 日", 2, 8}, {"月 ", 18, 2}, {"日 ～ 終 了 日", 26, 14}, {"月 ", 49, 2}, {"日 ", 57, 3}};
// The four boxes go start month, start day, end month, end day. The spins, the values in ShowDates
// and the even and odd test for the upper limit all follow this order.
constexpr double kDateBoxX[] = {11, 20, 42, 51};
constexpr int kDateSpins[] = {IDC_HOURS_START_MONTH_SPIN, IDC_HOURS_START_DAY_SPIN,
                              IDC_HOURS_END_MONTH_SPIN, IDC_HOURS_END_DAY_SPIN};
// Each spin stands four characters right of its box, which is four wide: the box at 11 has its
// spin at 15.
constexpr double kDateSpinX[] = {15, 24, 46, 55};

std::string Name8(const char* code) {
    char name[21] = {};
    GetNameByCode(code, name);
    // Copied by count, zeros included, because the buffer starts as zeros. A name of five bytes is
    // cut to eight with three zeros at its end, which the loop takes off; an empty name gives an
    // empty string.
    std::string text(name, 10);
    text.resize(8);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

// The display font's grid: n characters across, n lines down.
int Across(double n) {
    // A width not yet known counts as 8 pixels, and in Down a height as 16. The product is cut,
    // not rounded: at width 7, Across(1.5) is 10.
    const double cw = g_sheetCharWidth > 0 ? g_sheetCharWidth : 8;
    return static_cast<int>(n * cw);
}
int Down(double n) {
    const double lh = g_sheetLineHeight > 0 ? g_sheetLineHeight : 16;
    return static_cast<int>(n * lh);
}

// Saves the kinds between first and last whose modified flag is set, so
// that the files of the data set follow the edits; nothing is read back,
// so nothing of the tables changes.
void SaveModifiedKinds(int first, int last) {
    for (int n = first; n <= last; ++n) {
        // A kind without a flag gives null and is passed over, so callers may name a whole range
        // such as 2 to 15.
        const int* modified = MasterDataModifiedFlag(n);
        if (modified != nullptr && *modified != 0) SaveMasterData(n);
    }
}

}  // namespace

HoursCalcView::HoursCalcView() : CScreenView(IDD_HOURS_CALC, SCREEN_HOURS_CALC), printer_(list_) {
    OnCommandId(ID_HOURS_CALCULATE, [this] { Calculate(); });
    OnCommandId(ID_HOURS_DISPLAY, [this] { ShowDisplaySettings(); });
    OnCommandId(ID_FILE_PRINT, [this] { OnFilePrint(); });
    OnCommandId(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    // The second function sets the menu's check mark from list_.kind, so SetKind needs no menu
    // update of its own.
    OnCommandId(
        ID_HOURS_GRADES, [this] { SetKind(HoursList::kGrade); },
        [this](fw::CommandState& state) { state.SetCheck(list_.kind == HoursList::kGrade); });
    OnCommandId(
        ID_HOURS_TEACHERS, [this] { SetKind(HoursList::kTeacher); },
        [this](fw::CommandState& state) { state.SetCheck(list_.kind == HoursList::kTeacher); });
}

HoursCalcView::~HoursCalcView() = default;

void HoursCalcView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    ReloadEventsIfPending();
    // The combo and the two bars are attached before FillCombo and LayOut use them.
    combo_.Attach(hwnd(), IDC_HOURS_ENTITY);
    columnBar_.Attach(Item(IDC_HOURS_COLUMN_BAR), true);
    rowBar_.Attach(Item(IDC_HOURS_ROW_BAR));
    PlaceChoice();
    SaveModifiedKinds(2, 2);
    SaveModifiedKinds(10, 10);
    list_ = HoursList{};
    list_.Clear(HoursList::kGrade);
    FillCombo();
    // The list has no cursor: it only shows the hours.
    table_.SetAttr(LIST_ATTR_CURSOR_MODE, -1);
    // The boxes get their limits and places before ShowDates puts values in and draws them.
    LayOutDateFields();
    ShowDates();
    fw::WindowRef(Item(IDC_HOURS_EDIT)).Hide();
    // LayOut returns at once while this is false, so it is set just before the first call. A size
    // message that came earlier is passed over by the same test in OnSize.
    initialised_ = true;
    LayOut();
    Repaint();
}

void HoursCalcView::PlaceChoice() {
    app::SetControlDisplayFont(hwnd(), IDC_HOURS_ENTITY_LABEL);
    app::SetControlDisplayFont(hwnd(), IDC_HOURS_ENTITY);
    const int lineHeight = Down(1);
    fw::WindowRef(Item(IDC_HOURS_ENTITY_LABEL))
        .SetPosition(nullptr, Across(2), Down(1), Across(6), lineHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    // A drop-down combo's height is that of its open list.
    fw::WindowRef(Item(IDC_HOURS_ENTITY))
        .SetPosition(nullptr, Across(10), Down(0.75), Across(12), lineHeight * 12,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void HoursCalcView::LayOutDateFields() {
    const int labelTop = Down(3);
    const int labelHeight = Down(1.5);
    for (int i = 0; i < kDateLabels; ++i) {
        CPaintedButton& label = dateLabels_[i];
        const DateLabelPlace& place = kDateLabelPlaces[i];
        label.SetRect(Across(place.x), labelTop, Across(place.x) + Across(place.width) - 1,
                      labelTop + labelHeight - 1);
        // No border and no background, so the labels stand as plain text on the view.
        label.SetAttr(BUTTON_ATTR_BORDER, 0);
        label.SetAttr(BUTTON_ATTR_TRANSPARENT, 1);
        label.SetText(place.text);
    }
    const int rowHeight = app::g_rowHeight > 0 ? app::g_rowHeight : 16;
    const int cellHeight = app::g_cellHeight > 0 ? app::g_cellHeight : rowHeight + 2;
    // Moves the boxes down a little against the labels: with rows of 16 pixels, (8 - 2) / 2 is 3.
    const int boxTop = labelTop + (rowHeight / 2 - 2) / 2;
    for (int i = 0; i < kDateBoxes; ++i) {
        CFieldBox& box = dateBoxes_[i];
        box.SetAttr(BUTTON_ATTR_TOP, boxTop);
        box.SetAttr(BUTTON_ATTR_LEFT, Across(kDateBoxX[i]));
        box.SetAttr(BUTTON_ATTR_HEIGHT, cellHeight);
        box.SetAttr(BUTTON_ATTR_WIDTH, Across(4));
        box.SetAttr(FIELD_ATTR_MAX_CHARS, 2);
        box.SetAttr(FIELD_ATTR_NUMERIC, 1);
        box.SetAttr(FIELD_ATTR_MIN, 1);
        // Even boxes are months and odd ones days. The limit of 31 takes no account of the month;
        // the date as a whole is judged by CheckHoursDates in Calculate.
        box.SetAttr(FIELD_ATTR_MAX, i % 2 == 0 ? 12 : 31);
        box.SetColour(BUTTON_COLOUR_TEXT, kDateTextColour);
        fw::WindowRef(Item(kDateSpins[i]))
            .SetPosition(nullptr, Across(kDateSpinX[i]), boxTop, Across(2), cellHeight,
                         SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

bool HoursCalcView::OnSize(UINT type, int width, int height) {
    if (initialised_) {
        LayOut();
        Repaint();
    }
    return app::CScreenView::OnSize(type, width, height);
}

// Each step uses the one before: the width gives the number of columns, that gives the first
// column and the headings, the table's layout gives its size, and the column bar and row labels
// are placed by it.
void HoursCalcView::LayOut() {
    if (!initialised_) return;
    const RECT client = ClientRect();
    const HoursListSettings& settings = list_.settings;
    const int count = static_cast<int>(list_.columns.size());
    shown_ = HoursShownColumns(client.right, Across(1), settings, count);
    // -1 is none of the Windows scroll codes, so no movement is asked for; first_ is fitted to the
    // new column counts.
    first_ = ScrollHoursColumns(first_, -1, 0, shown_, count);
    // With 12 columns of which 5 are shown the bar runs from 0 to 7; when all fit it stays at 0.
    columnBar_.SetRange(0, count - shown_ > 0 ? count - shown_ : 0);
    columnBar_.SetPosition(first_);

    table_.SetAttr(LIST_ATTR_COLUMNS, shown_);
    std::string headings;
    for (int k = 0; k < shown_; ++k) {
        table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, settings.classNameLength, k);
        std::string heading = HoursColumnHeading(list_, first_ + k);
        // Each heading is filled with blanks or cut to the column's width in bytes and closed with
        // '@'. At width 6, AB becomes AB, four blanks and '@'.
        heading.resize(static_cast<std::size_t>(settings.classNameLength), ' ');
        headings += heading + '@';
    }
    table_.SetHeadings(headings);
    table_.SetAttr(LIST_ATTR_ROWS, static_cast<int>(list_.rows.size()));
    table_.top = Down(6);
    // Leaves room for the row labels, which start at character 2 and are two wider than the
    // subject name. At a name length of 8 they end at character 12, where the table begins.
    table_.left = Across(settings.subjectNameLength + 4);
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        // The bar's thickness and two pixels are kept free below the table, because the column bar
        // is moved there once the table's height is known.
        const int bar = columnBar_.BarWidth();
        table_.Layout(canvas, client.left, client.top, client.right, client.bottom - bar - 2,
                      rowBar_);
    });
    columnBar_.Move(table_.left, table_.top + table_.totalHeight + 1, table_.totalWidth + 1,
                    columnBar_.BarWidth());
    // Comes last, since the labels take their places from the table's line height, first row and
    // visible rows.
    LabelRows();
}

void HoursCalcView::LabelRows() {
    const HoursListSettings& settings = list_.settings;
    const int rows = static_cast<int>(list_.rows.size());
    // A negative first row is read as 0 here and in DrawList, so labels and rows start together.
    const int first = table_.firstRow < 0 ? 0 : table_.firstRow;
    const int step = table_.lineHeight;
    for (int i = 0; i < kRowLabels; ++i) {
        CPaintedButton& label = rowLabels_[i];
        const int row = first + i;
        // A label without a row is made transparent, which DrawList takes as the sign to leave it
        // out. This covers both labels below the visible part and those past the end of a short
        // list.
        if (i >= table_.visibleRows || row >= rows) {
            label.SetAttr(BUTTON_ATTR_TRANSPARENT, 1);
            label.SetAttr(BUTTON_ATTR_BORDER, 0);
            label.SetText("");
            continue;
        }
        // Beside its row of the list: the list's rows are a line and a pixel
        // high, below the two heading lines.
        const int top = table_.top + (2 + i) * step;
        // With the table at 96 and a step of 17, the first label covers 130 to 146.
        label.SetRect(Across(2), top, Across(2) + Across(settings.subjectNameLength + 2) - 1,
                      top + step - 1);
        label.SetAttr(BUTTON_ATTR_BORDER, 1);
        label.SetAttr(BUTTON_ATTR_EFFECT, 1);
        label.SetAttr(BUTTON_ATTR_TRANSPARENT, 0);
        label.SetAttr(BUTTON_ATTR_ALIGN, 1);
        label.SetText(HoursRowCaption(list_, row));
    }
}

void HoursCalcView::Repaint() {
    Invalidate();
}

std::string HoursCalcView::DateText(int box) const {
    if (box < 0 || box >= kDateBoxes) return {};
    return dateBoxes_[box].GetText();
}

std::string HoursCalcView::RowLabelText(int index) const {
    if (index < 0 || index >= kRowLabels) return {};
    CPaintedButton label = rowLabels_[index];
    return label.GetText();
}

// Entries are added in table order, so the first is grade or teacher number 1. Choose counts on
// this when it adds 1 to the selected index; a sorted combo would pick the wrong one.
void HoursCalcView::FillCombo() {
    combo_.Clear();
    const bool grades = list_.kind == HoursList::kGrade;
    SetItemText(IDC_HOURS_ENTITY_LABEL, grades ? "学　年" : "先　生");
    if (grades) {
        for (int g = 1; g <= g_gradeCount; ++g) combo_.AddItem(Name8(g_grades[g - 1].code), g);
    } else {
        for (int t = 1; t <= g_teacherCount; ++t) combo_.AddItem(Name8(g_teachers[t - 1].code), t);
    }
}

void HoursCalcView::ShowDates() {
    const int values[] = {list_.range.startMonth, list_.range.startDay, list_.range.endMonth,
                          list_.range.endDay};
    for (int i = 0; i < kDateBoxes; ++i) dateBoxes_[i].SetAttr(FIELD_ATTR_VALUE, values[i]);
    // The boxes show the new dates at once, not at the next paint.
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        for (CFieldBox& box : dateBoxes_) box.Draw(canvas);
    });
}

void HoursCalcView::DrawList(Canvas& canvas) {
    for (CPaintedButton& label : dateLabels_) label.Draw(canvas);
    for (CFieldBox& box : dateBoxes_) box.Draw(canvas);
    table_.DrawHeader(canvas);
    for (CPaintedButton& label : rowLabels_) {
        if (label.transparent == 0) label.Draw(canvas);
    }
    const int rows = static_cast<int>(list_.rows.size());
    const int first = table_.firstRow < 0 ? 0 : table_.firstRow;
    // Ends at the first row out of view, so a long list costs no more than what fits the window.
    for (int row = first; row < rows && table_.IsRowVisible(row); ++row) {
        for (int k = 0; k < shown_; ++k)
            table_.DrawCell(canvas, k, row, HoursCellText(list_, row, first_ + k));
    }
    // Covers the space below the last row, so a shorter list leaves nothing of a longer one on the
    // screen.
    table_.FillEmptyRows(canvas);
}

bool HoursCalcView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        if (!initialised_) return;
        DrawList(canvas);
    });
    return true;
}

void HoursCalcView::SetKind(int kind) {
    // Choosing the kind already shown keeps the list and its hours; any other kind clears them.
    if (kind == list_.kind) return;
    if (kind == HoursList::kGrade) {
        SaveModifiedKinds(2, 2);
        SaveModifiedKinds(10, 10);
    } else {
        SaveModifiedKinds(2, 2);
        SaveModifiedKinds(4, 4);
    }
    list_.Clear(kind);
    // Both scroll positions go back to the start before LayOut, as the old ones belonged to
    // another list.
    first_ = 0;
    table_.firstRow = 0;
    FillCombo();
    LayOut();
    Repaint();
}

void HoursCalcView::Choose(int index) {
    // A negative index means nothing is selected, and the list stays as it is.
    if (index < 0) return;
    SaveModifiedKinds(2, 10);
    list_.Choose(list_.kind, index + 1);
    first_ = 0;
    table_.firstRow = 0;
    LayOut();
    Repaint();
}

void HoursCalcView::StepDate(int spin, int delta) {
    HoursRange& r = list_.range;
    // A delta of -1 steps the date up and +1 steps it down.
    const bool up = delta <= 0;
    switch (spin) {
        case IDC_HOURS_START_MONTH_SPIN:
            // A new month leaves the day as it is, so 31 can stand beside a shorter month until a
            // day is stepped or Calculate checks the dates.
            r.startMonth = StepHoursMonth(r.startMonth, up);
            break;
        case IDC_HOURS_END_MONTH_SPIN:
            r.endMonth = StepHoursMonth(r.endMonth, up);
            break;
        case IDC_HOURS_START_DAY_SPIN:
            r.startDay = StepHoursDay(r.startDay, r.startMonth, up, g_schoolYear);
            // A day step also passes the other date's day through WrapHoursDay with its own month,
            // as a month step may have left it too high.
            r.endDay = WrapHoursDay(r.endDay, r.endMonth, g_schoolYear);
            break;
        case IDC_HOURS_END_DAY_SPIN:
            r.endDay = StepHoursDay(r.endDay, r.endMonth, up, g_schoolYear);
            r.startDay = WrapHoursDay(r.startDay, r.startMonth, g_schoolYear);
            break;
        default:
            return;
    }
    ShowDates();
}

void HoursCalcView::Calculate() {
    const HoursRange& r = list_.range;
    const int refused =
        CheckHoursDates(r.startMonth, r.startDay, r.endMonth, r.endDay, g_schoolYear);
    // 0 means the dates are accepted; any other value is the number of the message to show.
    if (refused != 0) {
        app::ShowMessage(refused);
        return;
    }
    // The timetable being edited counts for the current span; without its
    // work file the span would count nothing.
    if (!WriteHoursWorkFile()) return;
    // Set after the checks that can return early, so those need not bring the arrow back.
    fw::ShowCursorShape(fw::SystemCursor(IDC_WAIT));
    // The edits have to be in the files before the reading below takes the hours from them.
    SaveModifiedKinds(2, 15);
    HoursSpanReading reading;
    // A span's files that could not be read whole are told; the hours
    // shown stay as they were.
    if (reading.Read()) list_.Compute(&reading);
    LayOut();
    Repaint();
    fw::ShowCursorShape(fw::SystemCursor(IDC_ARROW));
}

void HoursCalcView::ShowDisplaySettings() {
    CHoursDisplayModeDlg dialog;
    dialog.settings = list_.settings;
    dialog.DoModal(fw::TopLevelWindow(hwnd()));
    // Taken back whatever way the dialog ended, as the result of DoModal is not looked at.
    list_.settings = dialog.settings;
    list_.Relabel();
    LayOut();
    Repaint();
}

bool HoursCalcView::AskToPrint() {
    return CurrentHost().AskYesNo("印字してもよろしいですか。", "選択群詳細設定");
}

void HoursCalcView::OnFilePrint() {
    // The question comes first, so a refusal neither saves nor prints. The preview asks nothing.
    if (!AskToPrint()) return;
    SaveModifiedKinds(2, 11);
    const fw::PrintResult result =
        fw::RunPrintJob(printer_, fw::TopLevelWindow(hwnd()), L"時数計算", true);
    app::TellUnprinted(result);
}

void HoursCalcView::OnFilePrintPreview() {
    // One preview at a time: the command does nothing while one is open.
    if (preview_.IsOpen()) return;
    app::OpenPreview(preview_, fw::TopLevelWindow(hwnd()), printer_, L"時数計算", this);
}

bool HoursCalcView::OnCommand(int id, int code, HWND control) {
    if (id == IDC_HOURS_ENTITY) {
        // Taken when the drop-down closes, so moving through the open list loads nothing. Closing
        // it without a new pick chooses the selected entry again.
        if (code == CBN_CLOSEUP) Choose(combo_.Selected());
        return true;
    }
    return app::CScreenView::OnCommand(id, code, control);
}

bool HoursCalcView::OnNotify(const NMHDR& header, LRESULT& result) {
    // The range test needs the four spin ids to run without a gap from start month to end day.
    if (header.code != UDN_DELTAPOS || header.idFrom < IDC_HOURS_START_MONTH_SPIN ||
        header.idFrom > IDC_HOURS_END_DAY_SPIN)
        return app::CScreenView::OnNotify(header, result);
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    StepDate(static_cast<int>(header.idFrom), change.iDelta);
    // Nonzero, so that the spin's own position stays put; the date is held in list_.range.
    result = TRUE;
    return true;
}

bool HoursCalcView::OnMouseButton(UINT message, int, int) {
    // A click on the list chooses nothing: the list only shows the hours.
    return message == WM_LBUTTONDOWN;
}

bool HoursCalcView::OnVScroll(int code, int position, HWND control) {
    // The null test matters while the bar has no window: two nulls would otherwise pass as equal.
    // OnHScroll does the same.
    if (control != rowBar_.hwnd() || control == nullptr) return false;
    if (controls::ScrollByHook(table_, rowBar_, code, position, control)) {
        // The captions belong to the rows now in view, so they follow each scroll. The columns are
        // unchanged, and no LayOut is needed.
        LabelRows();
        Repaint();
    }
    return true;
}

bool HoursCalcView::OnHScroll(int code, int position, HWND control) {
    if (control != columnBar_.hwnd() || control == nullptr) return false;
    const int moved =
        ScrollHoursColumns(first_, code, position, shown_, static_cast<int>(list_.columns.size()));
    // A new first column changes the headings, so the whole layout is done again; a bar that did
    // not move costs nothing.
    if (moved != first_) {
        first_ = moved;
        LayOut();
        Repaint();
    }
    return true;
}

void HoursCalcView::OnDestroy() {
    // The preview was opened with printer_, a member of this view, so it has to close before the
    // view goes.
    if (preview_.IsOpen()) preview_.Close();
    FreeHoursNameCopy();
    // A view that was never filled has nothing to save.
    if (initialised_) {
        SaveModifiedKinds(3, 3);
        SaveModifiedKinds(8, 8);
    }
    initialised_ = false;
    app::CScreenView::OnDestroy();
}

}  // namespace kvr::ui
