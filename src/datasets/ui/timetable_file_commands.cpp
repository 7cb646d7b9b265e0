#include "datasets/ui/timetable_file_commands.h"

#include "datasets/timetable_file_ops.h"
#include "datasets/ui/timetable_file_dlg.h"

namespace kvr::datasets {

INT_PTR RunTimetableFileDialog(HWND owner, int mode) {
    CTimetableFileDlg dialog(mode);
    return dialog.DoModal(owner);
}

void RegisterTimetableFileCommands(fw::CommandTarget& target, std::function<HWND()> owner,
                                   std::function<void()> redrawSheets) {
    target.OnCommandId(kLoadTimetableCommand, [owner] {
        if (!ConfirmUnsavedSheetChanges()) return;
        RunTimetableFileDialog(owner(), kLoadTimetable);
    });
    target.OnCommandId(kSaveTimetableCommand,
                       [owner] { RunTimetableFileDialog(owner(), kSaveTimetable); });
    target.OnCommandId(kDeleteTimetableCommand,
                       [owner] { RunTimetableFileDialog(owner(), kDeleteTimetable); });
    target.OnCommandId(kLoadSheetChangesCommand, [owner, redrawSheets] {
        if (!ConfirmUnsavedSheetChanges()) return;
        if (RunTimetableFileDialog(owner(), kLoadSheetChanges) == IDOK && redrawSheets)
            redrawSheets();
    });
    target.OnCommandId(kSaveSheetChangesCommand,
                       [owner] { RunTimetableFileDialog(owner(), kSaveSheetChanges); });
    target.OnCommandId(kDeleteSheetChangesCommand,
                       [owner] { RunTimetableFileDialog(owner(), kDeleteSheetChanges); });
}

}  // namespace kvr::datasets
