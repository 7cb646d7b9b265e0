// A step run with one of its file operations failing, or with the process
// killed there: the kill is real, the step runs in a child process that ends
// on the spot. Reads are not counted: they change nothing a kill could cut.
#pragma once

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "data/native_path.h"

namespace kvr::test {

namespace failing_operation {
inline int g_failAt = 0;
inline int g_seen = 0;
inline bool g_kill = false;
inline constexpr int kKilledExit = 41;

inline bool Hook(FileOp op, std::string_view) {
    if (op == FileOp::kRead || op == FileOp::kOpenRead) return true;
    if (++g_seen != g_failAt) return true;
    if (g_kill) std::_Exit(kKilledExit);
    return false;
}
}  // namespace failing_operation

// The file operations the step makes, none failing.
inline int CountFileOperations(const std::function<void()>& step) {
    using namespace failing_operation;
    g_failAt = 0;
    g_seen = 0;
    SetFileOpHook(Hook);
    step();
    SetFileOpHook(nullptr);
    return g_seen;
}

// Runs the step with its n-th operation (from 1) failing, or killed there in
// a child process: false when a killed step was not killed there. Windows has
// no fork, so there only the failing runs are made (the kills run natively).
inline bool RunFailingAt(int n, bool kill, const std::function<void()>& step) {
    using namespace failing_operation;
    g_failAt = n;
    g_seen = 0;
    g_kill = kill;
    if (!kill) {
        SetFileOpHook(Hook);
        step();
        SetFileOpHook(nullptr);
        return true;
    }
#ifdef _WIN32
    return true;
#else
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        SetFileOpHook(Hook);
        step();
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == kKilledExit;
#endif
}

}  // namespace kvr::test
