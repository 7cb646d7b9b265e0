// "テンプレート保存": the format being edited saved as a new user template
// of the sheet's group under a title, with the group's templates listed.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "base/screen_types.h"
#include "base/sheet_layout_rec.h"
#include "framework/dialog.h"
#include "framework/edit_box.h"
#include "framework/report_list.h"
#include "layout/template_list.h"

namespace kvr::layout_ui {

class CTemplateSaveDlg : public fw::Dialog {
  public:
    // The records as the format dialog holds them: the font in printer
    // units of printerDpi.
    CTemplateSaveDlg(const SheetLayoutRec& layout, const PageSetupRec& page, int printerDpi);

    std::string folder;  // the data set's folder

    // 0, or 1 when the kind (mapped for the Prinalto mode) has no templates.
    int SetSheetKind(int sheetKind, int prinaltoMode);
    // "KVRPRN2-003" once written, else empty.
    const std::string& SavedFileName() const { return savedName_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    const SheetLayoutRec& layout_;
    const PageSetupRec& page_;
    int printerDpi_;
    int sheetKind_ = SCREEN_ALL_CLASSES_TIMETABLE;
    int prinaltoMode_ = 0;
    std::vector<TemplateEntry> listed_;
    fw::ReportList list_;
    fw::EditBox title_;
    std::string savedName_;
};

}  // namespace kvr::layout_ui
