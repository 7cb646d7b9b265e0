// The two dialogs of a new data set: 新規データ (title, folder, week system,
// and in the junior-high edition the standard data and automatic pieces)
// and 中学校ｸﾗｽ情報 (the class counts the standard data starts with).
#pragma once

#include <windows.h>

#include <string>

#include "controls/help_text_box.h"
#include "framework/buttons.h"
#include "framework/dialog.h"
#include "framework/edit_box.h"

namespace kvr::datasets {

class CNewDataSetDlg : public fw::Dialog {
  public:
    CNewDataSetDlg();

    std::string m_targetFolder;  // the folder the data-set choice shows
    int m_result = 0;            // 4 or 5 once accepted
    int m_autoPieces = 1;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    void EnableAutoPieces();

    CHelpTextBox help_;
    fw::EditBox title_;
    fw::EditBox folderName_;
    fw::CheckBox autoPieces_;
};

class CNewDataClassesDlg : public fw::Dialog {
  public:
    CNewDataClassesDlg();

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // There is no way out but 実行: the data set needs its classes.
    void OnCancel() override {}

  private:
    CHelpTextBox help_;
    fw::CheckBox digits_;
    fw::CheckBox letters_;
};

// The hook of the data-set choice's 新規: runs 新規データ over the owner for
// the shown folder.
bool RunNewDataSet(HWND owner, const std::string& folder, int* result, int* autoPieces);

// What start-up does for a data set just made: the class counts for the
// standard data, then the files every new data set begins with. false when
// the data set could not be begun (start-up ends).
bool FinishNewDataSet(HWND owner, int result, int autoPieces);

}  // namespace kvr::datasets
