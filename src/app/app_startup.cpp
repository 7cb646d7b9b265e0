#include "app/app_startup.h"

#include <memory>

#include "app/app_message_box.h"
#include "app/display_fonts.h"
#include "app/edition.h"
#include "app/file_progress_host.h"
#include "app/kvr_app.h"
#include "app/main_frame.h"
#include "app/program_settings.h"
#include "app/startup_data_set.h"
#include "app/win_host.h"
#include "app/wizard_dlg.h"
#include "app_rules/calendar_data.h"
#include "app_rules/environment_file.h"
#include "app_rules/program_settings_file.h"
#include "app_rules/startup_loader.h"
#include "base/host.h"
#include "calendar/year_lists.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "datasets/sheet_change_head.h"
#include "datasets/span_propagation.h"
#include "datasets/span_repair.h"
#include "datasets/span_select.h"
#include "framework/message_box.h"
#include "framework/message_pump.h"
#include "framework/program_pauses.h"
#include "framework/redraw.h"
#include "framework/write_through_move.h"
#include "sheet/layout_upgrade.h"

namespace kvr::app {

void ReadInstalledEdition() {
    std::string value;
    const bool junior = ReadIniKey("Edition", value) == 0 && value == "3";
    SetCurrentEdition(junior ? Edition::kJuniorHigh : Edition::kHighSchool);
    g_schoolKind = junior ? kJuniorHighEdition : kHighSchoolEdition;
}

int LoadStartupData() {
    HWND frame = g_mainFrame != nullptr ? g_mainFrame->hwnd() : nullptr;
    // The choice reads, writes and makes basic settings under their built-in
    // file name, which exists only once the names are set.
    SetDefaultNames();
    if (ChooseStartupDataSet(frame) != 1) {
        // No data set: nothing was loaded, nothing may be saved.
        if (g_mainFrame != nullptr && g_mainFrame->IsAlive()) g_mainFrame->DestroyWindow();
        return 0;
    }
    // Every print takes its font from this description.
    DescribePrintFont(frame);
    FileProgressHost host(frame, 1, g_schoolKind == kHighSchoolEdition ? 20 : 16);
    ScopedHost scoped(host);
    if (frame != nullptr) fw::RedrawWithChildren(frame, false, true);
    if (LoadStartupDataSet() == 1) return 1;
    // Nothing was loaded: nothing may be saved, and the program ends.
    if (g_mainFrame != nullptr && g_mainFrame->IsAlive()) g_mainFrame->DestroyWindow();
    return 0;
}

int RunKvrProgram(HINSTANCE instance) {
    CKvrv8App app;
    if (!app.AcquireSingleInstance(L"hPrevInstance")) {
        fw::RefusalSound();
        AppMessageBox("既に起動されています。", MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    // The data files' commits stand on the disk once each rename returns.
    SetFileMover(fw::MoveWithWriteThrough);
    ResolveSettingsFolder();
    InstallSheetChangeHeadWriter();
    ReadProgramSettings(ProgramSettingsPath());
    ReadInstalledEdition();
    // Without its environment the program has no data set to work on.
    if (ReadEnvironmentFile(SettingsPath("kvrdefs8.env")) != 1) return 0;
    g_displayFontName = g_envFontName;
    g_displayFontSize = g_envFontSize;

    CMainFrame frame(instance);
    if (!frame.Create()) return 0;
    const int loaded = LoadStartupData();
    // Without a chosen data set nothing is written into any folder.
    if (loaded == 1 && !g_baseDir.empty()) UpgradeLayoutFiles(g_baseDir, SettingsFolder());
    if (loaded != 1) {
        FreeDataModel();
        return 0;
    }
    {
        // The span list tells what it could not read.
        WinHost host;
        ScopedHost scoped(host);
        LoadCalendarData();
        RepairSpanFolders();
        // Edits of the whole year a run ended before carrying into the spans.
        CarryNotesLeftBehind();
        ReadYearLists(g_baseDir);
    }
    // The span bar was painted before there was a span list to show.
    if (g_mainFrame != nullptr) g_mainFrame->NavigationPane().SpanBar().Invalidate();
    g_spanTitleChanged = UpdateMainWindowTitle;
    UpdateMainWindowTitle();
    if (LoadChosenTimetable() != 1) {
        if (g_mainFrame != nullptr && g_mainFrame->IsAlive()) g_mainFrame->DestroyWindow();
        FreeYearLists();
        FreeDataModel();
        return 0;
    }
    ShowWizardAtStartup();
    const int code = app.Run();
    g_spanTitleChanged = nullptr;
    DeleteWizard();
    FreeYearLists();
    FreeDataModel();
    return code;
}

}  // namespace kvr::app
