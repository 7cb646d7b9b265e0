/*
 * Edits a working copy of the event print format and prints from it. A change follows one route:
 * typed numbers move from the edits into work_, the new value is set, Measure asks the printer
 * again if paper or font changed, and Recompute derives the limits and refills the controls. OK
 * copies the whole of work_ to the record, while cancelling leaves KeepClosedFormatEdits to settle
 * what it receives. The grade and month flags are shared and lie outside work_, so changes to them
 * do not wait for OK.
 */
#include "calendar/ui/event_format_dlg.h"

#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "app/display_fonts.h"
#include "app/print_outcome.h"
#include "app/select_list_dlg.h"
#include "app/show_message.h"
#include "app/win_host.h"
#include "app_rules/row_flags.h"
#include "calendar/event_editor.h"
#include "calendar/event_format_steps.h"
#include "calendar/ui/event_pages_printer.h"
#include "calendar_ids.h"
#include "framework/font_dialog.h"
#include "framework/print_protocol.h"
#include "framework/printer.h"
#include "framework/printer_paper.h"
#include "framework/window_ops.h"

namespace kvr::calendar_ui {

namespace {

struct NumberField {
    int field;
    int edit;
    int spin;
};

// Filling, reading and stepping the number boxes all loop over this table, so a row here is enough
// to give a new box all three.
constexpr NumberField kNumbers[] = {
    {kFormatHeight, IDC_EF_HEIGHT, IDC_EF_HEIGHT_SPIN},
    {kFormatWidth, IDC_EF_WIDTH, IDC_EF_WIDTH_SPIN},
    {kFormatLines, IDC_EF_LINES, IDC_EF_LINES_SPIN},
    {kFormatChars, IDC_EF_CHARS, IDC_EF_CHARS_SPIN},
    {kFormatTextLength, IDC_EF_LENGTH, IDC_EF_LENGTH_SPIN},
    {kFormatMonthsPerPage, IDC_EF_MONTHS, IDC_EF_MONTHS_SPIN},
    {kFormatTop, IDC_EF_TOP, IDC_EF_TOP_SPIN},
    {kFormatBottom, IDC_EF_BOTTOM, IDC_EF_BOTTOM_SPIN},
    {kFormatLeft, IDC_EF_LEFT, IDC_EF_LEFT_SPIN},
    {kFormatRight, IDC_EF_RIGHT, IDC_EF_RIGHT_SPIN},
    {kFormatDaysPerPage, IDC_EF_DAYS, IDC_EF_DAYS_SPIN},
    {kFormatStartMonth, IDC_EF_START, IDC_EF_START_SPIN},
    {kFormatEndMonth, IDC_EF_END, IDC_EF_END_SPIN},
};

// The position in the list is the stored paper value; the last, 4, is the free size that opens the
// height and width boxes.
constexpr const char* kPapers[] = {" Ａ４", " Ｂ５", " Ｂ４", " Ａ３", " 自由"};
// In this and the next arrays a button's position is the value stored for it, except that events
// per day are stored one higher.
constexpr int kOrientations[] = {IDC_EF_PORTRAIT, IDC_EF_LANDSCAPE};
constexpr int kTitleOutputs[] = {IDC_EF_TITLE_ALL, IDC_EF_TITLE_FIRST, IDC_EF_TITLE_NONE};
constexpr int kPerDay[] = {IDC_EF_PER_DAY_1, IDC_EF_PER_DAY_2, IDC_EF_PER_DAY_3};
constexpr int kContinuous[] = {IDC_EF_EVERY_DAY, IDC_EF_START_END};

std::string RangeText(int lowest, int highest) {
    return "(" + std::to_string(lowest) + "～" + std::to_string(highest) + ")";
}

int ScreenDpi() {
    return app::g_screenDpiY > 0 ? app::g_screenDpiY : 96;
}

}  // namespace

CEventFormatDlg::CEventFormatDlg(EventPrintFormatRec& format, bool annual, int listMonth)
    : fw::Dialog(IDD_EVENT_FORMAT),
      format_(format),
      work_(format),
      annual_(annual),
      listMonth_(listMonth) {}

bool CEventFormatDlg::OnInitDialog() {
    // The months and the continuous choice start afresh each time; the
    // monthly list has one event a line.
    work_.values[kFormatStartMonth] = 4;
    // The end month lies before the start, so the range runs from April across the new year to
    // March.
    work_.values[kFormatEndMonth] = 3;
    work_.values[kFormatContinuous] = 0;
    if (!annual_) work_.values[kFormatEventsPerDay] = 1;
    // The spins only say which way they were pressed.
    for (const NumberField& number : kNumbers) {
        const fw::WindowRef spin(Item(number.spin));
        spin.Send(UDM_SETRANGE32, 0, 1000);
        // Halfway leaves room in both directions, and since OnNotify refuses every move the
        // position stays at 500 and neither arrow runs out.
        spin.Send(UDM_SETPOS32, 0, 500);
    }
    paper_.Attach(hwnd(), IDC_EF_PAPER);
    for (const char* paper : kPapers) paper_.AddItem(paper);
    fw::WindowRef(Item(IDC_EF_TITLE)).Send(EM_LIMITTEXT, kFormatTitleBytes);
    SetItemText(IDC_EF_TITLE, work_.title);
    const auto hide = [&](int id) { fw::WindowRef(Item(id)).Hide(); };
    if (annual_) {
        hide(IDC_EF_MONTH_PICK);
    } else {
        for (int id :
             {IDC_EF_HEADING_FONT, IDC_EF_PER_DAY_LABEL, IDC_EF_PER_DAY_1, IDC_EF_PER_DAY_2,
              IDC_EF_PER_DAY_3, IDC_EF_MONTHS_LABEL, IDC_EF_MONTHS, IDC_EF_MONTHS_SPIN,
              IDC_EF_MONTHS_RANGE, IDC_EF_MONTH_RANGE_LABEL, IDC_EF_START, IDC_EF_START_SPIN,
              IDC_EF_MONTH_TILDE, IDC_EF_END, IDC_EF_END_SPIN, IDC_EF_END_LABEL})
            hide(id);
    }
    // The dialog opens even if the printer cannot be measured; the message is shown and the limits
    // keep their initial values.
    Measure();
    if (!measured_) app::ShowMessage(app::kMsgPrinterUnavailable);
    Recompute();
    return true;
}

void CEventFormatDlg::Measure() {
    measured_ = MeasureEventFormat(work_, &printer_);
}

void CEventFormatDlg::Recompute() {
    // Without a measurement the earlier limits stand, but the fields are still refilled.
    if (measured_) limits_ = ComputeEventFormatLimits(work_, annual_, printer_);
    ShowFields();
}

void CEventFormatDlg::ShowFields() {
    // Setting texts sends notifications back to OnCommand, which ignores them while this flag is
    // up; otherwise half-filled boxes could be read as typed input.
    filling_ = true;
    paper_.Select(work_.values[kFormatPaper]);
    const bool freeSize = work_.values[kFormatPaper] == 4;
    for (const NumberField& number : kNumbers) {
        SetItemText(number.edit, std::to_string(work_.values[number.field]));
        if (number.field == kFormatHeight || number.field == kFormatWidth) {
            fw::WindowRef(Item(number.edit)).Enable(freeSize);
            fw::WindowRef(Item(number.spin)).Enable(freeSize);
        }
    }
    const auto check = [&](const int* ids, int count, int chosen) {
        // BM_SETCHECK does not clear the other buttons of a group, so each one is set or cleared
        // here.
        for (int i = 0; i < count; ++i)
            fw::WindowRef(Item(ids[i])).Send(BM_SETCHECK, i == chosen ? BST_CHECKED : 0);
    };
    check(kOrientations, 2, work_.values[kFormatOrientation]);
    check(kTitleOutputs, 3, work_.values[kFormatTitleOutput]);
    // The stored count starts at 1 and the buttons at 0: 3 events a day checks the button at index
    // 2.
    check(kPerDay, 3, work_.values[kFormatEventsPerDay] - 1);
    check(kContinuous, 2, work_.values[kFormatContinuous]);
    // The format does not hold this choice, so the button itself is asked, and all grades is the
    // default until the other is checked.
    if (fw::WindowRef(Item(IDC_EF_BY_GRADE)).Send(BM_GETCHECK) != BST_CHECKED)
        fw::WindowRef(Item(IDC_EF_ALL_GRADES)).Send(BM_SETCHECK, BST_CHECKED);
    SetItemText(IDC_EF_LINES_RANGE, RangeText(limits_.minLines, limits_.maxLines));
    SetItemText(IDC_EF_CHARS_RANGE, RangeText(limits_.minChars, limits_.maxChars));
    SetItemText(IDC_EF_MONTHS_RANGE, RangeText(1, limits_.maxMonths));
    SetItemText(IDC_EF_DAYS_RANGE, RangeText(1, limits_.maxDays));
    filling_ = false;
}

void CEventFormatDlg::TakeTypedNumbers() {
    for (const NumberField& number : kNumbers) {
        const std::string text = ItemText(number.edit);
        // An empty or non-numeric box reads as 0, and is then handed on with the limits like any
        // other number.
        const int typed = std::atoi(text.c_str());
        // Numbers equal to the stored ones are skipped, so only boxes the user altered go through
        // the limits.
        if (typed != work_.values[number.field])
            TypeEventFormatField(work_, number.field, typed, limits_);
    }
    work_.title = ItemText(IDC_EF_TITLE).substr(0, kFormatTitleBytes);
}

bool CEventFormatDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS) return fw::Dialog::OnNotify(header, result);
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    for (const NumberField& number : kNumbers) {
        if (static_cast<int>(header.idFrom) != number.spin) continue;
        // Typed text is taken first, so the arrow steps from the number on view and Recompute does
        // not wipe out other unfinished entries.
        TakeTypedNumbers();
        StepEventFormatField(work_, number.field, change.iDelta > 0, limits_);
        // Of the stepped values only height and width alter the paper, so the others make do with
        // the last measurement.
        if (number.field == kFormatHeight || number.field == kFormatWidth) Measure();
        Recompute();
    }
    // A nonzero result tells the up-down to refuse the move; the new number has already been set
    // in the edit.
    result = TRUE;
    return true;
}

bool CEventFormatDlg::OnCommand(int id, int code, HWND control) {
    if (filling_) return true;
    // A number still in its edit counts before whatever is clicked next.
    if (code == BN_CLICKED || code == CBN_SELCHANGE) TakeTypedNumbers();
    if (id == IDC_EF_PAPER && code == CBN_SELCHANGE) {
        ChoosePaper(work_, paper_.Selected());
        Measure();
        Recompute();
        return true;
    }
    // The title has no bearing on the limits, so leaving it triggers nothing; it is read along
    // with the numbers next time.
    if (code == EN_KILLFOCUS && id != IDC_EF_TITLE) {
        TakeTypedNumbers();
        Recompute();
        return true;
    }
    if (code != BN_CLICKED) return fw::Dialog::OnCommand(id, code, control);
    for (int i = 0; i < 2; ++i)
        if (id == kOrientations[i]) {
            ChooseOrientation(work_, i);
            Measure();
            Recompute();
            return true;
        }
    // These choices do not return here: their clicks run on to the switch's default and reach the
    // base dialog as well.
    for (int i = 0; i < 3; ++i) {
        if (id == kTitleOutputs[i]) work_.values[kFormatTitleOutput] = i;
        if (id == kPerDay[i]) {
            work_.values[kFormatEventsPerDay] = i + 1;
            Recompute();
        }
    }
    for (int i = 0; i < 2; ++i)
        if (id == kContinuous[i]) work_.values[kFormatContinuous] = i;
    switch (id) {
        case IDC_EF_ALL_GRADES:
            // Choosing all grades is stored as every grade flag at 0.
            FillRowFlags(kEventGradeFlags, 0);
            return true;
        case IDC_EF_BY_GRADE:
        case IDC_EF_GRADES:
            PickGrades();
            return true;
        case IDC_EF_MONTH_PICK: {
            app::CSelectListDlg months(99, kEventMonthFlags);
            months.DoModal(hwnd());
            return true;
        }
        case IDC_EF_FONT:
            PickFont(false);
            return true;
        case IDC_EF_HEADING_FONT:
            PickFont(true);
            return true;
        case IDC_EF_PRINT:
            PrintNow();
            return true;
        case IDC_EF_CLOSE:
            OnOK();
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

void CEventFormatDlg::PickGrades() {
    // The grades button leads here too, so the pair of radio buttons is set by hand. By grade
    // stays checked however the list is closed.
    fw::WindowRef(Item(IDC_EF_ALL_GRADES)).Send(BM_SETCHECK, 0);
    fw::WindowRef(Item(IDC_EF_BY_GRADE)).Send(BM_SETCHECK, BST_CHECKED);
    app::CSelectListDlg grades(6, kEventGradeFlags);
    grades.DoModal(hwnd());
}

void CEventFormatDlg::PickFont(bool heading) {
    // A heading without a face of its own opens the dialog on the body font, yet the choice is
    // stored in the heading, leaving the body alone.
    EventFormatFont& font = heading && !work_.heading.face.empty() ? work_.heading : work_.body;
    fw::FontChoice current;
    current.face = font.face;
    // Pixels become points: a height of 16 or -16 at 96 dpi is 12, which is also the size offered
    // when none is stored.
    current.points = font.height != 0 ? std::abs(font.height) * 72 / ScreenDpi() : 12;
    const auto chosen = fw::ChooseFontSjis(hwnd(), current);
    if (!chosen) return;
    EventFormatFont& target = heading ? work_.heading : work_.body;
    target.face = chosen->face.substr(0, kFormatFaceBytes);
    // The height is negative because Windows then takes it as character height without the
    // internal leading: 12 points at 96 dpi give -16.
    target.height = -chosen->points * ScreenDpi() / 72;
    Measure();
    Recompute();
}

// Hands the format's paper to the application's printer; with no printer it changes nothing and
// returns false.
bool CEventFormatDlg::KeepPaper() {
    if (!EventPrinterPresent()) return false;
    fw::KeepPaperChoice(fw::ApplicationPrinter(), EventPaperChoice(work_));
    return true;
}

void CEventFormatDlg::PrintNow() {
    // Values still being typed must be in work_, and the limits brought up to date, before the
    // pages are counted.
    TakeTypedNumbers();
    Recompute();
    app::WinHost host;
    // One copy of the shared choices serves both the page count and the printing.
    const EventPrintChoice choice = SharedEventChoice();
    if (EventFormatPages(work_, annual_, limits_, choice.monthFlags.data(), host) == 0) return;
    if (!host.AskYesNo("印字してもよろしいですか。", kEventScreenCaption)) return;
    // Comes after the question, so answering no leaves the printer's paper as it was.
    if (!KeepPaper()) return;
    EventPagesPrinter pages(annual_ ? 0 : 1, work_, choice, listMonth_);
    app::TellUnprinted(fw::RunPrintJob(pages, hwnd(), L"行事情報設定", false));
}

void CEventFormatDlg::OnCancel() {
    // Cancelling still collects the typed values, because KeepClosedFormatEdits works from them.
    TakeTypedNumbers();
    Recompute();
    KeepClosedFormatEdits(format_, work_);
    EndDialog(IDCANCEL);
}

void CEventFormatDlg::OnOK() {
    TakeTypedNumbers();
    Recompute();
    // The choices are the record's even when the printer is gone and the
    // dialog stays open.
    format_ = work_;
    if (!KeepPaper()) return;
    EndDialog(IDOK);
}

}  // namespace kvr::calendar_ui
