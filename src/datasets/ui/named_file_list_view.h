// The report list of the named-file dialogs: light yellow with blue text.
// The list tells its dialog of selected and clicked rows through the
// report list's own row callbacks.
#pragma once

#include <windows.h>

#include "framework/report_list.h"

namespace kvr::datasets {

class NamedFileListView : public fw::ReportList {
  public:
    // Takes over the dialog's list and gives it its colours.
    bool AttachColoured(HWND parent, int id);
};

}  // namespace kvr::datasets
