#include "app/startup_data_set.h"

#include <string>

#include "app/data_set_dialogs.h"
#include "app/splash_wnd.h"
#include "app/win_host.h"
#include "app_rules/environment_file.h"
#include "data/basic_settings.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/settings.h"
#include "datasets/data_set_choice.h"

namespace kvr::app {

int ChooseStartupDataSet(HWND frame) {
    // The folder browser may change the working folder; the settings files
    // are found through it afterwards.
    wchar_t workingFolder[MAX_PATH] = {};
    const DWORD kept = GetCurrentDirectoryW(MAX_PATH, workingFolder);
    int result = 0, autoPieces = 0;
    INT_PTR answer = IDCANCEL;
    const DataSetDialogSlots& dialogs = DataSetDialogs();
    // The splash has stood its time while the frame was made: left to its
    // timer it would stand over the screens' area beside the choice, stale
    // since the frame slept, as an empty grey box.
    CSplashWnd::HideSplashScreen();
    {
        WinHost host;
        ScopedHost scoped(host);
        if (dialogs.choose) answer = dialogs.choose(frame, &result, &autoPieces);
    }
    if (kept > 0 && kept < MAX_PATH) SetCurrentDirectoryW(workingFolder);
    // A new data set has no basic settings yet: the title typed for it must
    // outlast the defaults read in their place.
    const std::string title = g_dataSetTitle;
    ReadBasicSettingsFile(g_baseDir, g_basicSettingsName);
    if (answer != IDOK) return 0;
    if (result == kDataSetNewEmpty || result == kDataSetNewStandard) {
        g_dataSetTitle = title;
        WinHost host;
        ScopedHost scoped(host);
        if (!dialogs.finishNew || !dialogs.finishNew(frame, result, autoPieces)) return 0;
    }
    WriteEnvironmentFile("kvrdefs8");
    return 1;
}

int LoadChosenTimetable() {
    WinHost host;
    ScopedHost scoped(host);
    return LoadStartupTimetable();
}

}  // namespace kvr::app
