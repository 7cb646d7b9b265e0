// The report list of the named-file dialogs: light yellow with blue text,
// telling its dialog when a row is selected or clicked.
#pragma once

#include <windows.h>

#include <functional>

#include "framework/report_list.h"

namespace kvr::datasets {

class NamedFileListView : public fw::ReportList {
  public:
    std::function<void(int row)> onRowSelected;
    std::function<void(int row)> onRowClicked;

    // Takes over the dialog's list and gives it its colours.
    bool AttachColoured(HWND parent, int id);

  protected:
    bool OnReflectedNotify(const NMHDR& header, LRESULT& result) override;
};

}  // namespace kvr::datasets
