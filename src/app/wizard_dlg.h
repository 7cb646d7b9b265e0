// The wizard: a modeless guide through the order of work, one step per
// screen, each step opening its screen through the main frame.
#pragma once

#include <windows.h>

#include "framework/buttons.h"
#include "framework/dialog.h"

namespace kvr::app {

// 1 while the wizard is in use: the navigation pane ignores choices.
extern int g_wizardShown;

class CWizardDlg : public fw::Dialog {
  public:
    CWizardDlg();

    int Step() const { return step_; }
    bool IsStartPage() const { return startPage_; }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnPaint() override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnOK() override {}
    void OnCancel() override;

  private:
    void ShowStep();
    void OnBack();
    void OnNext();
    void OnAlwaysStart();
    void RunSaveDialog();
    RECT GuideArea() const;
    int GuideHeight() const;

    fw::CheckBox always_;
    int step_ = 0;
    bool startPage_ = false;
    int scroll_ = 0;
    int scrollMax_ = 0;
};

// The one wizard window, or nullptr.
CWizardDlg* WizardWindow();
// A new wizard (the previous one deleted), shown at its start page.
void OpenWizard();
// Deletes the wizard window, if any.
void DeleteWizard();
// At start-up: the wizard when the environment asks for it.
void ShowWizardAtStartup();

}  // namespace kvr::app
