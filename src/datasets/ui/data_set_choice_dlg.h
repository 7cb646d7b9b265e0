// The data-set choice at start-up: the folder of a data set, its saved
// timetables (the marked one is loaded once start-up is over), its title,
// and the ways to a new data set and to the school information.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "datasets/ui/named_file_list_view.h"
#include "framework/dialog.h"
#include "framework/edit_box.h"

namespace kvr::datasets {

// Hooks the program fills: a new data set in the folder given (the result
// code and whether pieces are made automatically; false when cancelled),
// the school-information dialog for an existing data set, and the same
// dialog for a data set just made (true once its settings are stored; false
// ends the start-up).
struct DataSetChoiceHooks {
    std::function<bool(HWND owner, const std::string& folder, int* result, int* autoPieces)>
        newDataSet;
    std::function<void(HWND owner)> schoolInfo;
    std::function<bool(HWND owner)> newSchoolInfo;
};
DataSetChoiceHooks& DataSetHooks();

class CDataSetChoiceDlg : public fw::Dialog {
  public:
    CDataSetChoiceDlg();

    int m_selectedRow = -1;
    int m_dataExists = 0;
    int m_result = 0;
    int m_autoPieces = 0;

    // The shown folder ("" before the dialog opened).
    std::string ShownFolder() const { return folderLabel_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    bool OnCommand(int id, int code, HWND control) override;
    bool OnSetCursor(HWND window, UINT hitTest, UINT mouseMessage) override;

  private:
    void FillTimetableList();
    void ShowFolder(const std::string& folder);
    void ReadTitle();
    void OnRun();
    void OnQuit();
    void OnChangeTitle();
    void OnNew();
    void OnChooseFolder();
    void OnSchoolInfo();
    void MoveMark(int row);

    NamedFileListView list_;
    std::string folderLabel_;
};

class CDataSetTitleDlg : public fw::Dialog {
  public:
    explicit CDataSetTitleDlg(std::string title);
    std::string m_title;

  protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    bool OnCommand(int id, int code, HWND control) override;

  private:
    fw::EditBox edit_;
};

// Runs the choice over the owner: IDOK with the folders, the timetable name
// and the result set, or IDCANCEL.
INT_PTR RunDataSetChoice(HWND owner, int* result, int* autoPieces);

}  // namespace kvr::datasets
