/*
 * Lets the user edit a print template in place: paper, margins, character grid, font, title and
 * the contents of the printed sheet. Most handlers in OnCommand and Spin follow one path: change a
 * field of layout_ or page_, call Clamp when the grid may be affected, then call RefreshFields,
 * which refits the tables and rewrites the controls. The font is held in printer units while the
 * dialog is open, so OnInitDialog converts it on entry and FontToScreen converts it back before
 * the dialog closes. The shared state is range_, fit_ and metrics_: metrics_ feeds both fits, and
 * the two others bound what the spins may do.
 */
#include "layout/ui/print_format_dlg.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/app_message_box.h"
#include "app/pick_list_dlg.h"
#include "app/show_message.h"
#include "app_rules/row_flags.h"
#include "base/host.h"
#include "base/paint_globals.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/settings.h"
#include "display/printer_units.h"
#include "framework/buttons.h"
#include "framework/owned_dc.h"
#include "framework/printer.h"
#include "framework/printer_font_dialog.h"
#include "framework/printer_paper.h"
#include "framework/template_font.h"
#include "framework/window_ops.h"
#include "layout/clipboard_page.h"
#include "layout/compare_items.h"
#include "layout/entity_selection.h"
#include "layout/template_pages.h"
#include "layout/ui/clipboard_render.h"
#include "layout/ui/device_printer.h"
#include "layout/ui/template_save_dlg.h"
#include "layout/ui/timetable_file_commands.h"
#include "print_format_ids.h"
#include "sheet/print_template_file.h"
#include "timetable_files_ids.h"

namespace kvr::layout_ui {

namespace {

// OnInitDialog gives these spins an ascending range. One missing from the list would keep the
// control's default range, which runs from 100 down to 0, and its arrows would step the wrong way.
// A new spin also needs a case in Spin, which ignores IDs it does not know.
constexpr int kSpins[] = {IDC_PF_HEIGHT_SPIN,     IDC_PF_WIDTH_SPIN,   IDC_PF_LINES_SPIN,
                          IDC_PF_COLS_SPIN,       IDC_PF_TOP_SPIN,     IDC_PF_BOTTOM_SPIN,
                          IDC_PF_LEFT_SPIN,       IDC_PF_RIGHT_SPIN,   IDC_PF_ACROSS_SPIN,
                          IDC_PF_DOWN_SPIN,       IDC_PF_NAME_SPIN,    IDC_PF_ITEM_SPIN,
                          IDC_PF_GAP_ACROSS_SPIN, IDC_PF_GAP_DOWN_SPIN};

// The index is the printed line: entries 0, 1 and 2 belong to kno1, kno2 and kno3.
constexpr int kLineItems[] = {IDC_PF_LINE_ITEM_1, IDC_PF_LINE_ITEM_2, IDC_PF_LINE_ITEM_3};
constexpr int kRules[] = {IDC_PF_RULE_0, IDC_PF_RULE_1, IDC_PF_RULE_2};
constexpr int kHomeroom[] = {IDC_PF_HOMEROOM_FULL, IDC_PF_HOMEROOM_SHORT, IDC_PF_HOMEROOM_NONE};
// Runs parallel to kHomeroom and gives the value of layout_.mcf under mask 12 for each radio. The
// two bits are read and written together, since 12 is a choice of its own and not the sum of two
// options.
constexpr int kHomeroomBits[] = {4, 12, 0};

// Item 0 stands for an empty line, and a number outside 0 to 4 also gives an empty text, so a
// damaged record cannot index past the table.
const char* ItemName(int item) {
    static constexpr const char* kNames[] = {"", "科目", "ｸﾗｽ", "先生", "教室"};
    return item >= 0 && item <= 4 ? kNames[item] : "";
}

// The item matrix by row (subject, teacher, class, room, student) and
// column (name, short, joint short, joint lessons).
constexpr int kMatrix[5][4] = {
    {IDC_PF_MATRIX_SUBJECT_NAME, IDC_PF_MATRIX_SUBJECT_SHORT, IDC_PF_MATRIX_SUBJECT_JSHORT,
     IDC_PF_MATRIX_SUBJECT_JOINT},
    {IDC_PF_MATRIX_TEACHER_NAME, IDC_PF_MATRIX_TEACHER_SHORT, IDC_PF_MATRIX_TEACHER_JSHORT,
     IDC_PF_MATRIX_TEACHER_JOINT},
    {IDC_PF_MATRIX_CLASS_NAME, IDC_PF_MATRIX_CLASS_SHORT, IDC_PF_MATRIX_CLASS_JSHORT,
     IDC_PF_MATRIX_CLASS_JOINT},
    {IDC_PF_MATRIX_ROOM_NAME, IDC_PF_MATRIX_ROOM_SHORT, IDC_PF_MATRIX_ROOM_JSHORT,
     IDC_PF_MATRIX_ROOM_JOINT},
    {IDC_PF_MATRIX_STUDENT_NAME, IDC_PF_MATRIX_STUDENT_SHORT, IDC_PF_MATRIX_STUDENT_JSHORT,
     IDC_PF_MATRIX_STUDENT_JOINT},
};

// Limits 1 and 12 give "(1～12)".
std::string RangeText(int lowest, int highest) {
    return "(" + std::to_string(lowest) + "～" + std::to_string(highest) + ")";
}

// Captions that change with the kind of entity on the sheet. The pointers refer to string
// literals, so the struct can be returned and copied without owning anything.
struct EntityWords {
    const char* length;
    const char* perPage;
    const char* count;
    const char* select;
    const char* all;
    const char* each;
};

// The default branch serves classes as well as any value without a case of its own, so the
// captions are never null.
EntityWords WordsOf(SheetEntity entity) {
    switch (entity) {
        case SheetEntity::kTeacher:
            return {"先生名の長さ", "1ﾍﾟｰｼﾞ先生数", "先生数/開始曜日",
                    "先生選択",     "全先生",       "先生単位"};
        case SheetEntity::kRoom:
            return {"教室名の長さ", "1ﾍﾟｰｼﾞ教室数", "教室数/開始曜日",
                    "教室選択",     "全教室",       "教室単位"};
        case SheetEntity::kStudent:
            return {"生徒名の長さ", "1ﾍﾟｰｼﾞ生徒数", "生徒数/開始曜日",
                    "生徒選択",     "全生徒",       "生徒単位"};
        default:
            return {"ｸﾗｽ名の長さ", "1ﾍﾟｰｼﾞｸﾗｽ数", "ｸﾗｽ 数/開始曜日", "ｸﾗｽ選択", "全ｸﾗｽ", "ｸﾗｽ単位"};
    }
}

void SetCheck(HWND dialog, int id, bool on) {
    fw::WindowRef(GetDlgItem(dialog, id)).Send(BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

// Both records are held by reference, so they must outlive the dialog. The folder starts as the
// global base directory and may be replaced before DoModal.
CPrintFormatDlg::CPrintFormatDlg(SheetLayoutRec& layout, PageSetupRec& page)
    : fw::Dialog(IDD_PRINT_FORMAT), folder(g_baseDir), layout_(layout), page_(page) {}

bool CPrintFormatDlg::OnInitDialog() {
    // OnOK writes these two globals back from the saved values.
    savedCharWidth_ = static_cast<int>(g_sheetCharWidth);
    savedLineHeight_ = static_cast<int>(g_sheetLineHeight);
    // The spins only say which way they were pressed: a range from low to
    // high makes up the increasing direction.
    for (int spin : kSpins) {
        const fw::WindowRef control(Item(spin));
        control.Send(UDM_SETRANGE32, 0, 1000);
        control.Send(UDM_SETPOS32, 0, 500);
    }
    DevicePrinter printer;
    PrinterPage device;
    // Leaving here keeps fontInPrinterUnits_ false, so a later FontToScreen does not convert a
    // font that was never converted.
    if (!printer.ReadPage(page_, &device)) {
        app::ShowMessage(app::kMsgPrinterUnavailable);
        return false;
    }
    // Kept for the life of the dialog: the way back to screen units must use the same resolution
    // as the way in, or the font would change size merely by being opened.
    openingDpiX_ = device.dpiX;
    openingDpiY_ = device.dpiY;
    // The sign of lfHeight is dropped, so the rest of the dialog works with a positive height. For
    // the width, a 600 dpi printer and a screen constant of 96 turn 8 into 8 * 600 / 96 = 50.
    page_.lfHeight = ScreenToPrinterHeight(std::abs(page_.lfHeight), device.dpiY);
    page_.lfWidth = MulDivRounded(page_.lfWidth, device.dpiX, kScreenDpi);
    fontInPrinterUnits_ = true;
    PrintFontCell cell;
    // If the font cannot be measured, the resolution is still kept and the cell size is zero, so
    // the dialog opens all the same.
    if (printer.ReadFontCell(page_, page_.lfHeight, &cell))
        metrics_ = {device.dpiX, device.dpiY, cell.lineHeight, cell.charWidth};
    else
        metrics_ = {device.dpiX, device.dpiY, 0, 0};

    paper_.Attach(hwnd(), IDC_PF_PAPER);
    // Papers are added in the order of their siz number, which makes the combo index equal to siz.
    // Select below and the paper branch of OnCommand depend on that.
    for (int siz = 0; siz <= kUserPaper; ++siz) paper_.AddItem(PaperComboText(siz));
    paper_.Select(page_.siz);
    // A compare sheet is skipped because its kno1 is the index of a choice and not an item number.
    if (!IsCompareSheetKind(sheetKind)) {
        // An item is accepted when stepping on from the number before it lands on it again. A
        // stored 2 is kept if NextItemKind(1) gives 2; otherwise it is replaced by the item that
        // follows 2. Zero is an empty line and stays.
        for (std::int32_t* item : {&layout_.kno1, &layout_.kno2, &layout_.kno3})
            if (*item != 0 && NextItemKind(*item - 1, sheetKind) != *item)
                *item = NextItemKind(*item, sheetKind);
    }
    fw::WindowRef(Item(IDC_PF_TITLE)).SetText(page_.ctl);
    // A read-only environment files nothing.
    if (g_envUpdate == -99) fw::WindowRef(Item(IDC_PF_FILING)).Hide();
    // Clamp must come first: it has range_ filled, which RefreshFields prints beside the line and
    // column counts. ShowFont is separate because RefreshFields does not touch the font's
    // captions.
    Clamp(0);
    ShowLabels();
    RefreshFields();
    ShowFont();
    return true;
}

// Sets the captions and hides the controls that do not apply. It runs again after an axis swap,
// because captions depend on layout_.ty. What it hides depends on sheetKind alone and is not shown
// again here, so sheetKind must not change while the dialog is open.
void CPrintFormatDlg::ShowLabels() {
    const SheetEntity entity = EntityOfSheetKind(sheetKind);
    const EntityWords words = WordsOf(entity);
    const bool perEntity = IsPerEntitySheetKind(sheetKind);
    // The same two number fields have three meanings: tables on the page for a sheet per entity,
    // entities across and days down when ty is 2, and days across and entities down otherwise.
    if (perEntity) {
        SetItemText(IDC_PF_ACROSS_LABEL, "横の表数");
        SetItemText(IDC_PF_DOWN_LABEL, "縦の表数");
    } else if (layout_.ty == 2) {
        SetItemText(IDC_PF_ACROSS_LABEL, words.count);
        SetItemText(IDC_PF_DOWN_LABEL, "1ﾍﾟｰｼﾞ曜日数");
    } else {
        SetItemText(IDC_PF_ACROSS_LABEL, "曜日数/開始曜日");
        SetItemText(IDC_PF_DOWN_LABEL, words.perPage);
    }
    SetItemText(IDC_PF_NAME_LABEL, words.length);
    SetItemText(IDC_PF_SELECT_LABEL, words.select);
    const auto hide = [&](int id) { fw::WindowRef(Item(id)).Hide(); };
    if (perEntity) {
        for (int id : {IDC_PF_DIRECTION, IDC_PF_SKIP_CLOSED, IDC_PF_START_DAY}) hide(id);
    } else {
        for (int id : {IDC_PF_GAP_ACROSS, IDC_PF_GAP_DOWN, IDC_PF_GAP_ACROSS_SPIN,
                       IDC_PF_GAP_DOWN_SPIN, IDC_PF_GAP_ACROSS_LABEL, IDC_PF_GAP_DOWN_LABEL})
            hide(id);
    }
    // The subject area, lesson count and homeroom options belong to teacher sheets. The blocked
    // mark is shared with room sheets, which only give it another caption.
    if (entity != SheetEntity::kTeacher) {
        for (int id : {IDC_PF_SUBJECT_AREA, IDC_PF_LESSON_COUNT, IDC_PF_HOMEROOM_FULL,
                       IDC_PF_HOMEROOM_SHORT, IDC_PF_HOMEROOM_NONE, IDC_PF_HOMEROOM_LABEL})
            hide(id);
        if (entity == SheetEntity::kRoom)
            SetItemText(IDC_PF_MARK_BLOCKED, "教室の「×」を印字する");
        else
            hide(IDC_PF_MARK_BLOCKED);
    }
    SetItemText(IDC_PF_SELECT_ALL, words.all);
    SetItemText(IDC_PF_SELECT_EACH, words.each);
    // A comparison prints one item: chosen by its radios instead of the
    // line buttons.
    if (IsComparisonSheetKind(sheetKind)) {
        const auto labels = CompareItemLabels(sheetKind);
        // The loop adds i to the first ID, so the three compare radios must keep consecutive IDs.
        for (int i = 0; i < 3; ++i) {
            hide(kLineItems[i]);
            SetItemText(IDC_PF_COMPARE_1 + i, labels[static_cast<std::size_t>(i)]);
            fw::WindowRef(Item(IDC_PF_COMPARE_1 + i)).Show();
        }
        // On these sheets kno1 holds the index of the chosen radio. It is clamped because a record
        // may carry an item number from 0 to 4 while only 0 to 2 have a button.
        fw::RadioGroup(hwnd(), IDC_PF_COMPARE_1, IDC_PF_COMPARE_3)
            .Check(std::clamp<int>(layout_.kno1, 0, 2));
    }
}

// Rewrites the controls from the records, and is more than a display routine: it recomputes fit_
// and may lower the table counts in layout_. Callers that change the paper, margins or font call
// Clamp first, so that the fit is worked out on a valid page.
void CPrintFormatDlg::RefreshFields() {
    SetItemText(IDC_PF_HEIGHT, std::to_string(page_.yln));
    SetItemText(IDC_PF_WIDTH, std::to_string(page_.xln));
    SetItemText(IDC_PF_LINES, std::to_string(page_.lin));
    SetItemText(IDC_PF_COLS, std::to_string(page_.col));
    SetItemText(IDC_PF_TOP, std::to_string(page_.uma));
    SetItemText(IDC_PF_BOTTOM, std::to_string(page_.dma));
    SetItemText(IDC_PF_LEFT, std::to_string(page_.lma));
    SetItemText(IDC_PF_RIGHT, std::to_string(page_.rma));
    SetItemText(IDC_PF_LINES_RANGE, RangeText(range_.minLines, range_.maxLines));
    SetItemText(IDC_PF_COLS_RANGE, RangeText(range_.minCols, range_.maxCols));
    fw::RadioGroup(hwnd(), IDC_PF_PORTRAIT, IDC_PF_LANDSCAPE).Check(page_.ang == 1 ? 1 : 0);
    const int titleIds[] = {IDC_PF_TITLE_ALL, IDC_PF_TITLE_FIRST, IDC_PF_TITLE_NONE};
    for (int i = 0; i < 3; ++i)
        fw::WindowRef(Item(titleIds[i]))
            .Send(BM_SETCHECK, page_.til == i ? BST_CHECKED : BST_UNCHECKED);
    // ksu counts printed lines from 1 to 3, while the radio index starts at 0.
    fw::RadioGroup(hwnd(), IDC_PF_ITEMS_1, IDC_PF_ITEMS_3).Check(layout_.ksu - 1);

    // The fit has to follow the changes to page and layout, and it has to precede the across and
    // down fields: the counts are cut to it before they are shown, and Spin uses it as its upper
    // limit.
    fit_ = FitRowsColumns(layout_, page_,
                          SheetFitContext(sheetKind, week, metrics_, drawn_.Printed()));
    CutTablesToFit(layout_, fit_);
    SetItemText(IDC_PF_ACROSS, std::to_string(layout_.xsu));
    SetItemText(IDC_PF_DOWN, std::to_string(layout_.ysu));
    // The lower limit drops to 0 when nothing fits: a fit of 6 shows "(1～6)", a fit of 0 shows
    // "(0～0)". Spin applies the same rule.
    SetItemText(IDC_PF_ACROSS_RANGE, RangeText(fit_.across > 0 ? 1 : 0, fit_.across));
    SetItemText(IDC_PF_DOWN_RANGE, RangeText(fit_.down > 0 ? 1 : 0, fit_.down));

    SetItemText(IDC_PF_NAME_LENGTH, std::to_string(layout_.mc));
    SetItemText(IDC_PF_ITEM_WIDTH, std::to_string(layout_.mm));
    SetItemText(IDC_PF_GAP_ACROSS, std::to_string(layout_.xds));
    SetItemText(IDC_PF_GAP_DOWN, std::to_string(layout_.yds));
    for (int i = 0; i < 3; ++i) SetCheck(hwnd(), kRules[i], layout_.ml == i);
    // Lines beyond ksu are shown blank but keep their item in the record, so raising the line
    // count brings the earlier choice back.
    const std::int32_t items[] = {layout_.kno1, layout_.kno2, layout_.kno3};
    for (int i = 0; i < 3; ++i)
        SetItemText(kLineItems[i], i < layout_.ksu ? ItemName(items[i]) : "");
    const SheetEntity entity = EntityOfSheetKind(sheetKind);
    // Both tables are indexed by the numeric value of SheetEntity and must follow its order. The
    // last entry repeats the class caption.
    static constexpr const char* kAcross[] = {"ｸﾗｽ", "先生", "教室", "生徒", "ｸﾗｽ"};
    static constexpr const char* kDown[] = {"クラス", "先生", "教室", "生徒", "クラス"};
    const int e = static_cast<int>(entity);
    const bool perEntity = IsPerEntitySheetKind(sheetKind);
    // With ty 1 the days run across and the entities down, otherwise the reverse. A sheet per
    // entity ignores ty and shows days across and periods down.
    SetItemText(IDC_PF_AXIS_ACROSS, layout_.ty == 1 || perEntity ? "曜  日" : kAcross[e]);
    SetItemText(IDC_PF_AXIS_DOWN, perEntity ? "時限" : layout_.ty == 1 ? kDown[e] : "曜日");
    SetItemText(IDC_PF_DIRECTION, layout_.hou == 2 ? "縦書" : "横書");
    SetItemText(IDC_PF_START_DAY, StartDayCaption(layout_.dx, week));
    // prn and mcf are bit sets. An mcf of 29 is 16 + 12 + 1: lesson count on, subject area on, and
    // a homeroom value of 12, which matches the second entry of kHomeroomBits and checks the short
    // form.
    SetCheck(hwnd(), IDC_PF_SKIP_CLOSED, (layout_.prn & 1) != 0);
    SetCheck(hwnd(), IDC_PF_MARK_BLOCKED, (layout_.prn & 2) != 0);
    SetCheck(hwnd(), IDC_PF_SUBJECT_AREA, (layout_.mcf & 1) != 0);
    SetCheck(hwnd(), IDC_PF_LESSON_COUNT, (layout_.mcf & 16) != 0);
    for (int i = 0; i < 3; ++i)
        SetCheck(hwnd(), kHomeroom[i], (layout_.mcf & 12) == kHomeroomBits[i]);
    // With entities across and vertical headings these two options are greyed. Their bits in mcf
    // stay as they are and count again after a change of axis or direction.
    const bool optionsOn = !(layout_.ty == 2 && layout_.hou == 2);
    fw::WindowRef(Item(IDC_PF_SUBJECT_AREA)).Enable(optionsOn);
    fw::WindowRef(Item(IDC_PF_LESSON_COUNT)).Enable(optionsOn);

    // The two buttons are derived from the row flags on each refresh. Choosing single entities and
    // then leaving none out therefore goes back to the "all" button.
    const bool leftOut = AnyEntityLeftOut(sheetKind);
    fw::WindowRef(Item(IDC_PF_SELECT_ALL)).Send(BM_SETCHECK, leftOut ? BST_UNCHECKED : BST_CHECKED);
    fw::WindowRef(Item(IDC_PF_SELECT_EACH))
        .Send(BM_SETCHECK, leftOut ? BST_CHECKED : BST_UNCHECKED);
    // ItemMatrixText numbers rows and columns from 1, the ID table from 0.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column)
            SetItemText(kMatrix[row][column], ItemMatrixText(layout_, row + 1, column + 1));
}

// The height is only meaningful together with the resolution it was made for, so the flag selects
// which one to pass. A height of 100 at 600 dpi is 100 * 72 / 600 = 12 points.
void CPrintFormatDlg::ShowFont() {
    SetItemText(IDC_PF_FONT_FACE, page_.lfFaceName);
    const int points = FontPoints(page_.lfHeight, fontInPrinterUnits_ ? openingDpiY_ : kScreenDpi);
    SetItemText(IDC_PF_FONT_SIZE, std::to_string(points) + "points");
}

// The number tells ClampMargins which margin was just changed: 1 top, 2 bottom, 3 left, 4 right,
// and 0 when the cause is something else, such as paper or font.
void CPrintFormatDlg::Clamp(int which) {
    ClampMargins(page_, which, metrics_, drawn_.Printed(), range_);
}

// Carries out one press of an arrow. Limits come from range_ and fit_ as the last refresh left
// them, and an unknown ID returns before the refresh.
void CPrintFormatDlg::Spin(int spinId, bool up) {
    // Taking the focus away from the title field sends EN_KILLFOCUS, and OnCommand then stores the
    // typed title in page_.ctl.
    fw::WindowRef(Item(IDOK)).Focus();
    // With no room for a table the count is forced to 0; otherwise it moves between 1 and the
    // number that fits.
    const auto tables = [&](std::int32_t& value, int maximum) {
        value = maximum <= 0 ? 0 : StepWithin(value, up, 1, maximum);
    };
    switch (spinId) {
        // SpinUserSide is given range_ itself, so this case has no separate Clamp.
        case IDC_PF_HEIGHT_SPIN:
        case IDC_PF_WIDTH_SPIN:
            SpinUserSide(page_, spinId == IDC_PF_HEIGHT_SPIN, up, metrics_, drawn_.Printed(),
                         range_);
            break;
        case IDC_PF_LINES_SPIN:
            page_.lin = StepWithin(page_.lin, up, range_.minLines, range_.maxLines);
            break;
        case IDC_PF_COLS_SPIN:
            page_.col = StepWithin(page_.col, up, range_.minCols, range_.maxCols);
            break;
        // The margin steps are bounded by the printer's minimum for that side, and Clamp then gets
        // the number of the side so the change is checked against the rest of the page.
        case IDC_PF_TOP_SPIN:
            page_.uma = StepMargin(page_.uma, up, printerMinimum.top);
            Clamp(1);
            break;
        case IDC_PF_BOTTOM_SPIN:
            page_.dma = StepMargin(page_.dma, up, printerMinimum.bottom);
            Clamp(2);
            break;
        case IDC_PF_LEFT_SPIN:
            page_.lma = StepMargin(page_.lma, up, printerMinimum.left);
            Clamp(3);
            break;
        case IDC_PF_RIGHT_SPIN:
            page_.rma = StepMargin(page_.rma, up, printerMinimum.right);
            Clamp(4);
            break;
        case IDC_PF_ACROSS_SPIN:
            tables(layout_.xsu, fit_.across);
            break;
        case IDC_PF_NAME_SPIN:
            SpinNameLength(layout_, up);
            Clamp(0);
            break;
        case IDC_PF_ITEM_SPIN:
            SpinItemWidth(layout_, up, sheetKind);
            Clamp(0);
            break;
        // A page 210 wide with margins of 15 on both sides allows a gap from 0 to 180. The inner
        // max keeps the upper limit at 0 when the margins exceed the page, because std::clamp
        // requires the upper bound not to be below the lower.
        case IDC_PF_GAP_ACROSS_SPIN:
            // The gap leaves the paper its margins.
            layout_.xds = std::clamp(layout_.xds + (up ? 1 : -1), 0,
                                     std::max(page_.xln - page_.lma - page_.rma, 0));
            break;
        case IDC_PF_GAP_DOWN_SPIN:
            layout_.yds = std::clamp(layout_.yds + (up ? 1 : -1), 0,
                                     std::max(page_.yln - page_.uma - page_.dma, 0));
            break;
        case IDC_PF_DOWN_SPIN:
            tables(layout_.ysu, fit_.down);
            break;
        default:
            return;
    }
    RefreshFields();
}

bool CPrintFormatDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS) return false;
    const auto& spin = reinterpret_cast<const NMUPDOWN&>(header);
    // A positive delta means up only because OnInitDialog set the range from low to high.
    Spin(static_cast<int>(header.idFrom), spin.iDelta > 0);
    // A nonzero result makes the control refuse the move, so it stays at 500 and neither arrow can
    // run into an end of the range.
    result = 1;  // the control's own position means nothing here
    return true;
}

// Lets the user choose a font the printer offers for the template's paper. Cancelling leaves page_
// untouched, since the work is done on a local LOGFONT that is stored only after the choice.
void CPrintFormatDlg::OnPrintFont() {
    fw::Printer& printer = fw::ApplicationPrinter();
    const fw::OwnedDC dc(printer.EnsureDefaults() ? printer.CreateDc(PaperChoiceOf(page_))
                                                  : nullptr);
    if (!dc) {
        app::ShowMessage(app::kMsgPrinterUnavailable);
        return;
    }
    // The dialog shows sizes in the screen's points: it opens on the
    // template's font in screen units and hands its choice back in the
    // printer's.
    LOGFONTW font = fw::TemplateLogFont(page_);
    font.lfHeight = std::abs(PrinterToScreenHeight(font.lfHeight, openingDpiY_));
    font.lfWidth = MulDivRounded(font.lfWidth, kScreenDpi, openingDpiX_);
    // Set on the copy before the dialog opens, so the selection starts from the Japanese character
    // set whatever the record holds.
    font.lfCharSet = SHIFTJIS_CHARSET;
    int tenths = 0;
    if (!fw::ChooseFontOnPrinter(hwnd(), dc.get(), font, &tenths)) return;
    font.lfHeight = ScreenToPrinterHeight(std::abs(font.lfHeight), openingDpiY_);
    font.lfWidth = MulDivRounded(font.lfWidth, openingDpiX_, kScreenDpi);
    fw::StoreTemplateLogFont(font, page_);
    PrintFontCell cell;
    // A font that cannot be measured leaves the previous cell size in place. The measuring must
    // precede Clamp, which takes the cell from metrics_.
    if (FontCellOnDc(dc.get(), page_, &cell)) {
        metrics_.lineHeight = cell.lineHeight;
        metrics_.charWidth = cell.charWidth;
    }
    Clamp(0);
    RefreshFields();
    SetItemText(IDC_PF_FONT_FACE, page_.lfFaceName);
    // The dialog reports tenths of a point, so 105 is shown as 10. The captions are set from its
    // answer and not by ShowFont, which would work the size out again from the rounded height.
    SetItemText(IDC_PF_FONT_SIZE, std::to_string(tenths / 10) + "points");
}

// The choice goes into the row flags for this kind of sheet, outside layout_ and page_. A flag of
// 0 means the entity is printed, hence the fill with 0 for "all".
void CPrintFormatDlg::SelectEntities(bool all) {
    const int array = RowFlagArrayOfSheetKind(sheetKind);
    if (all) {
        FillRowFlags(array, 0);
    } else {
        app::CPickListDlg pick(PickListKindOf(sheetKind), array, hwnd());
        pick.DoModal(hwnd());
    }
    RefreshFields();
}

// Saves the present settings under a new name while this dialog stays open. The title is read from
// the control because it may hold text that has not yet reached page_.ctl. The vertical resolution
// goes along because the font height is in printer units here.
void CPrintFormatDlg::NewSave() {
    page_.ctl = CutPrintedTitle(ItemText(IDC_PF_TITLE));
    CTemplateSaveDlg save(layout_, page_, openingDpiY_);
    save.folder = folder;
    if (save.SetSheetKind(sheetKind, g_prinaltoMode) != 0) {
        app::AppMessageBox("不正なメニュー番号が指定されました。", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Set only after a successful save, and a further save replaces it. The caller can read the
    // name even when this dialog is then cancelled.
    if (save.DoModal(hwnd()) == IDOK) newTemplateName_ = save.SavedFileName();
}

// Paper and title are handled first because their notifications are not clicks. After that only
// BN_CLICKED passes: fixed IDs go through the switch, and the line buttons and the item matrix are
// looked up in their tables at the end.
bool CPrintFormatDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_PF_PAPER && code == CBN_SELCHANGE) {
        ChoosePaper(page_, paper_.Selected());
        Clamp(0);
        RefreshFields();
        return true;
    }
    if (id == IDC_PF_TITLE && code == EN_KILLFOCUS) {
        page_.ctl = CutPrintedTitle(ItemText(IDC_PF_TITLE));
        return true;
    }
    if (code != BN_CLICKED) return fw::Dialog::OnCommand(id, code, control);
    switch (id) {
        case IDC_PF_PORTRAIT:
        case IDC_PF_LANDSCAPE:
            ChooseOrientation(page_, id == IDC_PF_LANDSCAPE ? 1 : 0);
            Clamp(0);
            RefreshFields();
            return true;
        case IDC_PF_TITLE_ALL:
        case IDC_PF_TITLE_FIRST:
        case IDC_PF_TITLE_NONE:
            page_.til = id == IDC_PF_TITLE_ALL ? 0 : id == IDC_PF_TITLE_FIRST ? 1 : 2;
            RefreshFields();
            return true;
        case IDC_PF_ITEMS_1:
        case IDC_PF_ITEMS_2:
        case IDC_PF_ITEMS_3:
            // Relies on the three IDs being consecutive: the second button gives 1 + 1 = 2 lines.
            layout_.ksu = id - IDC_PF_ITEMS_1 + 1;
            Clamp(0);
            RefreshFields();
            return true;
        case IDC_PF_FONT:
            OnPrintFont();
            return true;
        case IDC_PF_FILING:
            OnFiling();
            return true;
        case IDC_PF_RULE_0:
        case IDC_PF_RULE_1:
        case IDC_PF_RULE_2:
            layout_.ml = id == IDC_PF_RULE_0 ? 0 : id == IDC_PF_RULE_1 ? 1 : 2;
            Clamp(0);
            RefreshFields();
            return true;
        case IDC_PF_AXIS_ACROSS:
        case IDC_PF_AXIS_DOWN:
            // The labels are redone only when the swap took place, as they name the axes. Clamp
            // still comes before the refresh.
            if (SwapAxes(layout_, sheetKind, g_prinaltoMode)) {
                Clamp(0);
                ShowLabels();
                RefreshFields();
            }
            return true;
        case IDC_PF_DIRECTION:
            ToggleHeadingDirection(layout_);
            RefreshFields();
            return true;
        case IDC_PF_START_DAY:
            // Only the number of days is needed from the context, so the other values passed in do
            // not matter here.
            layout_.dx =
                NextStartDay(layout_.dx, SheetFitContext(sheetKind, week, metrics_, 0).days);
            RefreshFields();
            return true;
        case IDC_PF_SKIP_CLOSED:
            // XOR flips one option and leaves its neighbour alone: prn 3 becomes 2 here, and 1 in
            // the next case.
            layout_.prn ^= 1;
            RefreshFields();
            return true;
        case IDC_PF_MARK_BLOCKED:
            layout_.prn ^= 2;
            RefreshFields();
            return true;
        case IDC_PF_SUBJECT_AREA:
            layout_.mcf ^= 1;
            RefreshFields();
            return true;
        case IDC_PF_LESSON_COUNT:
            layout_.mcf ^= 16;
            RefreshFields();
            return true;
        case IDC_PF_HOMEROOM_FULL:
        case IDC_PF_HOMEROOM_SHORT:
        case IDC_PF_HOMEROOM_NONE:
            // Both homeroom bits are cleared before the new value goes in, which leaves the other
            // options alone. From 21 (16 + 4 + 1), the short form gives 21 & ~12 = 17, then 17 |
            // 12 = 29.
            layout_.mcf = (layout_.mcf & ~12) | kHomeroomBits[id == IDC_PF_HOMEROOM_FULL    ? 0
                                                              : id == IDC_PF_HOMEROOM_SHORT ? 1
                                                                                            : 2];
            RefreshFields();
            return true;
        case IDC_PF_NEW_SAVE:
            NewSave();
            return true;
        case IDC_PF_CLIPBOARD:
            OnClipboard();
            return true;
        case IDC_PF_COMPARE_1:
        case IDC_PF_COMPARE_2:
        case IDC_PF_COMPARE_3:
            layout_.kno1 = id - IDC_PF_COMPARE_1;
            RefreshFields();
            return true;
        case IDC_PF_SELECT_ALL:
        case IDC_PF_SELECT_EACH:
            SelectEntities(id == IDC_PF_SELECT_ALL);
            return true;
        default:
            break;
    }
    for (int line = 0; line < 3; ++line)
        if (kLineItems[line] == id) {
            // The pointers line up with kLineItems, so the pressed button's index picks the field
            // to change. A compare sheet stores the index itself, while other sheets move the line
            // on to its next item.
            std::int32_t* items[] = {&layout_.kno1, &layout_.kno2, &layout_.kno3};
            if (IsCompareSheetKind(sheetKind))
                layout_.kno1 = line;
            else
                *items[line] = NextItemKind(*items[line], sheetKind);
            Clamp(0);
            RefreshFields();
            return true;
        }
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column)
            if (kMatrix[row][column] == id) {
                // PressItemMatrix says whether the press changed anything. The click counts as
                // handled either way, so it does not go on to the base class.
                if (PressItemMatrix(layout_, row + 1, column + 1)) RefreshFields();
                return true;
            }
    return fw::Dialog::OnCommand(id, code, control);
}

void CPrintFormatDlg::FontToScreen() {
    // The flag makes a second call harmless. Without it the font would shrink again: at 600 dpi
    // and a screen constant of 96, a width of 50 becomes 8, and a repeat would make it 1.
    if (!fontInPrinterUnits_) return;
    page_.lfHeight = std::abs(PrinterToScreenHeight(page_.lfHeight, openingDpiY_));
    page_.lfWidth = MulDivRounded(page_.lfWidth, kScreenDpi, openingDpiX_);
    fontInPrinterUnits_ = false;
}

// Validates, converts the font and writes the template file, in that order. The two early returns
// for a missing device context and an automatic template leave the dialog open, with the font
// still in the units its other methods expect.
void CPrintFormatDlg::OnOK() {
    g_sheetCharWidth = savedCharWidth_;
    g_sheetLineHeight = savedLineHeight_;
    page_.ctl = CutPrintedTitle(ItemText(IDC_PF_TITLE));
    fw::Printer& printer = fw::ApplicationPrinter();
    // With no printer the dialog closes with IDOK but writes no file, so the changes live only in
    // the caller's records.
    if (!printer.EnsureDefaults()) {
        app::AppMessageBox(
            "プリンタドライバが見つかりませんでした。\n用紙サイズと用紙の向きは、設定されません。",
            MB_OK | MB_ICONINFORMATION);
        // The printer went while the dialog was open: the caller still
        // gets its font in the units it keeps.
        FontToScreen();
        EndDialog(IDOK);
        return;
    }
    fw::KeepPaperChoice(printer, PaperChoiceOf(page_));
    // The context is made only to test that the printer accepts this paper; nothing is drawn on
    // it.
    const fw::OwnedDC dc(printer.CreateDc(PaperChoiceOf(page_)));
    if (!dc) {
        app::ShowMessage(app::kMsgPrinterUnavailable);
        return;
    }
    // A computed template is not overwritten. The user can still store the settings under a new
    // name or cancel.
    if (page_.type == TEMPLATE_TYPE_AUTO) {
        app::AppMessageBox(
            "本テンプレートは自動計算を行うテンプレートのため、編集することができません。\n"
            "本テンプレートの編集を行う場合は、新規保存のうえ、編集を行なってください。",
            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Has to come after the returns above and before the save, since the file and the caller both
    // receive screen units.
    FontToScreen();
    std::string base = templateFileName;
    // "KVRPRN1-000.DAT" becomes "KVRPRN1-000". The length test keeps size() - 4 from wrapping
    // round on a short name, and the comparison is case sensitive.
    if (base.size() >= 4 && base.compare(base.size() - 4, 4, ".DAT") == 0)
        base.resize(base.size() - 4);
    if (SavePrintTemplateChecked(folder, base, layout_, page_) != 0)
        app::AppMessageBox("テンプレートの書き込みに失敗しました。", MB_OK | MB_ICONEXCLAMATION);
    EndDialog(IDOK);
}

void CPrintFormatDlg::OnCancel() {
    // Cancel always closes: the caller discards the records, whose font
    // goes back in the units it keeps with the resolution read at opening.
    FontToScreen();
    EndDialog(IDCANCEL);
}

void CPrintFormatDlg::OnFiling() {
    // The button is hidden in this mode; the test also stops a command that arrives some other
    // way.
    if (g_envUpdate == -99) return;
    // Brings fit_ up to date and trims the table counts before both are handed over. The request
    // only points at the records, so they are read as they stand now, with the font in its present
    // units.
    RefreshFields();
    SheetFileRequest request;
    request.owner = hwnd();
    request.sheetKind = sheetKind;
    request.week = week;
    request.weekMode = weekMode;
    request.layout = &layout_;
    request.page = &page_;
    FileTimetable(request, fit_.across, fit_.down);
}

void CPrintFormatDlg::OnClipboard() {
    RefreshFields();
    // An empty text means the page fits. Otherwise the reason is shown and the clipboard is left
    // alone.
    const std::string refused = ClipboardFitMessage(layout_, fit_);
    if (!refused.empty()) {
        CurrentHost().ShowText(refused, "書式設定", MessageIcon::kInformation);
        return;
    }
    // The last argument tells the drawing code which resolution the font height is expressed in,
    // by the same rule as ShowFont.
    CopySheetPageToClipboard(hwnd(), layout_, page_, sheetKind, week,
                             fontInPrinterUnits_ ? openingDpiY_ : kScreenDpi);
}

}  // namespace kvr::layout_ui
