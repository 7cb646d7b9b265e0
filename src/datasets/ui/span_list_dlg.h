// The span list dialog: the spans of the year in a list, a toolbar to add,
// delete and change them and to give one a timetable, and the run that
// makes the chosen span current.
#pragma once

#include <windows.h>

#include "framework/dialog.h"
#include "framework/dialog_tool_bar.h"
#include "framework/report_list.h"

namespace kvr::datasets {

class CSpanListDlg : public fw::Dialog {
  public:
    CSpanListDlg();
    // Whether shared entry is on (no span may be added then).
    bool m_sharedEntry = false;

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void OnDestroy() override;

  private:
    void Fill();
    void Add();
    void Change();
    void Timetable();
    void Run();

    fw::DialogToolBar toolBar_;
    fw::ReportList list_;
    int selected_ = 0;
};

// The whole year's cycle through the edit dialog, and a span's dates and
// cycle through the entry dialog: 1 changed, 0 not. The span bar uses them
// too.
int ChangeWholeYearCycle(HWND parent);
int ChangeSpan(int n, HWND parent, bool fromList = false);

// The list dialog over the frame, with the program's messages; then the
// caption names the current span.
void RunSpanList(HWND frame, bool sharedEntry);

}  // namespace kvr::datasets
