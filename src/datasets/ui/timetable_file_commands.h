// The menu commands that load, save and delete timetables and sheet-change
// sets through the timetable file manager.
#pragma once

#include <windows.h>

#include <functional>

#include "framework/command_target.h"

namespace kvr::datasets {

inline constexpr int kLoadTimetableCommand = 32796;
inline constexpr int kSaveTimetableCommand = 32797;
inline constexpr int kDeleteTimetableCommand = 32798;
inline constexpr int kLoadSheetChangesCommand = 32808;
inline constexpr int kSaveSheetChangesCommand = 32809;
inline constexpr int kDeleteSheetChangesCommand = 32810;

// Runs the manager in a mode over the owner: the dialog's result.
INT_PTR RunTimetableFileDialog(HWND owner, int mode);

// One command of the manager as the menus run it, with the current host in
// charge: a load first asks about unsaved sheet changes, a saved set of
// sheet changes is told. The dialog's result (IDCANCEL when it did not open).
INT_PTR RunTimetableFileCommand(HWND owner, int mode);

// Runs a command's work with the program's host in charge (its message
// boxes and questions).
using HostedRun = std::function<void(const std::function<void()>& work)>;

// Registers the six commands; owner gives the window the dialog opens over,
// redrawSheets is called after a timetable was loaded or a sheet-change set
// was made current.
void RegisterTimetableFileCommands(fw::CommandTarget& target, std::function<HWND()> owner,
                                   HostedRun hosted, std::function<void()> redrawSheets = {});

}  // namespace kvr::datasets
