// 書式設定 of the curriculum charts: the sheet of the four format pages,
// run from the charts' format command.
#pragma once

#include <windows.h>

#include <string_view>

#include "calendar/curriculum_format_sheet.h"
#include "calendar/ui/curriculum_format_pages.h"
#include "framework/gdi.h"
#include "framework/tabbed_sheet.h"

namespace kvr::calendar_ui {

class CCurriculumFormatDlg final : public fw::TabbedSheet {
  public:
    // Keys go to the control that has the focus (Enter and Esc do not end
    // the sheet), but for the page turns of every sheet.
    explicit CCurriculumFormatDlg(CurriculumFormatSheet& sheet);

  protected:
    bool OnInitDialog() override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

  private:
    CPaperPage paper_;
    CMarginPage margins_;
    CTitlePage title_;
    CItemPage items_;
};

// The screen's pixels per inch, in which the formats keep their fonts.
int ChartScreenDpi();
// The format's whole print font on a printer of dpiX by dpiY pixels per
// inch, its height and width scaled from the screen's pixels.
fw::Font PrintFontOnPrinter(const CurriculumPrintFormatRec& format, int dpiX, int dpiY);
// Makes the format's paper and orientation the printer's; false (after
// "プリンタドライバが見つかりませんでした。") when there is no printer.
bool ApplyFormatPaper(const CurriculumPrintFormatRec& format, std::string_view caption);

// フォント of 用紙設定: the system's font choice over the printer's fonts
// opens on the format's print font; its choice becomes the print font and
// gives the boxes their ranges. False when nothing was chosen (after
// "プリンタドライバが見つかりませんでした。" when there is no printer).
bool ChooseFormatFont(HWND page, CurriculumFormatSheet& sheet);

// Runs the sheet over the chart's file (prinr1.dat for the results chart):
// OK writes it, Cancel puts the format back; either way the printer takes
// the paper shown at the close. False when there is no printer (after its
// message) or on Cancel.
bool RunCurriculumFormat(HWND owner, bool results);

}  // namespace kvr::calendar_ui
