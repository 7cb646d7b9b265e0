// The data-set dialogs the shell runs at start-up and from its menus. They
// are screens, which stand above the shell: the program fills these in before
// the application is made, so the shell links none of them.
#pragma once

#include <windows.h>

#include <functional>

#include "framework/command_target.h"

namespace kvr::app {

struct DataSetDialogSlots {
    // The choice at start-up over the frame: the dialog's result, the choice
    // in result and whether pieces are made automatically in autoPieces.
    std::function<INT_PTR(HWND frame, int* result, int* autoPieces)> choose;
    // Begins the new data set chosen: false ends the start-up.
    std::function<bool(HWND frame, int result, int autoPieces)> finishNew;
    // Adds the timetable file commands; owner gives the window the manager
    // opens over, hosted runs a command's work with the program's host,
    // redrawScreens repaints the open screens after a load.
    std::function<void(fw::CommandTarget& target, std::function<HWND()> owner,
                       std::function<void(const std::function<void()>& work)> hosted,
                       std::function<void()> redrawScreens)>
        registerCommands;
    // The timetable file manager's save (the menu's 時間割保存) over a window
    // (the frame, the wizard), with the program's host in charge.
    std::function<void(HWND owner)> saveTimetable;
    // The span list over the frame (no screen is open); sharedEntry: shared
    // entry is on.
    std::function<void(HWND frame, bool sharedEntry)> spans;
    // Changes span n (0 the whole year's cycle) through its dialog: 1 changed.
    std::function<int(int n, HWND parent)> changeSpan;
    // 読込/書込 over the pane; screensOpen tells whether a screen is open.
    std::function<void(HWND owner, std::function<bool()> screensOpen)> importExport;
};
DataSetDialogSlots& DataSetDialogs();

}  // namespace kvr::app
