// kvr-console-timing FOLDER...: for each data set, automatic creation and
// optimisation run from the creation console (map, statistics and queue
// included) against the creation runner's core on the same data, seed 1,
// the dialog's defaults; prints milliseconds and the console's repaints
// per second. A measurement for a person to read, run under Wine.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/child_frame.h"
#include "app/kvr_app.h"
#include "app/main_frame.h"
#include "app/splash_wnd.h"
#include "app_rules/startup_loader.h"
#include "autocreate_run.h"
#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/creation_runs.h"
#include "construction/engine_random.h"
#include "construction/rescore.h"
#include "construction/ui/creation_console_view.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "framework/message_pump.h"
#include "framework/sjis_text.h"

namespace {

double Now() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

void Measure(const std::string& folder) {
    using namespace kvr;
    // The runner's core first, in a model of its own.
    tools::AutoCreateSettings settings;
    tools::AutoCreateOutcome created, optimised;
    const std::string out = folder + "\\timing-out\\AUTO.KVR";
    for (int warm = 0; warm < 2; ++warm) {
        tools::RunAutoCreateToFile(folder, settings, out, &created, &Now);
        FreeDataModel();
    }
    settings.optimise = true;
    tools::RunAutoCreateToFile(folder, settings, out, &optimised, &Now);
    FreeDataModel();

    app::CSplashWnd::EnableSplash(false);
    auto application = std::make_unique<app::CKvrv8App>();
    auto frame = std::make_unique<app::CMainFrame>(GetModuleHandleW(nullptr));
    if (!frame->Create()) return;
    g_baseDir = g_spanDir = g_dataSetDir = folder;
    g_envUpdate = 1;
    if (LoadStartupDataSet() != 1) {
        std::printf("%s: not loaded\n", folder.c_str());
        return;
    }
    ui::RegisterCreationConsole();
    application->Opener().OpenByCommand(32788);
    auto* view = dynamic_cast<ui::CKvw3c0v*>(application->Opener().LastFrame()->View());
    fw::PumpWaitingMessages();
    const double started = Now();
    ResetTimetableBuild();
    RescoreBoard();
    SeedCreationRandom(1);
    view->RunAutoCreateSequence();
    const double afterCreate = Now();
    if (std::getenv("KVR_TIMING_AGAIN") != nullptr) {
        ResetTimetableBuild();
        RescoreBoard();
        SeedCreationRandom(1);
        const double again = Now();
        SetCellRepaint(nullptr);
        RunAutoCreateCommand(0);
        std::printf("  core inside the frame: %.1f ms\n", Now() - again);
    }
    const int repaintsCreate = view->Repaints();
    view->RunOptimiseSequence();
    const double afterOptimise = Now();
    std::printf("%s\n", folder.c_str());
    std::printf("  runner: create %.1f ms, create+optimise %.1f ms\n", created.milliseconds,
                optimised.milliseconds);
    std::printf("  console: create %.1f ms (%d repaints, %.0f/s), optimise %.1f ms\n",
                afterCreate - started, repaintsCreate,
                repaintsCreate * 1000.0 / (afterCreate - started), afterOptimise - afterCreate);
    g_timetableModified = 0;
    g_startupDone = 0;
    SendMessageW(frame->hwnd(), WM_CLOSE, 0, 0);
    if (frame->IsAlive()) frame->DestroyWindow();
    frame.reset();
    application.reset();
    FreeDataModel();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) Measure(kvr::fw::ToSjis(argv[i]));
    return 0;
}
