#include "display/ui/display_sheet_view.h"

#include <algorithm>
#include <string>

#include "app/display_fonts.h"
#include "app/select_list_dlg.h"
#include "app_rules/environment_file.h"
#include "app_rules/row_flags.h"
#include "app_rules/save_all_master_data.h"
#include "base/host.h"
#include "base/window_messages.h"
#include "construction/front_screen.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "datasets/span_select.h"
#include "datasets/ui/timetable_file_dlg.h"
#include "display/sheet_pages.h"
#include "display/timetable_compare.h"
#include "display/ui/print_commands.h"
#include "display/ui/rule_line_style_dlg.h"
#include "display/ui/screen_printing.h"
#include "display/ui/sheet_font.h"
#include "display/ui/sheet_format_commands.h"
#include "display/ui/sheet_page_drawing.h"
#include "display_ids.h"
#include "framework/cursors.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/gdi_making.h"
#include "framework/page_mapping.h"
#include "framework/paper_reset.h"
#include "framework/sjis_text.h"
#include "framework/window_ops.h"
#include "sheet/compare_table.h"
#include "sheet/print_template_file.h"

namespace kvr::display {

namespace {

constexpr const char* kDisplayCaption = "時間割表示";
constexpr const char* kCompareCaption = "時間割比較表示";
constexpr int kPrintSizes[7] = {8, 9, 10, 11, 12, 14, 16};

int Trunc(double v) {
    return static_cast<int>(v);
}

// The sheet's character grid is the display font's.
void MeasureSheetGrid(HWND view) {
    fw::ClientDC dc = app::GetStdDC(view);
    const TEXTMETRICW metrics = fw::DcOps(dc.get()).TextMetrics();
    g_sheetCharWidth = metrics.tmAveCharWidth;
    g_sheetLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
}

std::string TrimmedName(const std::string& name) {
    return name.substr(0, name.find(' '));
}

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

}  // namespace

DisplaySheetView::DisplaySheetView(int kind)
    : app::CScreenView(
          FindDisplaySheetKind(kind) != nullptr && FindDisplaySheetKind(kind)->comparison
              ? IDD_COMPARE_SHEET
              : IDD_ALL_SHEET,
          kind) {
    BindCommands();
}

void DisplaySheetView::BindCommands() {
    OnCommandId(kPrintPreviewCommand, [this] { OnPreviewCommand(); });
    OnCommandId(kPrintCommand, [this] { OnPrintCommand(); });
    OnCommandId(ID_SHEET_END, [this] { OnEnd(); });
    OnCommandId(ID_SHEET_FORMAT, [this] { OnFormat(ID_SHEET_FORMAT); });
    OnCommandId(ID_SHEET_PRINALTO_FORMAT, [this] { OnFormat(ID_SHEET_PRINALTO_FORMAT); });
    OnCommandId(ID_SHEET_TEMPLATES, [this] { OnFormat(ID_SHEET_TEMPLATES); });
    OnCommandId(ID_SHEET_RULE_LINES, [this] { OnRuleLines(); });
    OnCommandId(ID_SHEET_ORDER, [this] { OnOrder(); });
    OnCommandId(ID_SHEET_COMPARE, [this] { OnCompare(); });
    OnCommandId(ID_SHEET_EXPORT, [this] {
        // Exporting a comparison is refused; the timetable screens' export
        // comes with the export dialog.
        if (sheet_.Row().comparison)
            CurrentHost().ShowText("比較時間割は書き出せません。", "書き出し",
                                   MessageIcon::kInformation);
    });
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
                state.Enable(g_weekMode > 0);
                state.SetCheck(sheet_.Week() == week);
            });
    }
}

void DisplaySheetView::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    const fw::WindowRef form(hwnd());
    vertical_.Attach(form.ItemHandle(IDC_SHEET_VSCROLL));
    horizontal_.Attach(form.ItemHandle(IDC_SHEET_HSCROLL), true);
    ui::UseBoardFont(hwnd());
    MeasureSheetGrid(hwnd());
    const int size = kPrintSizes[std::clamp(g_printFontSizeIndex, 0, 6)];
    const std::string face = app::g_fontFaceNames[g_printFontIndex == 1 ? 1 : 0];
    sheet_.Open(ScreenType(), g_baseDir, face,
                size * (app::g_screenDpiY > 0 ? app::g_screenDpiY : 96) / 72);
    g_displayWeek = 0;
    FillRowFlags(SheetSelectionArray(sheet_.EntityKind()), 0);
    initialised_ = true;
    LayOut();
}

void DisplaySheetView::LayOut() {
    if (!initialised_) return;
    const RECT client = ClientRect();
    sheet_.Fit(client.right, client.bottom);
    const SheetLayoutRec& l = sheet_.Layout();
    const CanvasRect area = sheet_.Area();
    const double cw = g_sheetCharWidth, lh = g_sheetLineHeight;
    const int g = l.ml == 0 ? 0 : l.ml == 1 ? Trunc(cw / 2) : Trunc(cw);
    const bool across = l.ty == 1;
    const int barTop = Trunc(sheet_.Top() - 2 + (across ? 2 : l.mch) * (lh + 1));
    const int barLeft = Trunc(sheet_.Left() + g + (across ? (l.ml + l.mch) : (2 * l.ml + 4)) * cw);
    vertical_.Move(area.right, barTop, fw::SystemMetric(SM_CXVSCROLL),
                   std::max(0, area.bottom - barTop));
    horizontal_.Move(barLeft, area.bottom, std::max(0, area.right - barLeft),
                     fw::SystemMetric(SM_CYHSCROLL));
    // Time across: the vertical bar scrolls the entities.
    controls::ListScrollBar& entities = across ? vertical_ : horizontal_;
    controls::ListScrollBar& time = across ? horizontal_ : vertical_;
    entities.SetRange(0, sheet_.EntityScrollLimit());
    entities.SetPosition(sheet_.EntityPosition());
    time.SetRange(0, sheet_.TimeScrollLimit());
    time.SetPosition(sheet_.TimePosition());
}

void DisplaySheetView::Refresh() {
    MeasureSheetGrid(hwnd());
    LayOut();
    Invalidate();
    UpdateNow();
}

bool DisplaySheetView::OnPaint() {
    fw::PaintDC dc(hwnd());
    if (!initialised_) return true;
    BringScreenToFront(ScreenType());
    fw::WindowRef(ParentHandle()).SetText(sheet_.Caption(TrimmedName(g_compareTimetableName)));
    fw::SelectGuard font(dc.get(), app::g_displayFont);
    fw::DcOps(dc.get()).SetTransparent();
    fw::GdiCanvas canvas(dc.get());
    LayOut();
    sheet_.Paint(canvas);
    LayOut();
    return true;
}

bool DisplaySheetView::OnSize(UINT type, int width, int height) {
    LayOut();
    if (initialised_) Invalidate();
    return app::CScreenView::OnSize(type, width, height);
}

bool DisplaySheetView::OnHScroll(int code, int position, HWND control) {
    Scroll(false, code, position, control);
    return true;
}

bool DisplaySheetView::OnVScroll(int code, int position, HWND control) {
    Scroll(true, code, position, control);
    return true;
}

void DisplaySheetView::Scroll(bool vertical, int code, int position, HWND control) {
    if (!initialised_ || control != (vertical ? vertical_.hwnd() : horizontal_.hwnd())) return;
    const bool entities = (sheet_.Layout().ty == 1) == vertical;
    // Thumb tracking and its end both take the thumb's place.
    const int step = code == SB_THUMBPOSITION ? SB_THUMBTRACK : code;
    if (!sheet_.Scroll(entities, step, static_cast<short>(position))) return;
    LayOut();
    Invalidate();
}

void DisplaySheetView::SetWeek(int week) {
    sheet_.SetWeek(week);
    // The comparison keeps the program's shown week as it was.
    if (!sheet_.Row().comparison) g_displayWeek = week;
    Refresh();
}

bool DisplaySheetView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_USER_SHEET_RULES_CHANGED) {
        if (ruleStyles_ != nullptr) {
            ruleStyles_->CopyTo(sheet_.Layout());
            Invalidate();
            UpdateNow();
        }
        result = 0;
        return true;
    }
    return app::CScreenView::OnMessage(message, wParam, lParam, result);
}

void DisplaySheetView::OnRuleLines() {
    RuleLineStyles styles(sheet_.Layout());
    ruleStyles_ = &styles;
    const int kind = sheet_.Kind();
    const bool rooms = sheet_.Row().comparison || kind == 505 || kind == 514 || kind == 515;
    ui::CRuleLineStyleDlg dialog(hwnd(), styles, rooms ? 2 : 0);
    dialog.DoModal(hwnd());
    ruleStyles_ = nullptr;
    styles.CopyTo(sheet_.Layout());
    Refresh();
    if (sheet_.Row().comparison) {
        sheet_.WriteLayoutFile(g_baseDir);
        return;
    }
    if (!styles.Changed() || sheet_.TemplateFile().size() <= 4) return;
    const std::string& file = sheet_.TemplateFile();
    const int saved = SavePrintTemplateChecked(g_baseDir, file.substr(0, file.size() - 4),
                                               sheet_.Layout(), sheet_.Page());
    if (saved == 1)
        CurrentHost().ShowText(
            "本テンプレートは自動計算を行うテンプレートのため、編集することができません。\n"
            "罫線を変更する場合は、変更可能なテンプレートをご使用ください。",
            "Kavelo", MessageIcon::kWarning);
    else if (saved == 2)
        CurrentHost().ShowText("テンプレートの書き込みに失敗しました。", "", MessageIcon::kWarning);
}

void DisplaySheetView::OnOrder() {
    const int entityKind = sheet_.EntityKind();
    app::CSelectListDlg dialog(entityKind, SheetSelectionArray(entityKind), 0, 1);
    dialog.DoModal(hwnd());
    Refresh();
}

void DisplaySheetView::OnFormat(int command) {
    std::string file = sheet_.TemplateFile();
    // The comparison's layout file names its template.
    if (sheet_.Row().comparison) file = std::string(sheet_.Row().layoutFile) + ".DAT";
    SheetFormatRequest request{sheet_.Kind(),    sheet_.EntityKind(), sheet_.Week(),
                               &sheet_.Layout(), &sheet_.Page(),      &file};
    const SheetFormatCommand which =
        command == ID_SHEET_TEMPLATES         ? SheetFormatCommand::kTemplateManager
        : command == ID_SHEET_PRINALTO_FORMAT ? SheetFormatCommand::kPrinaltoFormat
                                              : SheetFormatCommand::kFormat;
    if (RunSheetFormatCommand(hwnd(), which, request) == SheetFormatOutcome::kUnchanged) return;
    if (!sheet_.Row().comparison) sheet_.SetTemplateFile(file);
    Refresh();
}

bool DisplaySheetView::CheckPrintable(bool printing) {
    const SheetLayoutRec& l = sheet_.Layout();
    const int days = l.ty == 1 ? l.xsu : l.ysu;
    const int entities = l.ty == 1 ? l.ysu : l.xsu;
    if (sheet_.Row().comparison) {
        const char* text = days < 1       ? "曜日数が０になっています。"
                           : entities < 1 ? "クラス数が０になっています。"
                                          : nullptr;
        if (text != nullptr) {
            CurrentHost().ShowText(text, kCompareCaption, MessageIcon::kInformation);
            return false;
        }
        return !printing || AskToPrint();
    }
    const char* text = nullptr;
    if (SheetEntitiesOfKind(sheet_.EntityKind()) == 0)
        text = MissingEntitiesText(sheet_.EntityKind());
    else if (days < 1)
        text =
            "書式設定で曜日数が「0」になっています。\n曜日数には「1」以上の数値を指定してください"
            "。";
    else if (entities < 1)
        text =
            "書式設定でクラス数が「0」になっています。\nクラス数には「1」以上の数値を指定してくださ"
            "い。";
    if (text == nullptr) return true;
    CurrentHost().ShowText(text, kDisplayCaption, MessageIcon::kInformation);
    return false;
}

bool DisplaySheetView::AskToPrint() {
    return !sheet_.Row().comparison ||
           CurrentHost().AskYesNo("印字してもよろしいですか。", kCompareCaption);
}

void DisplaySheetView::OnPreviewCommand() {
    if (!CheckPrintable(false)) return;
    PreviewScreen(hwnd(), preview_, *this, fw::ToWide(sheet_.Row().caption).c_str(), this);
}

void DisplaySheetView::OnPrintCommand() {
    if (!sheet_.Row().comparison) {
        std::string file = sheet_.TemplateFile();
        SheetFormatRequest request{sheet_.Kind(),    sheet_.EntityKind(), sheet_.Week(),
                                   &sheet_.Layout(), &sheet_.Page(),      &file};
        if (RunSheetFormatCommand(hwnd(), SheetFormatCommand::kPrint, request) !=
            SheetFormatOutcome::kPrint)
            return;
    }
    if (!CheckPrintable(true)) return;
    PrintScreen(hwnd(), *this, fw::ToWide(sheet_.Row().caption).c_str());
}

void DisplaySheetView::OnCompare() {
    datasets::CTimetableFileDlg dialog(9);
    dialog.m_compareOnly = 1;
    dialog.DoModal(hwnd());
    fw::ShowCursorShape(fw::SystemCursor(IDC_WAIT));
    LoadComparedTimetable(g_compareTimetableName, CurrentSpanFolderName());
    fw::ShowCursorShape(fw::SystemCursor(IDC_ARROW));
    Invalidate();
}

void DisplaySheetView::OnEnd() {
    sheet_.WriteLayoutFile(g_baseDir);
    app::CloseScreenFrame(hwnd());
}

bool DisplaySheetView::OnPreparePrinting(fw::PrintInfo& info) {
    SheetLayoutRec l = sheet_.Layout();
    l.sx = l.dx;
    info.maxPage =
        CountSheetPages(l, sheet_.Week(), SelectedSheetEntities(sheet_.EntityKind())).count;
    info.previewPages = 1;
    return info.maxPage > 0;
}

void DisplaySheetView::OnBeginPrinting(HDC dc, fw::PrintInfo&) {
    screenLayout_ = sheet_.Layout();
    const SheetPaper paper = PaperOfPage(sheet_.Page(), sheet_.Row().comparison);
    fw::ResetPaper(dc, {static_cast<short>(paper.orientation), static_cast<short>(paper.size),
                        static_cast<short>(paper.width), static_cast<short>(paper.length)});
}

void DisplaySheetView::OnPrint(HDC dc, fw::PrintInfo& info) {
    DrawSheetPageOnDc(dc, screenLayout_, sheet_.Page(), sheet_.Week(), info.currentPage,
                      sheet_.Kind(), sheet_.EntityKind(),
                      sheet_.Row().comparison ? DrawCompareSheetTable : nullptr);
}

void DisplaySheetView::OnEndPrinting(HDC, fw::PrintInfo&) {
    Invalidate();
}

void DisplaySheetView::OnDestroy() {
    if (initialised_) {
        if (sheet_.Row().comparison) {
            sheet_.WriteLayoutFile(g_baseDir);
        } else if (sheet_.WriteSelection(g_baseDir) != 0) {
            CurrentHost().ShowText("選択テンプレート管理ファイルへの書き込みに失敗しました。", "",
                                   MessageIcon::kWarning);
        }
        ui::RestoreStandardDisplayFont(hwnd());
    }
    initialised_ = false;
    app::CScreenView::OnDestroy();
}

}  // namespace kvr::display
