#include "construction/ui/hours_calc_view.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/screen_opener.h"
#include "app/show_message.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/hours_dates.h"
#include "construction/hours_over_spans.h"
#include "construction/timetable_snapshot.h"
#include "construction/ui/hours_display_mode_dlg.h"
#include "data/data_paths.h"
#include "data/grade_rec.h"
#include "data/master_data_files.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "framework/sjis_text.h"
#include "hours_ids.h"
#include "kvr2014_ids.h"

namespace kvr::ui {

namespace {

constexpr int kDateBoxes[] = {IDC_HOURS_START_MONTH, IDC_HOURS_START_DAY, IDC_HOURS_END_MONTH,
                              IDC_HOURS_END_DAY};

std::string Name8(const char* code) {
    char name[21] = {};
    GetNameByCode(code, name);
    std::string text(name, 10);
    text.resize(8);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

// The average character width of the dialog font the list is measured in.
int CharWidth() {
    const LONG base = GetDialogBaseUnits();
    return LOWORD(base) > 0 ? LOWORD(base) : 8;
}

// Saves the kinds between first and last whose modified flag is set, so
// that the files of the data set follow the edits; nothing is read back,
// so nothing of the tables changes.
void SaveModifiedKinds(int first, int last) {
    for (int n = first; n <= last; ++n) {
        const int* modified = MasterDataModifiedFlag(n);
        if (modified != nullptr && *modified != 0) SaveMasterData(n);
    }
}

}  // namespace

CKvw3X0v::CKvw3X0v() : CScreenView(IDD_HOURS_CALC, SCREEN_HOURS_CALC), printer_(list_) {
    OnCommandId(ID_HOURS_CALCULATE, [this] { Calculate(); });
    OnCommandId(ID_HOURS_DISPLAY, [this] { ShowDisplaySettings(); });
    OnCommandId(ID_FILE_PRINT, [this] { OnFilePrint(); });
    OnCommandId(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    OnCommandId(
        ID_HOURS_GRADES, [this] { SetKind(HoursList::kGrade); },
        [this](fw::CommandState& state) { state.SetCheck(list_.kind == HoursList::kGrade); });
    OnCommandId(
        ID_HOURS_TEACHERS, [this] { SetKind(HoursList::kTeacher); },
        [this](fw::CommandState& state) { state.SetCheck(list_.kind == HoursList::kTeacher); });
}

CKvw3X0v::~CKvw3X0v() = default;

void CKvw3X0v::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    if (g_eventsReloadPending == 1) {
        LoadMasterData(15);
        g_eventsReloadPending = 0;
    }
    combo_.Attach(hwnd(), IDC_HOURS_ENTITY);
    table_.Attach(hwnd(), IDC_HOURS_LIST);
    columnBar_.Attach(GetDlgItem(hwnd(), IDC_HOURS_COLUMN_BAR), true);
    SaveModifiedKinds(2, 2);
    SaveModifiedKinds(10, 10);
    list_ = HoursList{};
    list_.Clear(HoursList::kGrade);
    FillCombo();
    ShowDates();
    initialised_ = true;
    RECT client{};
    GetClientRect(hwnd(), &client);
    OnSize(0, client.right, client.bottom);
}

bool CKvw3X0v::OnSize(UINT, int width, int height) {
    if (table_.hwnd() == nullptr) return false;
    RECT list{};
    GetWindowRect(table_.hwnd(), &list);
    POINT topLeft{list.left, list.top};
    ScreenToClient(hwnd(), &topLeft);
    const int bar = columnBar_.BarWidth();
    const int listWidth = width - topLeft.x > 48 ? width - topLeft.x - 8 : 40;
    const int listHeight = height - topLeft.y - bar > 48 ? height - topLeft.y - bar - 8 : 40;
    SetWindowPos(table_.hwnd(), nullptr, topLeft.x, topLeft.y, listWidth, listHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    columnBar_.Move(topLeft.x, topLeft.y + listHeight, listWidth, bar);
    if (initialised_) LayOut();
    return false;
}

void CKvw3X0v::LayOut() {
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int count = static_cast<int>(list_.columns.size());
    shown_ = HoursShownColumns(client.right, CharWidth(), list_.settings, count);
    first_ = ScrollHoursColumns(first_, -1, 0, shown_, count);
    columnBar_.SetRange(0, count - shown_ > 0 ? count - shown_ : 0);
    columnBar_.SetPosition(first_);
    FillTable();
}

std::string CKvw3X0v::DateText(int box) const {
    if (box < 0 || box > 3) return {};
    return ItemText(kDateBoxes[box]);
}

void CKvw3X0v::FillCombo() {
    combo_.Clear();
    const bool grades = list_.kind == HoursList::kGrade;
    SetItemText(IDC_HOURS_ENTITY_LABEL, grades ? "学　年" : "先　生");
    if (grades) {
        for (int g = 1; g <= g_gradeCount; ++g) combo_.AddItem(Name8(g_grades[g - 1].code), g);
    } else {
        for (int t = 1; t <= g_teacherCount; ++t) combo_.AddItem(Name8(g_teachers[t - 1].code), t);
    }
}

void CKvw3X0v::ShowDates() {
    const int values[] = {list_.range.startMonth, list_.range.startDay, list_.range.endMonth,
                          list_.range.endDay};
    for (int i = 0; i < 4; ++i) {
        char text[8];
        std::snprintf(text, sizeof text, "%2d", values[i]);
        SetItemText(kDateBoxes[i], text);
    }
}

void CKvw3X0v::FillTable() {
    table_.SetRedraw(false);
    table_.Clear();
    const int cw = CharWidth();
    const int last = std::min(first_ + shown_, static_cast<int>(list_.columns.size()));
    std::vector<fw::ReportList::Column> columns;
    columns.push_back({"", cw * (list_.settings.subjectNameLength + 2), LVCFMT_LEFT});
    for (int k = first_; k < last; ++k) {
        columns.push_back({HoursColumnHeading(list_, k), cw * (list_.settings.classNameLength + 2),
                           LVCFMT_RIGHT});
    }
    table_.SetColumns(columns);
    for (int r = 0; r < static_cast<int>(list_.rows.size()); ++r) {
        std::vector<std::string> cells{HoursRowCaption(list_, r)};
        for (int k = first_; k < last; ++k) cells.push_back(HoursCellText(list_, r, k));
        table_.AddRow(cells, r);
    }
    table_.SetRedraw(true);
}

void CKvw3X0v::SetKind(int kind) {
    if (kind == list_.kind) return;
    if (kind == HoursList::kGrade) {
        SaveModifiedKinds(2, 2);
        SaveModifiedKinds(10, 10);
    } else {
        SaveModifiedKinds(2, 2);
        SaveModifiedKinds(4, 4);
    }
    list_.Clear(kind);
    first_ = 0;
    FillCombo();
    LayOut();
}

void CKvw3X0v::Choose(int index) {
    if (index < 0) return;
    SaveModifiedKinds(2, 10);
    list_.Choose(list_.kind, index + 1);
    first_ = 0;
    LayOut();
}

void CKvw3X0v::StepDate(int spin, int delta) {
    HoursRange& r = list_.range;
    const bool up = delta <= 0;
    switch (spin) {
        case IDC_HOURS_START_MONTH_SPIN:
            r.startMonth = StepHoursMonth(r.startMonth, up);
            break;
        case IDC_HOURS_END_MONTH_SPIN:
            r.endMonth = StepHoursMonth(r.endMonth, up);
            break;
        case IDC_HOURS_START_DAY_SPIN:
            r.startDay = StepHoursDay(r.startDay, r.startMonth, up, g_schoolYear);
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

void CKvw3X0v::Calculate() {
    const HoursRange& r = list_.range;
    const int refused =
        CheckHoursDates(r.startMonth, r.startDay, r.endMonth, r.endDay, g_schoolYear);
    if (refused != 0) {
        app::ShowMessage(refused);
        return;
    }
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    // The timetable being edited counts for the current span.
    const std::string work = JoinFolder(g_dataSetDir, kSnapshotName);
    RemoveFile(work);
    WriteTimetableSaveFile(-1, 0, work, 0);
    SaveModifiedKinds(2, 15);
    HoursSpanReading reading;
    reading.Read();
    list_.Compute(&reading);
    FillTable();
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

void CKvw3X0v::ShowDisplaySettings() {
    CHoursDisplayModeDlg dialog;
    dialog.settings = list_.settings;
    dialog.DoModal(GetAncestor(hwnd(), GA_ROOT));
    list_.settings = dialog.settings;
    list_.Relabel();
    LayOut();
}

void CKvw3X0v::OnFilePrint() {
    if (!CurrentHost().AskYesNo("印字してもよろしいですか。", "選択群詳細設定")) return;
    SaveModifiedKinds(2, 11);
    const fw::PrintResult result =
        fw::RunPrintJob(printer_, GetAncestor(hwnd(), GA_ROOT), L"時数計算", true);
    if (result == fw::PrintResult::kNoPrinter) app::ShowMessage(app::kMsgPrinterUnavailable);
}

void CKvw3X0v::OnFilePrintPreview() {
    if (preview_.IsOpen()) return;
    const fw::PrintResult result =
        preview_.Open(GetAncestor(hwnd(), GA_ROOT), printer_, L"時数計算");
    if (result == fw::PrintResult::kNoPrinter) app::ShowMessage(app::kMsgPrinterUnavailable);
}

bool CKvw3X0v::OnCommand(int id, int code, HWND control) {
    if (id == IDC_HOURS_ENTITY) {
        if (code == CBN_CLOSEUP) Choose(combo_.Selected());
        return true;
    }
    return app::CScreenView::OnCommand(id, code, control);
}

bool CKvw3X0v::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS || header.idFrom < IDC_HOURS_START_MONTH_SPIN ||
        header.idFrom > IDC_HOURS_END_DAY_SPIN)
        return app::CScreenView::OnNotify(header, result);
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    StepDate(static_cast<int>(header.idFrom), change.iDelta);
    result = TRUE;
    return true;
}

bool CKvw3X0v::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_HSCROLL || reinterpret_cast<HWND>(lParam) != columnBar_.hwnd() ||
        columnBar_.hwnd() == nullptr)
        return app::CScreenView::OnMessage(message, wParam, lParam, result);
    const int moved = ScrollHoursColumns(first_, LOWORD(wParam), HIWORD(wParam), shown_,
                                         static_cast<int>(list_.columns.size()));
    if (moved != first_) {
        first_ = moved;
        columnBar_.SetPosition(first_);
        FillTable();
    }
    result = 0;
    return true;
}

void CKvw3X0v::OnDestroy() {
    if (preview_.IsOpen()) preview_.Close();
    FreeHoursNameCopy();
    if (initialised_) {
        SaveModifiedKinds(3, 3);
        SaveModifiedKinds(8, 8);
    }
    initialised_ = false;
    app::CScreenView::OnDestroy();
}

void RegisterHoursCalcScreen() {
    app::RegisterScreenView(SCREEN_HOURS_CALC, [](int) { return std::make_unique<CKvw3X0v>(); });
}

}  // namespace kvr::ui
