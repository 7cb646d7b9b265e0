#include "kill_harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "app_rules/master_save_guard.h"
#include "base/host.h"
#include "data/native_path.h"
#include "model_fixture.h"

namespace kvr::test {

namespace {

namespace fs = std::filesystem;

constexpr int kKilledExit = 41;
constexpr int kFinishedExit = 42;

int g_target = 0;
int g_seen = 0;
bool g_killAtTarget = true;
std::vector<FileOp>* g_record = nullptr;

bool HarnessHook(FileOp op, std::string_view) {
    if (op == FileOp::kOpenRead) return true;
    ++g_seen;
    if (g_record != nullptr) g_record->push_back(op);
    if (g_seen != g_target) return true;
    if (g_killAtTarget) _exit(kKilledExit);
    return false;
}

void Arm(int target, bool kill, std::vector<FileOp>* record) {
    g_target = target;
    g_seen = 0;
    g_killAtTarget = kill;
    g_record = record;
    SetFileOpHook(HarnessHook);
}

void Disarm() {
    SetFileOpHook(nullptr);
    g_record = nullptr;
}

std::map<std::string, std::string> DataFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& [name, bytes] : FolderFiles(folder)) {
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".DAT") == 0) files[name] = bytes;
    }
    return files;
}

void Refill(const std::string& folder, const std::string& sample) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    CopyDataFiles(sample, folder);
}

// The start a killed or failed save is followed by, and its save: counts
// into figures what did not come through.
void NextStartAndSave(const SampleSet& set, const std::string& folder,
                      const std::map<std::string, std::string>& original, const std::string& what,
                      KillHarnessFigures* figures) {
    auto fault = [&](const std::string& text) {
        if (figures->faults.size() < 20) figures->faults.push_back(what + ": " + text);
    };
    std::vector<std::string> missing;
    for (const auto& [name, bytes] : original) {
        if (!fs::exists(fs::path(folder) / name)) missing.push_back(name);
    }
    RecordingHost host;
    ScopedHost scoped(host);
    StartupLoadReport report;
    if (StartProgram(folder, set.schoolKind, &report) != 1) {
        fault("the next start loaded nothing");
        ++figures->filesLost;
        return;
    }
    std::string told;
    for (const auto& shown : host.shown) told += shown.text + "\n";
    for (const std::string& name : missing) {
        if (told.find(name) == std::string::npos) {
            ++figures->untoldRecoveries;
            fault(name + " was missing and nothing was said");
        }
    }
    SaveEverything();
    ClearMasterDataSaveBlocks();
    const auto after = DataFiles(folder);
    for (const auto& [name, bytes] : original) {
        const auto found = after.find(name);
        if (found == after.end() || found->second != bytes) {
            ++figures->filesLost;
            fault(name + (found == after.end() ? " is missing" : " lost records"));
        }
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".$$$") != std::string::npos) {
            ++figures->leftovers;
            fault(name + " was left behind");
        }
    }
}

}  // namespace

KillHarnessFigures RunKillHarness(const SampleSet& set, const std::string& workFolder,
                                  const KillHarnessOptions& options) {
    KillHarnessFigures figures;
    // A killed process loses nothing the system was given: the harness does
    // not wait for the disk, so that it can kill many thousand times.
    SkipDiskSync(true);
    SilentHost silent;
    ScopedHost scoped(silent);
    const std::string sample = SampleSetFolder(set);
    const std::string folder = workFolder + "/" + set.name;
    fs::create_directories(folder);
    Refill(folder, sample);

    // The operations of one whole save, in order, and what it writes: the
    // records every later start and save must still have.
    std::vector<FileOp> operations;
    StartProgram(folder, set.schoolKind);
    Arm(0, false, &operations);
    SaveEverything();
    Disarm();
    ClearMasterDataSaveBlocks();
    figures.operations = static_cast<int>(operations.size());
    const auto original = DataFiles(folder);

    int writes = 0;
    for (int target = 1; target <= figures.operations; ++target) {
        if (operations[target - 1] == FileOp::kWrite && writes++ % options.writeStride != 0)
            continue;
        for (const bool kill : {true, false}) {
            if ((kill && !options.kill) || (!kill && !options.fail)) continue;
            Refill(folder, sample);
            StartProgram(folder, set.schoolKind);
            const std::string what =
                std::string(set.name) + (kill ? " kill at " : " fail at ") + std::to_string(target);
            if (kill) {
                std::fflush(nullptr);
                const pid_t child = fork();
                if (child == 0) {
                    Arm(target, true, nullptr);
                    SaveEverything();
                    _exit(kFinishedExit);
                }
                int status = 0;
                waitpid(child, &status, 0);
                if (!WIFEXITED(status) || WEXITSTATUS(status) != kKilledExit) {
                    if (figures.faults.size() < 20)
                        figures.faults.push_back(what + ": the save was not killed there");
                }
                ++figures.kills;
            } else {
                Arm(target, false, nullptr);
                SaveEverything();
                Disarm();
                ClearMasterDataSaveBlocks();
                ++figures.failures;
            }
            NextStartAndSave(set, folder, original, what, &figures);
        }
    }
    SkipDiskSync(false);
    return figures;
}

}  // namespace kvr::test
