/*
 * Moves values between the controls of the four format pages and the settings behind them. On the
 * paper and margin pages a table of NumberBox entries ties each edit box to its up-down, its range
 * label and its value in the sheet, and CFormatPage handles typing and stepping from that table.
 * The sheet gets a typed number when the box loses the focus; ShowValues then writes the settings
 * back, so the page shows what was kept and not what was typed. The title and item pages pass an
 * empty table and handle their controls themselves, the item page partly in g_curriculumItems
 * directly.
 */
#include "calendar/ui/curriculum_format_pages.h"

#include <commctrl.h>

#include <charconv>
#include <cstdio>
#include <utility>

#include "base/fixed_field.h"
#include "calendar/ui/curriculum_format_dlg.h"
#include "calendar_ids.h"
#include "framework/button_state.h"
#include "framework/window_ops.h"

namespace kvr::calendar_ui {

namespace {

constexpr int kUpDowns[6] = {IDC_CFMT_UD1, IDC_CFMT_UD2, IDC_CFMT_UD3,
                             IDC_CFMT_UD4, IDC_CFMT_UD5, IDC_CFMT_UD6};

// The number typed, or false when the text holds none.
bool TypedNumber(const std::string& text, int* value) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + first, end, *value);
    // The number must reach to the end of the text: "  12" gives 12, while "12 ", "12a" and "+5"
    // are refused, as is a number too large for an int. "-3" passes here.
    return error == std::errc() && stop == end;
}

// pattern must hold exactly one int conversion; a result beyond 15 characters is cut.
std::string Number(int value, const char* pattern = "%d") {
    char text[16];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The radio of a group of ids first..first+count-1 that shows value.
void CheckRadio(HWND page, int first, int count, int value) {
    // Sets every button of the group, so the old mark goes; a value outside 0 to count - 1 leaves
    // none marked. The ids must be consecutive.
    for (int n = 0; n < count; ++n) fw::SetButtonChecked(page, first + n, n == value);
}

}  // namespace

CFormatPage::CFormatPage(int templateId, CurriculumFormatSheet& sheet, std::vector<NumberBox> boxes)
    : Dialog(templateId), sheet_(sheet), boxes_(std::move(boxes)) {}

bool CFormatPage::OnInitDialog() {
    for (std::size_t n = 0; n < upDowns_.size(); ++n) {
        // The pages share the six up-down ids but need not have all of them; an absent one is
        // passed over.
        if (Item(kUpDowns[n]) == nullptr) continue;
        upDowns_[n].Attach(hwnd(), kUpDowns[n]);
        upDowns_[n].SetRange(0, 100);
        // The middle of the range leaves room both ways. OnNotify refuses each move, so the
        // control stays here and serves only as a pair of arrows.
        upDowns_[n].SetPosition(50);
    }
    ShowValues();
    return true;
}

// Writes the limits anew along with the numbers, as a change in one box can move the range of
// another.
void CFormatPage::ShowValues() {
    for (const NumberBox& b : boxes_) {
        SetItemText(b.edit, Number(sheet_.Value(b.box)));
        // 0 marks a box without a range label.
        if (b.range == 0) continue;
        int low = 0, high = 0;
        sheet_.Limits(b.box, &low, &high);
        // Limits of 5 and 40 read "(  5- 40)".
        SetItemText(b.range, Number(low, "(%3d-") + Number(high, "%3d)"));
    }
}

// Text that is no number changes nothing, and ShowValues puts the kept value back over it. An id
// outside the table ends the same way.
void CFormatPage::Commit(int edit) {
    for (const NumberBox& b : boxes_) {
        if (b.edit != edit) continue;
        int value = 0;
        if (TypedNumber(ItemText(edit), &value)) sheet_.Type(b.box, value);
    }
    ShowValues();
}

void CFormatPage::Step(int upDown, int delta) {
    for (const NumberBox& b : boxes_)
        if (b.upDown == upDown) sheet_.Step(b.box, delta);
    ShowValues();
}

bool CFormatPage::OnCommand(int id, int code, HWND control) {
    // Every edit box that loses the focus comes through here; Commit sorts out by id whether it is
    // a number box.
    if (code == EN_KILLFOCUS) {
        Commit(id);
        return true;
    }
    return Dialog::OnCommand(id, code, control);
}

bool CFormatPage::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS) return false;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    // A box being typed in commits first, as leaving it would.
    for (const NumberBox& b : boxes_)
        if (fw::WindowRef(Item(b.edit)).HasFocus()) Commit(b.edit);
    // Only the sign of iDelta counts, so a held arrow still goes by ones. With 10 kept and 25
    // typed in a box of the table, the commit above makes it 25 and an up click then 26.
    Step(static_cast<int>(header.idFrom), change.iDelta > 0 ? 1 : -1);
    result = 1;  // the control keeps its own position
    return true;
}

CPaperPage::CPaperPage(CurriculumFormatSheet& sheet)
    : CFormatPage(IDD_CURRICULUM_PAPER, sheet,
                  {{FormatBox::kPaperHeight, IDC_CFMT_BOX1, IDC_CFMT_UD1, 0},
                   {FormatBox::kPaperWidth, IDC_CFMT_BOX2, IDC_CFMT_UD2, 0},
                   {FormatBox::kLines, IDC_CFMT_BOX3, IDC_CFMT_UD3, IDC_CFMT_RANGE3},
                   {FormatBox::kColumns, IDC_CFMT_BOX4, IDC_CFMT_UD4, IDC_CFMT_RANGE4},
                   {FormatBox::kMonths, IDC_CFMT_BOX5, IDC_CFMT_UD5, IDC_CFMT_RANGE5},
                   {FormatBox::kClasses, IDC_CFMT_BOX6, IDC_CFMT_UD6, IDC_CFMT_RANGE6}}) {}

bool CPaperPage::OnInitDialog() {
    // Attached and filled before the base call, which shows the values and with them selects the
    // paper.
    papers_.Attach(hwnd(), IDC_CFMT_PAPER);
    // The position in this list is the value of the format's paper, 0 for Ａ４ to 4 for 自由, so the
    // order must not change.
    for (const char* name : {" Ａ４", " Ｂ５", " Ｂ４", " Ａ３", " 自由"}) papers_.AddItem(name);
    return CFormatPage::OnInitDialog();
}

void CPaperPage::ShowValues() {
    const CurriculumPrintFormatRec& f = sheet_.Format();
    papers_.Select(f.paper);
    CheckRadio(hwnd(), IDC_CFMT_RADIO1, 2, f.orientation);
    CFormatPage::ShowValues();
}

bool CPaperPage::OnCommand(int id, int code, HWND control) {
    if (id == IDC_CFMT_PAPER && code == CBN_SELCHANGE) {
        // ShowValues follows because the paper chosen may bring other sizes and ranges for the
        // boxes.
        sheet_.ChoosePaper(papers_.Selected());
        ShowValues();
        return true;
    }
    if ((id == IDC_CFMT_RADIO1 || id == IDC_CFMT_RADIO2) && code == BN_CLICKED) {
        // The second button stands for 1, the first for 0, matching the CheckRadio call in
        // ShowValues.
        sheet_.ChooseOrientation(id == IDC_CFMT_RADIO2 ? 1 : 0);
        ShowValues();
        return true;
    }
    if (id == IDC_CFMT_FONT && code == BN_CLICKED) {
        // False means no font was taken, so the boxes and their ranges still hold.
        if (ChooseFormatFont(hwnd(), sheet_)) ShowValues();
        return true;
    }
    return CFormatPage::OnCommand(id, code, control);
}

CMarginPage::CMarginPage(CurriculumFormatSheet& sheet)
    : CFormatPage(IDD_CURRICULUM_MARGINS, sheet,
                  {{FormatBox::kMarginTop, IDC_CFMT_BOX1, IDC_CFMT_UD1, 0},
                   {FormatBox::kMarginBottom, IDC_CFMT_BOX2, IDC_CFMT_UD2, 0},
                   {FormatBox::kMarginLeft, IDC_CFMT_BOX3, IDC_CFMT_UD3, 0},
                   {FormatBox::kMarginRight, IDC_CFMT_BOX4, IDC_CFMT_UD4, 0}}) {}

CTitlePage::CTitlePage(CurriculumFormatSheet& sheet)
    : CFormatPage(IDD_CURRICULUM_TITLE, sheet, {}) {}

void CTitlePage::ShowValues() {
    const CurriculumPrintFormatRec& f = sheet_.Format();
    CheckRadio(hwnd(), IDC_CFMT_RADIO1, 3, f.titleMode);
    // The title is a field of 50 bytes, so the length goes along with it.
    SetItemText(IDC_CFMT_TITLE, TerminatedFieldText(f.title, 50));
}

bool CTitlePage::OnCommand(int id, int code, HWND control) {
    if (id >= IDC_CFMT_RADIO1 && id <= IDC_CFMT_RADIO3 && code == BN_CLICKED) {
        // The mode is the button's distance from the first, 0 to 2. The title text goes with it,
        // so words typed but not yet handed over are not lost when ShowValues rewrites the box.
        sheet_.ChooseTitleMode(id - IDC_CFMT_RADIO1, ItemText(IDC_CFMT_TITLE));
        ShowValues();
        return true;
    }
    if (id == IDC_CFMT_TITLE && code == EN_KILLFOCUS) {
        sheet_.SetTitle(ItemText(IDC_CFMT_TITLE));
        ShowValues();
        return true;
    }
    // Goes past CFormatPage::OnCommand, whose commit of number boxes has nothing to do on this
    // page.
    return Dialog::OnCommand(id, code, control);
}

CItemPage::CItemPage(CurriculumFormatSheet& sheet) : CFormatPage(IDD_CURRICULUM_ITEMS, sheet, {}) {}

bool CItemPage::OnInitDialog() {
    // 連続表示 belongs to the results chart alone.
    for (int id : {IDC_CFMT_CONTINUOUS_FRAME, IDC_CFMT_CONTINUOUS_ON, IDC_CFMT_CONTINUOUS_OFF})
        fw::WindowRef(Item(id)).Show(sheet_.Results() ? SW_SHOW : SW_HIDE);
    return CFormatPage::OnInitDialog();
}

void CItemPage::ShowValues() {
    const CurriculumItemSettings& items = g_curriculumItems;
    fw::SetButtonChecked(hwnd(), IDC_CFMT_WEEK_HEADING, items.showWeekHeading == 1);
    fw::SetButtonChecked(hwnd(), IDC_CFMT_DAY_HEADING, items.showDayHeading == 1);
    CheckRadio(hwnd(), IDC_CFMT_LABEL0, 3, items.unitLabel);
    // The first button of each pair means on: a setting of 1 marks button 0, and any other value
    // marks button 1.
    CheckRadio(hwnd(), IDC_CFMT_TERM_ON, 2, items.showTermHours == 1 ? 0 : 1);
    CheckRadio(hwnd(), IDC_CFMT_HOURS_ON, 2, items.showHours == 1 ? 0 : 1);
    CheckRadio(hwnd(), IDC_CFMT_CONTINUOUS_ON, 2, items.continuous == 1 ? 0 : 1);
    SetItemText(IDC_CFMT_BOX1, Number(items.weekLength, "%2d"));
    SetItemText(IDC_CFMT_BOX2, Number(items.classLength, "%2d"));
}

// The two lengths are not in the NumberBox table, so they are told apart by id here. Text that is
// no number is replaced by the kept length.
void CItemPage::Commit(int edit) {
    int value = 0;
    if (TypedNumber(ItemText(edit), &value)) {
        if (edit == IDC_CFMT_BOX1) sheet_.SetWeekLength(value);
        if (edit == IDC_CFMT_BOX2) sheet_.SetClassLength(value);
    }
    ShowValues();
}

void CItemPage::Step(int upDown, int delta) {
    // Counts from the length in force and checks no limit here; ShowValues then shows what the
    // setter left.
    if (upDown == IDC_CFMT_UD1) sheet_.SetWeekLength(g_curriculumItems.weekLength + delta);
    if (upDown == IDC_CFMT_UD2) sheet_.SetClassLength(g_curriculumItems.classLength + delta);
    ShowValues();
}

bool CItemPage::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED) {
        CurriculumItemSettings& items = g_curriculumItems;
        // The two headings are check boxes, so the new setting is read from the button. The
        // control already shows it, and no ShowValues is needed.
        if (id == IDC_CFMT_WEEK_HEADING || id == IDC_CFMT_DAY_HEADING) {
            (id == IDC_CFMT_WEEK_HEADING ? items.showWeekHeading : items.showDayHeading) =
                fw::IsButtonChecked(hwnd(), id) ? 1 : 0;
            return true;
        }
        // The radio groups write their settings straight into g_curriculumItems, by the same
        // numbering that ShowValues reads: the label is the distance from the first button, 0 to
        // 2.
        if (id >= IDC_CFMT_LABEL0 && id <= IDC_CFMT_LABEL2) items.unitLabel = id - IDC_CFMT_LABEL0;
        if (id == IDC_CFMT_TERM_ON || id == IDC_CFMT_TERM_OFF)
            items.showTermHours = id == IDC_CFMT_TERM_ON ? 1 : 0;
        if (id == IDC_CFMT_HOURS_ON || id == IDC_CFMT_HOURS_OFF)
            items.showHours = id == IDC_CFMT_HOURS_ON ? 1 : 0;
        if (id == IDC_CFMT_CONTINUOUS_ON || id == IDC_CFMT_CONTINUOUS_OFF)
            items.continuous = id == IDC_CFMT_CONTINUOUS_ON ? 1 : 0;
        ShowValues();
        // Every click ends here, even one that matched no group; the other notifications, such as
        // a box losing the focus, go on to the base.
        return true;
    }
    return CFormatPage::OnCommand(id, code, control);
}

}  // namespace kvr::calendar_ui
