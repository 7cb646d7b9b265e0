// The creation console's dialogs: automatic creation and optimisation,
// which run inside their own modal loop by a call back to the console, and
// the twin dialogs that choose what to initialise or confirm.
#pragma once

#include <windows.h>

#include <functional>

#include "framework/dialog.h"

namespace kvr::ui {

class ConsoleHost;

// 1 from the moment a run starts in the automatic-creation dialog.
extern int g_autoCreateRunning;

class CAutoCreateDlg final : public fw::Dialog {
  public:
    // run: the console's automatic creation; showWeek: the console shows
    // the week chosen (0 first, 1 second).
    CAutoCreateDlg(ConsoleHost& host, int week, std::function<void()> run,
                   std::function<void(int week)> showWeek);
    int Week() const { return week_; }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void Run();
    ConsoleHost& host_;
    int week_;
    std::function<void()> run_;
    std::function<void(int week)> showWeek_;
};

class COptimiseDlg final : public fw::Dialog {
  public:
    // run: the console's optimisation.
    COptimiseDlg(ConsoleHost& host, std::function<void()> run);

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    ConsoleHost& host_;
    std::function<void()> run_;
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
