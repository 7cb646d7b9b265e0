/*
 * Runs a timetable sheet's window from opening to closing: its commands, painting, font, printing
 * and saving. A derived screen supplies the layout, page and drawing; StartSheet and then
 * SetStarted open it, and until the latter nothing is painted. Commands change the records the
 * screen holds and end in Refresh, which measures the font, lays out and repaints, or in a plain
 * repaint. The open sheet screens share the display font and the measured grid size, so a count of
 * them decides when the standard font returns. Print jobs and previews call back into the same
 * object for the pages.
 */
#include "display/ui/sheet_screen_view.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/display_fonts.h"
#include "app/select_list_dlg.h"
#include "app/view_canvas.h"
#include "app_rules/environment_file.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/sheet_change_load.h"
#include "base/host.h"
#include "base/paint_globals.h"
#include "construction/front_screen.h"
#include "construction/sheet_change_files.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/settings.h"
#include "datasets/span_select.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/ui/timetable_file_dlg.h"
#include "display/entity_sheet.h"
#include "display/sheet_pages.h"
#include "display/timetable_compare.h"
#include "display/ui/print_commands.h"
#include "display/ui/rule_line_style_dlg.h"
#include "display/ui/screen_printing.h"
#include "display/ui/sheet_font.h"
#include "display/ui/sheet_format_commands.h"
#include "display_ids.h"
#include "framework/cursors.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/paper_reset.h"
#include "framework/sjis_text.h"
#include "framework/window_ops.h"
#include "layout/ui/print_content_edit_dlg.h"
#include "layout/ui/timetable_file_commands.h"
#include "sheet/print_content_store.h"
#include "sheet/print_template_file.h"

namespace kvr::display {

namespace {

// The sheet screens open: they share the display font they replaced.
int g_openSheetScreens = 0;

}  // namespace

// The result goes into globals shared by the sheets, so it has to be measured again after each
// change of the display font.
void MeasureSheetGrid(HWND view) {
    fw::ClientDC dc = app::GetStdDC(view);
    const TEXTMETRICW metrics = fw::DcOps(dc.get()).TextMetrics();
    g_sheetCharWidth = metrics.tmAveCharWidth;
    g_sheetLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
}

std::string StandardPrintFace() {
    return app::PrintFontFace();
}

// Points become pixels at 72 points to the inch. The multiplication comes first to keep precision,
// and the division drops the fraction: 10 points at 96 dpi give 960 / 72 = 13.
int StandardPrintHeight() {
    return app::PrintFontPoints() * (app::g_screenDpiY > 0 ? app::g_screenDpiY : 96) / 72;
}

// Cuts the name at its first space. Without one, find gives npos and substr returns the whole
// name.
std::string ComparedTimetableName() {
    return g_compareTimetableName.substr(0, g_compareTimetableName.find(' '));
}

// Kinds other than 0, 1 and 2 get the student text, so the result is never null.
const char* MissingEntitiesText(int entityKind) {
    switch (entityKind) {
        case 0:
            return "クラス情報が登録されていません。";
        case 1:
            return "先生情報が登録されていません。";
        case 2:
            return "教室情報が登録されていません。";
        default:
            return "生徒情報が登録されていません。";
    }
}

SheetScreenView::SheetScreenView(int templateId, int kind) : app::CScreenView(templateId, kind) {
    BindCommands();
}

// The handlers capture this and read the state when they run, so nothing about the sheet needs to
// be known yet when the constructor calls this.
void SheetScreenView::BindCommands() {
    OnCommandId(kPrintPreviewCommand, [this] { OnPreviewCommand(); });
    OnCommandId(kPrintCommand, [this] { OnPrintCommand(); });
    OnCommandId(ID_SHEET_END, [this] { OnEnd(); });
    OnCommandId(ID_SHEET_FORMAT, [this] { OnFormat(SheetFormatCommand::kFormat); });
    OnCommandId(ID_SHEET_PRINALTO_FORMAT,
                [this] { OnFormat(SheetFormatCommand::kPrinaltoFormat); });
    OnCommandId(ID_SHEET_OWN_FORMAT, [this] { OnFormat(SheetFormatCommand::kPrinaltoFormat); });
    OnCommandId(ID_SHEET_TEMPLATES, [this] { OnFormat(SheetFormatCommand::kTemplateManager); });
    OnCommandId(ID_SHEET_RULE_LINES, [this] { OnRuleLines(); });
    // The print order belongs to the Prinalto printing.
    OnCommandId(
        ID_SHEET_ORDER, [this] { OnOrder(); },
        [](fw::CommandState& state) { state.Enable(g_prinaltoMode == 1); });
    OnCommandId(ID_SHEET_COMPARE, [this] { OnCompare(); });
    OnCommandId(ID_SHEET_EXPORT, [this] { OnExport(); });
    OnCommandId(ID_SHEET_DISPLAY_FONT, [this] {
        if (ui::ChooseBoardFont(hwnd())) Refresh();
    });
    OnCommandId(ID_SHEET_FONT_LARGER, [this] {
        if (ui::StepBoardFont(hwnd(), true)) Refresh();
    });
    OnCommandId(ID_SHEET_FONT_SMALLER, [this] {
        if (ui::StepBoardFont(hwnd(), false)) Refresh();
    });
    const int weeks[3] = {ID_SHEET_WEEK_ONE, ID_SHEET_WEEK_TWO, ID_SHEET_WEEK_ALL};
    for (int week = 0; week < 3; ++week) {
        OnCommandId(
            weeks[week], [this, week] { SetWeek(week); },
            [this, week](fw::CommandState& state) {
                // With a g_weekMode of 0 all three week commands are greyed, though the current
                // week still keeps its check mark.
                state.Enable(g_weekMode > 0);
                state.SetCheck(Week() == week);
            });
    }
}

// The font comes first, since the grid is measured from it. The count raised here is lowered in
// OnDestroy only for a started screen, so each StartSheet needs a SetStarted to follow.
void SheetScreenView::StartSheet() {
    ui::UseBoardFont(hwnd());
    MeasureSheetGrid(hwnd());
    ++g_openSheetScreens;
}

void SheetScreenView::SetStarted() {
    started_ = true;
    // A paint that came while the sheet was being opened (the messages a
    // progress window lets through, after a delete rebuilt the timetable)
    // drew nothing and left the window counted as painted: the whole sheet
    // is drawn again now.
    Invalidate();
}

// True only for a sheet in Prinalto mode that is not a comparison and has a sheet index; index 0
// stands for a screen type without one. Opening the changes and putting them aside both hang on
// this test, so they apply to the same sheets.
bool SheetScreenView::EditsCells() const {
    return g_prinaltoMode == 1 && !IsComparison() && SheetIndexOfScreenType(ScreenType()) != 0;
}

void SheetScreenView::OpenSheetChanges() {
    // A printed sheet starts from its changes kept in the sheet-change set.
    if (EditsCells()) kvr::OpenSheetChanges(ScreenType(), g_sheetChangeName);
}

void SheetScreenView::PutSheetChangesAside() {
    // The printed sheet's edits go to the work set until they are saved.
    if (EditsCells()) kvr::PutSheetChangesAside(SheetIndexOfScreenType(ScreenType()));
}

// The dialog gets the live layout and the cell's place in the grid that belongs to this screen's
// sheet index. Cancelling skips the refresh.
void SheetScreenView::EditCellContent(int entity, int day, int period) {
    const int grid = GridKindOfSheetIndex(SheetIndexOfScreenType(ScreenType()));
    layout_ui::CPrintContentEditDlg dialog(Layout(), grid, entity, day, period);
    if (dialog.DoModal(hwnd()) == IDOK) Refresh();
}

// Measuring comes before LayOut so that the shared grid size already matches a font changed just
// before. UpdateNow paints at once instead of waiting for the next paint message.
void SheetScreenView::Refresh() {
    MeasureSheetGrid(hwnd());
    LayOut();
    Invalidate();
    UpdateNow();
}

bool SheetScreenView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](fw::GdiCanvas& canvas) {
        if (!started_) return;
        BringScreenToFront(ScreenType());
        // The caption follows the compared timetable; a paint that set it
        // unchanged would have the main window redo its frame from inside
        // this paint, on every scroll step.
        fw::WindowRef(ParentHandle()).ChangeText(FrameCaption());
        // The tips of the last paint are dropped before the sheet is drawn, and the canvas gets
        // the emptied set; otherwise old areas would stay after a scroll or a change of week.
        if (fw::AreaToolTips* tips = CellToolTips()) {
            tips->Clear();
            canvas.SetToolTips(tips);
        }
        PaintSheet(canvas);
    });
    return true;
}

// LayOut runs also for sizes that arrive before SetStarted; only the repaint waits for it.
bool SheetScreenView::OnSize(UINT type, int width, int height) {
    LayOut();
    if (started_) Invalidate();
    return app::CScreenView::OnSize(type, width, height);
}

void SheetScreenView::SetWeek(int week) {
    ChangeWeek(week);
    Refresh();
}

void SheetScreenView::OnRuleLines() {
    // The dialog edits this copy, and the callback puts it into the layout after each click.
    // Closing the dialog undoes nothing, whichever button was used.
    RuleLineStyles styles(Layout());
    // Every click shows on the sheet while the dialog is open.
    ui::CRuleLineStyleDlg dialog(styles, RuleLineDialogMode(), [this, &styles] {
        styles.CopyTo(Layout());
        Invalidate();
        UpdateNow();
    });
    dialog.DoModal(hwnd());
    styles.CopyTo(Layout());
    Refresh();
    // A comparison keeps its line styles in its layout file, so no template is written for it.
    if (IsComparison()) {
        WriteLayoutFile();
        return;
    }
    const std::string file = TemplateFile();
    // The file is written only when a style really changed, and under its name without the four
    // characters of the extension.
    if (styles.Changed() && file.size() > 4) {
        const int saved =
            SavePrintTemplateChecked(g_baseDir, file.substr(0, file.size() - 4), Layout(), Page());
        // 1 means that the template is an automatic one and was not written. The new styles stay
        // on the sheet, but the changes are not put aside.
        if (saved == 1) {
            CurrentHost().ShowText(
                "本テンプレートは自動計算を行うテンプレートのため、編集することができません。\n"
                "罫線を変更する場合は、変更可能なテンプレートをご使用ください。",
                "Kavelo", MessageIcon::kWarning);
            return;
        }
        // A failed write is only reported; the sheet's changes still go to the work set below.
        if (saved == 2)
            CurrentHost().ShowText("テンプレートの書き込みに失敗しました。", "",
                                   MessageIcon::kWarning);
    }
    PutSheetChangesAside();
}

void SheetScreenView::OnOrder() {
    app::CSelectListDlg dialog(EntityKind(), SelectionArray(), 0, 1);
    dialog.DoModal(hwnd());
    AfterDialog();
    Refresh();
}

SheetFormatOutcome SheetScreenView::OnFormat(SheetFormatCommand command) {
    std::string file = TemplateFile();
    // The comparison's layout file names its template.
    if (IsComparison()) file = std::string(LayoutFile()) + ".DAT";
    // Filled by position, so the order must follow the members of SheetFormatRequest. The layout
    // and page are the screen's own and change in place, while the file name is a local copy.
    SheetFormatRequest request{ScreenType(), EntityKind(), Week(), IsComparison(),
                               &Layout(),    &Page(),      &file};
    const SheetFormatOutcome outcome = RunSheetFormatCommand(hwnd(), command, request);
    AfterDialog();
    // The local file name is dropped here, so a name the manager returned without an entry does
    // not reach the screen.
    if (outcome == SheetFormatOutcome::kUnchanged) {
        Invalidate();
        return outcome;
    }
    if (!IsComparison()) SetTemplateFile(file);
    Refresh();
    return outcome;
}

// For a timetable sheet with an automatic template, OnFormat must answer kShowPages before the
// preview opens; another answer means that the preparation was refused and the user has been told.
// Other templates and comparisons go straight to the preview.
void SheetScreenView::OnPreviewCommand() {
    if (!CheckPrintable(false)) return;
    // The preview shows what printing would: an automatic template is
    // computed for the chosen entities first.
    if (!IsComparison() && Page().type == TEMPLATE_TYPE_AUTO &&
        OnFormat(SheetFormatCommand::kPreview) != SheetFormatOutcome::kShowPages)
        return;
    // The view is passed twice: once as the source of the pages and once as the question that the
    // preview's print button asks.
    PreviewScreen(hwnd(), preview_, *this, fw::ToWide(Caption()).c_str(), this);
}

// Only a comparison asks here; for the other sheets the answer is yes without a message.
bool SheetScreenView::AskToPrint() {
    return !IsComparison() || CurrentHost().AskYesNo("印字してもよろしいですか。", kCompareCaption);
}

void SheetScreenView::OnPrintCommand() {
    // The timetable sheets print from the template manager, where the
    // teacher chooses the template; a comparison prints its own pages.
    if (!IsComparison()) {
        OnFormat(SheetFormatCommand::kPrint);
        return;
    }
    if (!CheckPrintable(true)) return;
    PrintScreen(hwnd(), *this, fw::ToWide(Caption()).c_str());
}

void SheetScreenView::OnCompare() {
    datasets::CTimetableFileDlg dialog(9);
    dialog.m_compareOnly = 1;
    // A cancelled choice keeps the name of the timetable compared before:
    // nothing is loaded again.
    if (dialog.DoModal(hwnd()) == IDOK) {
        fw::ShowCursorShape(fw::SystemCursor(IDC_WAIT));
        LoadComparedTimetable(g_compareTimetableName, CurrentSpanFolderName());
        fw::ShowCursorShape(fw::SystemCursor(IDC_ARROW));
    }
    // Done after a cancel as well, since the dialog covered part of the sheet.
    Invalidate();
}

void SheetScreenView::OnEnd() {
    WriteLayoutFile();
    app::CloseScreenFrame(hwnd());
}

void SheetScreenView::OnExport() {
    // Screens with nothing to export leave silently; a refusal, in contrast, is shown with its
    // reason.
    if (ExportsNothing()) return;
    const std::string refusal = ExportRefusal();
    if (!refusal.empty()) {
        CurrentHost().ShowText(refusal, IsComparison() ? "書き出し" : "時間割表示",
                               MessageIcon::kInformation);
        return;
    }
    // The print selection is the kind's again afterwards, whatever ran.
    std::optional<SoleEntitySelection> sole;
    // The optional is declared outside the if so that the single selection lasts through
    // ExportTimetable and ends with this function. With an entity of 0 or less the selection stays
    // as it is.
    if (ExportedEntity() > 0) sole.emplace(EntityKind(), ExportedEntity());
    layout_ui::SheetFileRequest request;
    request.owner = hwnd();
    request.sheetKind = ScreenType();
    request.week = Week();
    request.weekMode = g_weekMode;
    request.layout = &Layout();
    request.page = &Page();
    layout_ui::ExportTimetable(request);
    Invalidate();
}

// Pages are counted on a screen context, as the printer's is not passed in here. A count of 0
// returns false, which reports that there is nothing to print.
bool SheetScreenView::OnPreparePrinting(fw::PrintInfo& info) {
    fw::ClientDC dc = app::GetStdDC(hwnd());
    info.maxPage = CountPages(dc.get(), Layout());
    info.previewPages = 1;
    return info.maxPage > 0;
}

void SheetScreenView::OnBeginPrinting(HDC dc, fw::PrintInfo&) {
    // OnPrint draws from this copy, so a change to the screen's layout during the run does not
    // reach the remaining pages. It must be taken before the first page.
    printLayout_ = Layout();
    const SheetPaper paper = PaperOfPage(Page(), IsComparison());
    fw::ResetPaper(dc, {static_cast<short>(paper.orientation), static_cast<short>(paper.size),
                        static_cast<short>(paper.width), static_cast<short>(paper.length)});
}

void SheetScreenView::OnPrint(HDC dc, fw::PrintInfo& info) {
    DrawPage(dc, printLayout_, info.currentPage);
}

void SheetScreenView::OnEndPrinting(HDC, fw::PrintInfo&) {
    Invalidate();
}

void SheetScreenView::OnDestroy() {
    // A screen destroyed before SetStarted has nothing to save and must not lower the count.
    if (started_) {
        if (IsComparison()) {
            WriteLayoutFile();
        } else if (WriteSelection() != 0) {
            CurrentHost().ShowText("選択テンプレート管理ファイルへの書き込みに失敗しました。", "",
                                   MessageIcon::kWarning);
        }
        PutSheetChangesAside();
        // The standard display font comes back with the last sheet screen.
        if (--g_openSheetScreens == 0) ui::RestoreStandardDisplayFont(hwnd());
    }
    // Cleared so that a paint or a size that still arrives finds the sheet closed.
    started_ = false;
    app::CScreenView::OnDestroy();
}

}  // namespace kvr::display
