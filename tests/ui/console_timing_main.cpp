// kvr-console-timing FOLDER...: for each data set, automatic creation and
// optimisation run from the creation console (map, statistics and queue
// included) against the creation runner's core on the same data, seed 1,
// the dialog's defaults; prints the fastest of a few runs in milliseconds,
// the console's repaints per second and its ratio to the runner. A
// measurement for a person to read, run under Wine.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/child_frame.h"
#include "app/kvr_app.h"
#include "app/main_frame.h"
#include "app/screen_views.h"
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

// Each figure is the fastest of this many runs: the machine is shared and
// a slower run says more about the neighbours than about the program.
constexpr int kRuns = 5;

double Least(double a, double b) {
    return a < b ? a : b;
}

void Measure(const std::string& folder) {
    using namespace kvr;
    // The runner's core first, in a model of its own.
    tools::AutoCreateSettings settings;
    const std::string out = folder + "\\timing-out\\AUTO.KVR";
    double runnerCreate = 1e30, runnerBoth = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        tools::AutoCreateOutcome created, optimised;
        settings.optimise = false;
        tools::RunAutoCreateToFile(folder, settings, out, &created, &Now);
        FreeDataModel();
        settings.optimise = true;
        tools::RunAutoCreateToFile(folder, settings, out, &optimised, &Now);
        FreeDataModel();
        runnerCreate = Least(runnerCreate, created.milliseconds);
        runnerBoth = Least(runnerBoth, optimised.milliseconds);
    }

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
    app::RegisterScreenViews({SCREEN_TIMETABLE_CREATION});
    application->Opener().OpenByCommand(32788);
    auto* view = dynamic_cast<ui::CreationConsoleView*>(application->Opener().LastFrame()->View());
    fw::PumpWaitingMessages();
    double consoleCreate = 1e30, consoleOptimise = 1e30;
    int repaints = 0;
    double repaintRate = 0;
    for (int run = 0; run < kRuns; ++run) {
        ResetTimetableBuild();
        RescoreBoard();
        SeedCreationRandom(1);
        fw::PumpWaitingMessages();
        const int repaintsBefore = view->Repaints();
        const double started = Now();
        view->RunAutoCreateSequence();
        const double afterCreate = Now();
        const int createRepaints = view->Repaints() - repaintsBefore;
        view->RunOptimiseSequence();
        const double afterOptimise = Now();
        if (afterCreate - started < consoleCreate) {
            consoleCreate = afterCreate - started;
            repaints = createRepaints;
            repaintRate = repaints * 1000.0 / consoleCreate;
        }
        consoleOptimise = Least(consoleOptimise, afterOptimise - afterCreate);
    }
    const double runnerOptimise = runnerBoth - runnerCreate;
    std::printf("%s (fastest of %d)\n", folder.c_str(), kRuns);
    std::printf("  runner:  create %.1f ms, create+optimise %.1f ms (optimise %.1f ms)\n",
                runnerCreate, runnerBoth, runnerOptimise);
    std::printf("  console: create %.1f ms (%d repaints, %.0f/s), optimise %.1f ms\n",
                consoleCreate, repaints, repaintRate, consoleOptimise);
    std::printf("  console/runner: create %.2f, optimise %.2f\n", consoleCreate / runnerCreate,
                runnerOptimise > 0 ? consoleOptimise / runnerOptimise : 0.0);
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
