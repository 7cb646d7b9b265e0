#include "kill_harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "app_rules/master_save_guard.h"
#include "base/host.h"
#include "data/native_path.h"
#include "datasets/data_set_choice.h"
#include "model_fixture.h"
#include "placed_cells.h"

namespace kvr::test {

namespace {

namespace fs = std::filesystem;

constexpr int kKilledExit = 41;
constexpr int kFinishedExit = 42;
constexpr char kWorkCopy[] = "TEMP9999.KVR";

int g_target = 0;
int g_seen = 0;
bool g_killAtTarget = true;
std::vector<FileOp>* g_record = nullptr;

bool HarnessHook(FileOp op, std::string_view) {
    // Reads change nothing a kill could cut.
    if (op == FileOp::kOpenRead || op == FileOp::kRead) return true;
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

bool IsKept(const std::string& name) {
    return name.size() > 4 && (name.compare(name.size() - 4, 4, ".DAT") == 0 || name == kWorkCopy);
}

// The data files and the work copy by name with their bytes.
std::map<std::string, std::string> KeptFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& [name, bytes] : FolderFiles(folder)) {
        if (IsKept(name)) files[name] = bytes;
    }
    return files;
}

void Refill(const std::string& folder, const std::string& sample) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    CopyDataFiles(sample, folder);
    fs::copy_file(fs::path(sample) / kWorkCopy, fs::path(folder) / kWorkCopy);
}

// The program's start: the data set, then the work copy as the timetable
// chosen at start-up (which writes it back). 1 started.
int Start(const SampleSet& set, const std::string& folder) {
    if (StartProgram(folder, set.schoolKind) != 1) return 0;
    g_startupTimetableName = kWorkCopy;
    return LoadStartupTimetable();
}

struct Original {
    std::map<std::string, std::string> sample;  // as the sample has them
    std::map<std::string, std::string> files;   // as a start and a save leave them
    int placed = 0;
};

// A backup is a whole file of before: the sample's or the saved one.
int CutBackups(const std::string& folder, const Original& original) {
    int cut = 0;
    for (const auto& [name, bytes] : FolderFiles(folder)) {
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".BAK") != 0) continue;
        const std::string stem = name.substr(0, name.size() - 4);
        bool whole = false;
        for (const auto* files : {&original.sample, &original.files}) {
            for (const char* ext : {".DAT", ".KVR"}) {
                const auto found = files->find(stem + ext);
                if (found != files->end() && found->second == bytes) whole = true;
            }
        }
        if (!whole) ++cut;
    }
    return cut;
}

// The start a killed or failed start or save is followed by, and its save:
// counts into figures what did not come through.
void NextStartAndSave(const SampleSet& set, const std::string& folder, const Original& original,
                      const std::string& what, KillHarnessFigures* figures) {
    auto fault = [&](const std::string& text) {
        if (figures->faults.size() < 20) figures->faults.push_back(what + ": " + text);
    };
    if (const int cut = CutBackups(folder, original); cut > 0) {
        figures->cutBackups += cut;
        fault(std::to_string(cut) + " backups are not whole");
    }
    std::vector<std::string> missing;
    for (const auto& [name, bytes] : original.files) {
        if (!fs::exists(fs::path(folder) / name)) missing.push_back(name);
    }
    RecordingHost host;
    ScopedHost scoped(host);
    if (Start(set, folder) != 1) {
        fault("the next start did not come through");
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
    const int placed = PlacedClassCells();
    if (placed < original.placed) {
        figures->placementsLost += original.placed - placed;
        fault(std::to_string(original.placed - placed) + " placements were not loaded");
    }
    SaveEverything();
    ClearMasterDataSaveBlocks();
    const auto after = KeptFiles(folder);
    for (const auto& [name, bytes] : original.files) {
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

// Runs step killed or failing at each of the operations, each time on a
// fresh copy of the sample made ready by prepare.
void TryEveryOperation(const SampleSet& set, const std::string& folder, const std::string& sample,
                       const Original& original, const std::vector<FileOp>& operations,
                       const char* phase, const std::function<void()>& prepare,
                       const std::function<void()>& step, const KillHarnessOptions& options,
                       KillHarnessFigures* figures) {
    int writes = 0;
    const int count = static_cast<int>(operations.size());
    for (int target = 1; target <= count; ++target) {
        if (target % options.stride != 0) continue;
        if (operations[target - 1] == FileOp::kWrite && writes++ % options.writeStride != 0)
            continue;
        for (const bool kill : {true, false}) {
            if ((kill && !options.kill) || (!kill && !options.fail)) continue;
            Refill(folder, sample);
            prepare();
            const std::string what = std::string(set.name) + " " + phase +
                                     (kill ? " killed at " : " failing at ") +
                                     std::to_string(target);
            if (kill) {
                std::fflush(nullptr);
                const pid_t child = fork();
                if (child == 0) {
                    Arm(target, true, nullptr);
                    step();
                    _exit(kFinishedExit);
                }
                int status = 0;
                waitpid(child, &status, 0);
                if (!WIFEXITED(status) || WEXITSTATUS(status) != kKilledExit) {
                    if (figures->faults.size() < 20)
                        figures->faults.push_back(what + ": it was not killed there");
                }
                ++figures->kills;
            } else {
                Arm(target, false, nullptr);
                step();
                Disarm();
                ClearMasterDataSaveBlocks();
                ++figures->failures;
            }
            NextStartAndSave(set, folder, original, what, figures);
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
    UseHardLinks(!options.noHardLinks);
    SilentHost silent;
    ScopedHost scoped(silent);
    const std::string sample = SampleSetFolder(set);
    const std::string folder = workFolder + "/" + set.name;
    fs::create_directories(folder);
    Original original;
    Refill(folder, sample);
    original.sample = KeptFiles(folder);

    // The operations of one start and of one whole save, in order, and what
    // they leave: the records and placements every later start and save
    // must still have.
    std::vector<FileOp> startOperations, saveOperations;
    Arm(0, false, &startOperations);
    Start(set, folder);
    Disarm();
    original.placed = PlacedClassCells();
    Arm(0, false, &saveOperations);
    SaveEverything();
    Disarm();
    ClearMasterDataSaveBlocks();
    figures.startOperations = static_cast<int>(startOperations.size());
    figures.operations = static_cast<int>(saveOperations.size());
    original.files = KeptFiles(folder);

    auto nothing = [] {};
    auto start = [&] { Start(set, folder); };
    auto save = [] { SaveEverything(); };
    TryEveryOperation(set, folder, sample, original, startOperations, "start", nothing, start,
                      options, &figures);
    TryEveryOperation(set, folder, sample, original, saveOperations, "save", start, save, options,
                      &figures);
    UseHardLinks(true);
    SkipDiskSync(false);
    return figures;
}

}  // namespace kvr::test
