/*
 * Lists the saved templates of one sheet kind and saves the layout being edited as a further one
 * under the typed title. The kind given to SetSheetKind serves both the list and the save, and the
 * entries loaded at opening are handed to SaveNewTemplate on OK. The folder and kind must
 * therefore be set before the dialog opens.
 */
#include "layout/ui/template_save_dlg.h"

#include <algorithm>
#include <array>

#include "app/app_message_box.h"
#include "data/settings.h"
#include "layout/template_save.h"
#include "print_format_ids.h"
#include "sheet/template_kinds.h"

namespace kvr::layout_ui {

// Both records are held by reference, so they must outlive the dialog.
CTemplateSaveDlg::CTemplateSaveDlg(const SheetLayoutRec& layout, const PageSetupRec& page,
                                   int printerDpi)
    : fw::Dialog(IDD_TEMPLATE_SAVE), layout_(layout), page_(page), printerDpi_(printerDpi) {}

// The mapped kind is only tested; the unmapped pair is stored, because the list maps it again
// itself. On 1 the earlier kind and mode stay.
int CTemplateSaveDlg::SetSheetKind(int sheetKind, int prinaltoMode) {
    const int mapped = MapTemplateSheetKind(sheetKind, prinaltoMode);
    const auto kinds = TemplateSheetKinds();
    if (std::find(kinds.begin(), kinds.end(), mapped) == kinds.end()) return 1;
    sheetKind_ = sheetKind;
    prinaltoMode_ = prinaltoMode;
    return 0;
}

bool CTemplateSaveDlg::OnInitDialog() {
    list_.Attach(hwnd(), IDC_TS_LIST);
    title_.Attach(hwnd(), IDC_TS_TITLE);
    title_.SelectAllOnFocus();
    const fw::ReportList::Column columns[] = {{"タイトル", 150}, {"日付", 100}, {"時間", 100}};
    list_.SetColumns(columns);
    TemplateDefaults defaults;
    defaults.days = g_daysPerCycle;
    defaults.periods = g_periodsPerDay;
    LoadTemplateEntries(folder, MapTemplateSheetKind(sheetKind_, prinaltoMode_), defaults, {},
                        &listed_);
    for (const TemplateEntry& e : listed_) {
        const std::array<std::string, 3> cells = {e.page.title, e.date, e.time};
        list_.AddRow(cells);
    }
    if (list_.RowCount() > 0) list_.SelectRow(0);
    return true;
}

void CTemplateSaveDlg::OnOK() {
    const TemplateSaveOutcome out =
        SaveNewTemplate(folder, sheetKind_, prinaltoMode_, ItemText(IDC_TS_TITLE), layout_, page_,
                        printerDpi_, listed_);
    if (!out.message.empty()) app::AppMessageBox(out.message, MB_OK | MB_ICONEXCLAMATION);
    // A message can come with either outcome, so keepOpen alone decides whether the dialog stays,
    // with savedName_ left unchanged.
    if (out.keepOpen) return;
    savedName_ = out.baseName;
    EndDialog(IDOK);
}

}  // namespace kvr::layout_ui
