/*
 * Lets the user choose a week cycle, for one span with its dates or with no dates at all, and
 * returns it in m_result. CycleRadios holds the part both dialogs share: they attach it first,
 * preset it from a span folder, pass it their notifications and finally turn its radio and days
 * into a SpanCycle. m_result is set just before the dialog ends with IDOK and means nothing after
 * a cancel.
 */
#include "datasets/ui/span_entry_dlg.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "base/host.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "datasets/span_dates.h"
#include "datasets/ui/span_date_pick.h"
#include "datasets_ids.h"
#include "framework/window_ops.h"

namespace kvr::datasets {

namespace {

// The radios in the order of their selection index.
constexpr int kRadioIds[kCycleRadios] = {
    IDC_SPAN_WEEKLY,       IDC_SPAN_SIX_CYCLE,  IDC_SPAN_SIX_FIXED,
    IDC_SPAN_SIX_VARIABLE, IDC_SPAN_FIVE_CYCLE, IDC_SPAN_FIVE_VARIABLE,
};

}  // namespace

void CycleRadios::Attach(HWND dialog) {
    dialog_ = dialog;
    for (int i = 0; i < kCycleRadios; ++i) radios_[i].Attach(dialog, kRadioIds[i]);
    spin_.Attach(dialog, IDC_SPAN_DAYS_SPIN);
    // The spin has the same range, 1 to g_daysLimit, that days_ is clamped to.
    spin_.SetRange(1, g_daysLimit);
}

void CycleRadios::Preset(int radio, int days) {
    for (int i = 0; i < kCycleRadios; ++i) radios_[i].SetChecked(i == radio);
    // A stored count outside the range is pulled to the nearest end. g_daysLimit must be at least
    // 1, as std::clamp needs its bounds in order.
    days_ = std::clamp(days, 1, g_daysLimit);
    spin_.SetPosition(days_);
    ShowDays();
}

int CycleRadios::Radio() const {
    for (int i = 0; i < kCycleRadios; ++i)
        if (radios_[i].IsChecked()) return i;
    // With no radio checked the answer is 0, the weekly cycle.
    return 0;
}

void CycleRadios::ShowDays() {
    fw::WindowRef(fw::WindowRef(dialog_).ItemHandle(IDC_SPAN_DAYS)).SetText(std::to_string(days_));
}

// Keeps the day count in days_ rather than reading it from the spin, and leaves notifications from
// other controls to the dialog by returning false.
bool CycleRadios::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS || header.idFrom != IDC_SPAN_DAYS_SPIN) return false;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    for (int i = 0; i < kCycleRadios; ++i) radios_[i].SetChecked(i == 0);
    // Only the direction of iDelta counts, so an accelerated step of 5 still moves from 5 days to
    // 6. At either end the count stays put.
    days_ = std::clamp(days_ + (change.iDelta > 0 ? 1 : -1), 1, g_daysLimit);
    ShowDays();
    // UDN_DELTAPOS comes before the spin moves, and a result of 0 lets it move.
    result = 0;
    return true;
}

CSpanEntryDlg::CSpanEntryDlg(std::string dates)
    : fw::Dialog(IDD_SPAN_ENTRY), m_dates(std::move(dates)) {
    // Eight characters are needed by the copies in OnInitDialog and by the substr calls; short
    // input is filled with blanks.
    m_dates.resize(8, ' ');
}

bool CSpanEntryDlg::OnInitDialog() {
    cycle_.Attach(hwnd());
    // A temporary node that carries just the two dates, enough to ask for the span's folder
    // without touching the span list.
    SpanNode node{};
    std::copy_n(m_dates.begin(), 4, node.start);
    std::copy_n(m_dates.begin() + 4, 4, node.end);
    int days = 5;
    // New dates name no folder: the preset is then a weekly cycle of 5 days.
    const int radio = PresetRadio(SpanFolderPath(&node), &days);
    cycle_.Preset(radio, days);
    ShowDates();
    return true;
}

void CSpanEntryDlg::ShowDates() {
    SetItemText(IDC_SPAN_START, SpanEntryDateText(m_dates.substr(0, 4)));
    SetItemText(IDC_SPAN_END, SpanEntryDateText(m_dates.substr(4, 4)));
}

void CSpanEntryDlg::Pick(bool end) {
    PickSpanDate(hwnd(), end ? IDC_SPAN_PICK_END : IDC_SPAN_PICK_START, &m_dates, end ? 4 : 0);
    ShowDates();
}

// Checks the dates before the cycle is taken; a refusal is shown and leaves the dialog open with
// m_result unchanged.
void CSpanEntryDlg::Run() {
    const std::string refusal = CheckSpanEntryDates(&m_dates);
    if (!refusal.empty()) {
        CurrentHost().ShowText(refusal, "期間入力", MessageIcon::kInformation);
        return;
    }
    m_result = CycleOfRadio(cycle_.Radio(), cycle_.Days());
    EndDialog(IDOK);
}

bool CSpanEntryDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_SPAN_PICK_START:
            case IDC_SPAN_PICK_END:
                Pick(id == IDC_SPAN_PICK_END);
                return true;
            case IDC_SPAN_ENTRY_RUN:
                Run();
                return true;
            default:
                break;
        }
    }
    return fw::Dialog::OnCommand(id, code, control);
}

bool CSpanEntryDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    // The cycle part comes first, and the base class sees only what it did not handle.
    return cycle_.OnNotify(header, result) || fw::Dialog::OnNotify(header, result);
}

CSpanEditDlg::CSpanEditDlg() : fw::Dialog(IDD_SPAN_EDIT) {}

bool CSpanEditDlg::OnInitDialog() {
    cycle_.Attach(hwnd());
    int days = 5;
    // Presets from the node g_spanList points to; no dates are entered in this dialog.
    const int radio = PresetRadio(SpanFolderPath(g_spanList), &days);
    cycle_.Preset(radio, days);
    return true;
}

bool CSpanEditDlg::OnCommand(int id, int code, HWND control) {
    // There are no dates to check here, so the chosen cycle is accepted at once.
    if (code == BN_CLICKED && id == IDC_SPAN_RUN) {
        m_result = CycleOfRadio(cycle_.Radio(), cycle_.Days());
        EndDialog(IDOK);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_SPAN_EDIT_CANCEL) {
        EndDialog(IDCANCEL);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

bool CSpanEditDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    return cycle_.OnNotify(header, result) || fw::Dialog::OnNotify(header, result);
}

}  // namespace kvr::datasets
