// The creation console's dialogs: automatic creation and optimisation,
// which run inside their own modal loop by a message to the console, and
// the twin dialogs that choose what to initialise or confirm.
#pragma once

#include <windows.h>

#include "framework/dialog.h"

namespace kvr::ui {

class ConsoleHost;

// 1 from the moment a run starts in the automatic-creation dialog.
extern int g_autoCreateRunning;

class CAutoCreateDlg final : public fw::Dialog {
  public:
    CAutoCreateDlg(HWND console, ConsoleHost& host, int week);
    int Week() const { return week_; }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void Run();
    HWND console_;
    ConsoleHost& host_;
    int week_;
};

class COptimiseDlg final : public fw::Dialog {
  public:
    COptimiseDlg(HWND console, ConsoleHost& host);

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    HWND console_;
    ConsoleHost& host_;
    bool running_ = false;
};

// Dialogs 189 (initialise) and 187 (confirm): a week and a choice.
class CPiecesWeekDlg final : public fw::Dialog {
  public:
    CPiecesWeekDlg(int templateId, int week);
    int Week() const { return week_; }
    // The choice button pressed (1, 2 or 3), 0 for 取消.
    int Choice() const { return choice_; }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    int week_;
    int choice_ = 0;
};

}  // namespace kvr::ui
