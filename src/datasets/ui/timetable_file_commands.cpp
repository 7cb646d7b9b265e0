/*
 * Connects the menu commands to the modal file dialog and does the work that belongs before and
 * after it. A registered handler goes through the hosted runner to RunTimetableFileCommand, which
 * opens the dialog under a host that forwards messages but drops progress. The dialog's result
 * comes back the same way, and the load handlers use it to decide whether to redraw.
 */
#include "datasets/ui/timetable_file_commands.h"

#include "base/host.h"
#include "data/span_sync.h"
#include "datasets/sheet_change_head.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/ui/timetable_file_dlg.h"

namespace kvr::datasets {

namespace {

// The program's host for messages and questions; the file operations of the
// dialog are short and show no progress window over it.
class MessagesOnlyHost final : public Host {
  public:
    // Only a reference is kept, so the wrapped host must outlive this one.
    explicit MessagesOnlyHost(Host& messages) : messages_(messages) {}
    void ShowText(std::string_view text, std::string_view caption, MessageIcon icon) override {
        messages_.ShowText(text, caption, icon);
    }
    void ShowNumberedMessage(int number) override { messages_.ShowNumberedMessage(number); }
    bool AskYesNo(std::string_view text, std::string_view caption) override {
        return messages_.AskYesNo(text, caption);
    }
    bool AskYesNoWarning(std::string_view text, std::string_view caption) override {
        return messages_.AskYesNoWarning(text, caption);
    }
    void BeginProgress(std::string_view) override {}
    void StepProgress(int, int) override {}
    // With no progress window there is nothing to cancel from, so an operation that asks is told
    // to go on.
    bool IsCancelRequested() override { return false; }
    void EndProgress() override {}

  private:
    Host& messages_;
};

}  // namespace

INT_PTR RunTimetableFileDialog(HWND owner, int mode) {
    // CurrentHost() is taken before ScopedHost installs the wrapper; the other way round the
    // wrapper would forward to itself without end.
    MessagesOnlyHost host(CurrentHost());
    ScopedHost scoped(host);
    CTimetableFileDlg dialog(mode);
    return dialog.DoModal(owner);
}

INT_PTR RunTimetableFileCommand(HWND owner, int mode) {
    const bool asks = mode == kLoadTimetable || mode == kLoadSheetChanges;
    if (asks && !ConfirmUnsavedSheetChanges()) return IDCANCEL;
    // The set is saved from the work set: the open sheet's edits go into it
    // first.
    if (mode == kSaveSheetChanges && g_currentScreenType != -1)
        WriteWorkSheetChanges(g_currentScreenType);
    const INT_PTR result = RunTimetableFileDialog(owner, mode);
    // The scoped host has ended by now, so this message goes straight to the caller's host.
    if (result == IDOK && mode == kSaveSheetChanges) {
        CurrentHost().ShowText("ＳＰＵファイルに保存されました。", "Prinalto",
                               MessageIcon::kInformation);
    }
    return result;
}

void RegisterTimetableFileCommands(fw::CommandTarget& target, std::function<HWND()> owner,
                                   HostedRun hosted, std::function<void()> redrawSheets) {
    // The handlers run long after registration returns, so owner and hosted are captured by value.
    // The inner work refers to the local result, so hosted must finish it before returning; if it
    // never runs the work, IDCANCEL stands.
    auto run = [owner, hosted](int mode) {
        INT_PTR result = IDCANCEL;
        hosted([&] { result = RunTimetableFileCommand(owner(), mode); });
        return result;
    };
    target.OnCommandId(kLoadTimetableCommand, [run, redrawSheets] {
        // redrawSheets may be empty, as it is by default, and calling an empty std::function
        // throws.
        if (run(kLoadTimetable) == IDOK && redrawSheets) redrawSheets();
    });
    target.OnCommandId(kSaveTimetableCommand, [run] { run(kSaveTimetable); });
    target.OnCommandId(kDeleteTimetableCommand, [run] { run(kDeleteTimetable); });
    target.OnCommandId(kLoadSheetChangesCommand, [run, redrawSheets] {
        if (run(kLoadSheetChanges) == IDOK && redrawSheets) redrawSheets();
    });
    target.OnCommandId(kSaveSheetChangesCommand, [run] { run(kSaveSheetChanges); });
    target.OnCommandId(kDeleteSheetChangesCommand, [run] { run(kDeleteSheetChanges); });
}

}  // namespace kvr::datasets
