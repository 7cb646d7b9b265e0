// "書式": the paper, margins, character grid, print font and title of a
// sheet's print template, and what the sheet shows. It edits the caller's
// records in place; the caller keeps them only on IDOK.
#pragma once

#include <windows.h>

#include <string>

#include "base/screen_types.h"
#include "base/sheet_layout_rec.h"
#include "framework/combo_box.h"
#include "framework/dialog.h"
#include "layout/content_fit.h"
#include "layout/page_grid.h"
#include "layout/template_list.h"
#include "sheet/sheet_draw_context.h"

namespace kvr::layout_ui {

class CPrintFormatDlg : public fw::Dialog {
  public:
    CPrintFormatDlg(SheetLayoutRec& layout, PageSetupRec& page);

    // Set before DoModal.
    int sheetKind = SCREEN_ALL_CLASSES_TIMETABLE;
    int week = 0;  // 0 first week, 1 second, 2 all days
    int weekMode = 0;
    std::string templateFileName;   // "KVRPRN1-000.DAT", written by OK
    std::string folder;             // the data set's folder
    PrinterMargins printerMinimum;  // the printer's smallest margins

    // The base name 新規保存 wrote, empty when none.
    const std::string& NewTemplateName() const { return newTemplateName_; }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void RefreshFields();
    void ShowFont();
    void ShowLabels();
    void Spin(int spinId, bool up);
    void Clamp(int which);
    void OnPrintFont();
    void NewSave();
    // ﾌｧｲﾘﾝｸﾞ: the sheet as it would print, written as CSV or text.
    void OnFiling();
    // ｸﾘｯﾌﾟﾎﾞｰﾄﾞ: the first page as a bitmap on the clipboard.
    void OnClipboard();
    void SelectEntities(bool all);
    // The template's font back in screen units, as the caller keeps it.
    void FontToScreen();

    SheetLayoutRec& layout_;
    PageSetupRec& page_;
    fw::ComboBox paper_;
    PrintGridMetrics metrics_;
    // The dialog fits the page as a window draws the sheet.
    SheetDrawContext drawn_;
    GridRange range_;
    TablesFit fit_;
    int openingDpiY_ = 0;  // the printer's resolution when the dialog opened
    int openingDpiX_ = 0;
    bool fontInPrinterUnits_ = false;
    int savedCharWidth_ = 0;
    int savedLineHeight_ = 0;
    std::string newTemplateName_;
};

}  // namespace kvr::layout_ui
