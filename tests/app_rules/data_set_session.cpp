/*
 * Prepares a folder with a sample data set, loads it the way the program starts, and saves it the
 * way the program exits. Control goes through the program's globals: StartProgram points them at a
 * folder and loads the model, and SaveEverything then marks and saves whatever model is loaded, so
 * it has to come second. RunKilledAtFirstMessage runs such a step in a forked child, whose file
 * changes outlive it while its memory changes never reach the caller.
 */
#include "data_set_session.h"

#include <cstdio>
#include <filesystem>

#ifdef _WIN32
#include <process.h>
#define KVR_PROCESS_ID _getpid
#else
#include <sys/wait.h>
#include <unistd.h>
#define KVR_PROCESS_ID getpid
#endif

#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "base/host.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "model_fixture.h"

namespace kvr::test {

namespace fs = std::filesystem;

#ifndef _WIN32
namespace {

// Differs from the 0 of a step that ran to its end, so the exit status alone tells the two apart.
constexpr int kEndedAtMessage = 43;

// Ends the process at the first message, before the user could read it.
class EndingHost final : public Host {
  public:
    void ShowText(std::string_view, std::string_view, MessageIcon) override {
        // _exit runs no destructors or exit handlers and flushes no stdio buffers, so unflushed
        // output is lost as in a kill.
        _exit(kEndedAtMessage);
    }
    void ShowNumberedMessage(int) override { _exit(kEndedAtMessage); }
    // A question does not end the process: it is answered yes and the step goes on to its first
    // message.
    bool AskYesNo(std::string_view, std::string_view) override { return true; }
    void BeginProgress(std::string_view) override {}
    void StepProgress(int, int) override {}
    bool IsCancelRequested() override { return false; }
    void EndProgress() override {}
};

}  // namespace
#endif

bool CanRunKilled() {
#ifdef _WIN32
    return false;
#else
    return true;
#endif
}

bool RunKilledAtFirstMessage(const std::function<void()>& step) {
#ifdef _WIN32
    (void)step;
    return false;
#else
    // Output still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EndingHost ending;
        ScopedHost scoped(ending);
        step();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal fails WIFEXITED and counts as false, like one that exited with 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == kEndedAtMessage;
#endif
}

const std::vector<SampleSet>& SampleSets() {
    // Callers index this list (0 junior-high, 1 high-school), so the order matters.
    static const std::vector<SampleSet> sets = {{"junior-high", kJuniorHighEdition},
                                                {"high-school", kHighSchoolEdition}};
    return sets;
}

std::string SampleSetFolder(const SampleSet& set) {
    return std::string(KVR_SAMPLES_DIR) + "/" + set.name;
}

std::map<std::string, std::string> FolderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    // Named as the program names its files: a Japanese name (a timetable
    // kept under a new name) is Shift-JIS on every system.
    for (const auto& entry : fs::directory_iterator(FsPath(folder))) {
        if (!entry.is_regular_file()) continue;
        const std::string name = StoredName(entry.path().filename());
        files[name] = ReadBytes(folder + static_cast<char>(fs::path::preferred_separator) + name);
    }
    return files;
}

void CopyDataFiles(const std::string& from, const std::string& to) {
    for (const auto& entry : fs::directory_iterator(from)) {
        // The comparison is case-sensitive: a file ending in ".dat" is not copied.
        if (entry.path().extension() == ".DAT")
            fs::copy_file(entry.path(), fs::path(to) / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
    }
}

MemoryFolder::MemoryFolder() {
    static int serial = 0;
    std::error_code ec;
    const fs::path memory = "/dev/shm";
    const fs::path root = fs::is_directory(memory, ec) ? memory : fs::temp_directory_path();
    path_ =
        (root / ("kvr-mem-" + std::to_string(KVR_PROCESS_ID()) + "-" + std::to_string(serial++)))
            .string();
    // An earlier process with the same id may have left this folder. Failing to remove it is
    // ignored, but failing to create it below throws.
    fs::remove_all(path_, ec);
    fs::create_directories(path_);
}

MemoryFolder::~MemoryFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

int StartProgram(const std::string& folder, int schoolKind, StartupLoadReport* report) {
    FreeDataModel();
    g_schoolKind = schoolKind;
    g_baseDir = g_spanDir = g_dataSetDir = folder;
    return LoadStartupDataSet(report);
}

int SaveEverything() {
    for (int n = 2; n <= 20; ++n) {
        // A number without a flag gives null and is passed over.
        if (int* flag = MasterDataModifiedFlag(n)) *flag = 1;
    }
    return SaveAllMasterData();
}

}  // namespace kvr::test
