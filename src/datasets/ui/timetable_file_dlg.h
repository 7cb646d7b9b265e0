// The timetable file manager: lists the named files of one kind and deletes,
// saves or loads the one named in its edit, or assigns a timetable to a
// span. The caller sets the mode before the modal run.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "datasets/named_file_list.h"
#include "datasets/ui/named_file_list_view.h"
#include "framework/dialog.h"
#include "framework/edit_box.h"

namespace kvr::datasets {

// The span's timetable name as it was when a choice dialog opened, the one
// chosen in modes 9 and 10.
extern std::string g_spanTimetableBackup;
extern std::string g_chosenTimetableName;

class CTimetableFileDlg : public fw::Dialog {
  public:
    explicit CTimetableFileDlg(int mode = 0);

    int m_mode;
    int m_compareOnly = 0;
    int m_selectedRow = -1;
    std::string m_fileName;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;

  private:
    void FillFileList();
    void OnListItemChanged(int row);
    void OnListClick(int row);
    void SetMark(int row, bool on);
    bool IsChoiceMode() const { return m_mode == 9 || m_mode == 10; }
    bool IsSheetMode() const { return m_mode >= 3 && m_mode <= 5; }

    NamedFileListView list_;
    fw::EditBox name_;
    std::vector<NamedFileRow> rows_;
};

}  // namespace kvr::datasets
