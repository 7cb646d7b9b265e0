// Acting on windows while this thread sits in a modal loop (our dialogs,
// message boxes): a thread timer runs the steps from inside that loop.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "ui_driver.h"

namespace kvr::uitest {

// Runs each step on a timer tick until it returns true, then the next step.
// A step that is not done within timeoutMs of the step before it fails the
// test, naming the step and what it waited for and the windows this thread
// still showed, and cancels its dialogs so that the modal loop under test
// returns; the script is then not finished. The same holds for a dialog that
// came up after the last step and stays that long: nothing is left to end
// it. The limit is far above what a loaded machine needs (a box after a
// print the queue refuses has taken over half a minute there): a passing
// script never waits for it. One script at a time; while none runs, a
// dialog left shown that long fails its test in the same way.
class ModalScript {
  public:
    // A step, with what it waits for told in a failure.
    class Step {
      public:
        Step() = default;
        template <typename Run,
                  typename = std::enable_if_t<std::is_invocable_r_v<bool, Run&> &&
                                              !std::is_same_v<std::decay_t<Run>, Step>>>
        Step(Run run) : run_(std::move(run)) {}
        template <typename Run>
        Step(std::string awaited, Run run) : run_(std::move(run)), awaited_(std::move(awaited)) {}
        bool operator()() const { return run_(); }
        const std::string& Awaited() const { return awaited_; }

      private:
        std::function<bool()> run_;
        std::string awaited_;
    };

    explicit ModalScript(std::vector<Step> steps, int timeoutMs = kDefaultTimeoutMs);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    bool Finished() const { return next_ >= steps_.size(); }
    // Whether the script ran out of time (the test has failed for it).
    bool GaveUp() const { return gaveUp_; }
    // Pumps this thread's messages until every step is done or the script
    // gives up; whether it finished.
    bool WaitUntilFinished();

  private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void GiveUp(const std::string& why);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    ULONGLONG limit_;
    ULONGLONG deadline_;
    // The dialogs shown as the last step was done, and since when each
    // that came up after it has been shown.
    std::vector<HWND> shownAtEnd_;
    std::map<HWND, ULONGLONG> newSince_;
    UINT_PTR timer_ = 0;
    bool running_ = false;
    bool gaveUp_ = false;
};

// What a message box showed, read before it was dismissed.
struct SeenBox {
    bool found = false;
    std::string caption;
    std::string text;
    HICON icon = nullptr;
};

// The icon a message box shows, or null.
HICON BoxIcon(HWND box);

// A step that waits for a message box (dialog) with this caption, records its
// text and presses the button with this id.
ModalScript::Step AnswerBox(std::string caption, int button, SeenBox* seen);
// The same for the first message box of this thread, whatever its caption.
ModalScript::Step AnswerAnyBox(int button, SeenBox* seen);
// The shown window of this thread that matches; null when none.
HWND FindShownThreadWindow(const std::function<bool(HWND)>& matches);
// The shown window of this thread with the caption and a control of the id
// (a question and the dialog behind it may share their caption); null when none.
HWND FindBoxWith(const std::string& caption, int item);
// The shown window of this thread with a static text saying text; null when none.
HWND FindBoxSaying(const std::string& text);
// A step that waits for the box saying text and presses the button with this id.
ModalScript::Step PressInBoxSaying(std::string text, int id);
// A step that presses a button of the dialog captioned caption.
ModalScript::Step PressInDialog(std::string caption, int button);
// A step that types path into the name box of the system's file dialog and
// presses its OK.
ModalScript::Step SaveAs(std::string path);
// Sends the command to the window and answers the message box with this
// caption that it raises with button; what the box showed.
SeenBox AnswerCommand(HWND window, int command, const std::string& caption, int button);

// Posts a key press to a window without pumping, for the loop that runs.
void PostKey(HWND window, UINT virtualKey);
// The same press with the key down in the keyboard state while its messages
// are handled, as a real key is; ReleaseHeldKey lets it up again.
void PostHeldKey(HWND window, UINT virtualKey);
void ReleaseHeldKey(UINT virtualKey);
// The texts of a dialog's static children, in z-order.
std::vector<std::string> StaticTexts(HWND dialog);
// A pixel of a window's client area as the window holds it.
COLORREF ClientPixel(HWND window, int x, int y);

}  // namespace kvr::uitest
