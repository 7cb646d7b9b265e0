// How the portable core talks to whoever runs it: message boxes and Yes/No
// questions, and the progress and cancel of long runs. The Windows program
// answers with real dialogs; tests answer from a queue; a command-line tool
// or a benchmark runs with the silent default.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

enum class MessageIcon { kInformation, kWarning, kError, kQuestion };

class Host {
  public:
    virtual ~Host() = default;

    // A task-modal message box with this text and caption.
    virtual void ShowText(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
    // A string-table text by its message number, captioned with the edition's name.
    virtual void ShowNumberedMessage(int number) = 0;
    // A task-modal Yes/No question; true only for Yes.
    virtual bool AskYesNo(std::string_view text, std::string_view caption) = 0;
    // The same question with the exclamation icon, for one whose Yes
    // destroys data; a host without icons asks it plainly.
    virtual bool AskYesNoWarning(std::string_view text, std::string_view caption) {
        return AskYesNo(text, caption);
    }

    // Long runs: a progress window with a text, steps, a cancel request.
    virtual void BeginProgress(std::string_view text) = 0;
    virtual void StepProgress(int done, int total) = 0;
    virtual bool IsCancelRequested() = 0;
    virtual void EndProgress() = 0;
    // Forgets a cancel request: a run clears one left over from before it
    // started, and one the user declined to act on.
    virtual void ClearCancelRequest() {}
};

// Shows nothing, answers No and never cancels: only Yes proceeds, so a run
// without a user never takes a destructive branch.
class SilentHost final : public Host {
  public:
    void ShowText(std::string_view, std::string_view, MessageIcon) override {}
    void ShowNumberedMessage(int) override {}
    bool AskYesNo(std::string_view, std::string_view) override { return false; }
    void BeginProgress(std::string_view) override {}
    void StepProgress(int, int) override {}
    bool IsCancelRequested() override { return false; }
    void EndProgress() override {}
};

// Keeps every message and question shown, answers questions from a queue (No
// once it is empty) and reports cancel after a set number of polls.
class RecordingHost final : public Host {
  public:
    struct Shown {
        enum class Kind { kText, kNumbered, kQuestion } kind;
        std::string text;
        std::string caption;
        MessageIcon icon;
        int number;
    };

    void ShowText(std::string_view text, std::string_view caption, MessageIcon icon) override;
    void ShowNumberedMessage(int number) override;
    bool AskYesNo(std::string_view text, std::string_view caption) override;
    // Kept as a question with the warning icon.
    bool AskYesNoWarning(std::string_view text, std::string_view caption) override;
    void BeginProgress(std::string_view text) override;
    void StepProgress(int done, int total) override;
    bool IsCancelRequested() override;
    void EndProgress() override;
    void ClearCancelRequest() override;

    std::vector<Shown> shown;
    std::deque<bool> answers;
    std::vector<std::string> progressTexts;
    int progressSteps = 0;
    int openProgress = 0;
    // Polls of IsCancelRequested before it answers true; negative never.
    int cancelAfterPolls = -1;
    int cancelClears = 0;
};

// The host in charge: the silent one until SetHost names another. Returns
// the previous host.
Host& CurrentHost();
Host* SetHost(Host* host);

// Installs a host for the life of a scope (a test, a dialog's run).
class ScopedHost {
  public:
    explicit ScopedHost(Host& host) : previous_(SetHost(&host)) {}
    ~ScopedHost() { SetHost(previous_); }
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

  private:
    Host* previous_;
};

}  // namespace kvr
