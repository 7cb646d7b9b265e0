#include "kill_harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>

#include "../datasets/span_folder_records.h"
#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/console_operations.h"
#include "construction/front_screen.h"
#include "data/data_paths.h"
#include "data/grade_rec.h"
#include "data/native_path.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/row_delete_watch.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/staged_files.h"
#include "data/table_snapshot.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "datasets/data_set_choice.h"
#include "datasets/shared_export.h"
#include "datasets/shared_import.h"
#include "datasets/span_dates.h"
#include "datasets/span_division.h"
#include "datasets/span_list_edit.h"
#include "datasets/span_list_file.h"
#include "datasets/span_propagation.h"
#include "datasets/span_repair.h"
#include "datasets/span_select.h"
#include "datasets/timetable_file_ops.h"
#include "master/master_cell_edit.h"
#include "master/master_list_commands.h"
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
bool g_countReads = false;
// The read at the target ends early instead of failing.
bool g_endEarly = false;
bool g_endThisRead = false;
std::vector<FileOp>* g_record = nullptr;
// What the questions' host of a step (AnsweringYes) was told while the
// step tried ran, where it is noted.
std::string* g_toldInStep = nullptr;

bool HarnessHook(FileOp op, std::string_view) {
    // Reads change nothing a kill could cut: they are tried only failing
    // or ending early, and then only they are counted.
    const bool read = op == FileOp::kOpenRead || op == FileOp::kRead;
    if (read != g_countReads || (g_countReads && op != FileOp::kRead)) return true;
    ++g_seen;
    if (g_record != nullptr) g_record->push_back(op);
    if (g_seen != g_target) return true;
    if (g_killAtTarget) _exit(kKilledExit);
    g_endThisRead = g_endEarly;
    return g_endEarly;
}

// Asked right after the hook let a read be made: that one read ends.
bool HarnessReadEnd(std::string_view) {
    const bool end = g_endThisRead;
    g_endThisRead = false;
    return end;
}

void Arm(int target, bool kill, bool reads, std::vector<FileOp>* record, bool endEarly = false) {
    g_target = target;
    g_seen = 0;
    g_killAtTarget = kill;
    g_countReads = reads;
    g_endEarly = endEarly;
    g_endThisRead = false;
    g_record = record;
    SetFileOpHook(HarnessHook);
    SetReadEndHook(HarnessReadEnd);
}

void Disarm() {
    SetFileOpHook(nullptr);
    SetReadEndHook(nullptr);
    g_record = nullptr;
}

// The data files and the timetables (the work copy among them).
bool IsKept(const std::string& name) {
    if (name.size() <= 4) return false;
    const std::string ext = name.substr(name.size() - 4);
    return ext == ".DAT" || ext == ".KVR" || ext == ".KV2";
}

using Files = std::map<std::string, std::string>;

// The data files and the work copy by name with their bytes.
Files KeptFiles(const std::string& folder) {
    Files files;
    for (const auto& [name, bytes] : FolderFiles(folder)) {
        if (IsKept(name)) files[name] = bytes;
    }
    return files;
}

void Refill(const std::string& folder, const std::string& sample) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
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

// The host of a killed step: every message reaches the file at once, as a
// message box reaches the user before the program goes on, so that what
// was told before the kill is known after it.
// With operations given and no file, it notes where the operations recorded
// stood at each message instead.
class TellingHost final : public Host {
  public:
    explicit TellingHost(std::string path, const std::vector<FileOp>* operations = nullptr)
        : path_(std::move(path)), operations_(operations) {}
    void ShowText(std::string_view text, std::string_view, MessageIcon) override {
        if (operations_ != nullptr) shownAt.push_back(static_cast<int>(operations_->size()));
        if (path_.empty()) return;
        if (std::FILE* file = std::fopen(path_.c_str(), "ab")) {
            std::fwrite(text.data(), 1, text.size(), file);
            std::fputs("\n", file);
            std::fclose(file);
        }
    }
    void ShowNumberedMessage(int) override {}
    bool AskYesNo(std::string_view, std::string_view) override { return true; }
    void BeginProgress(std::string_view) override {}
    void StepProgress(int, int) override {}
    bool IsCancelRequested() override { return false; }
    void EndProgress() override {}
    std::vector<int> shownAt;

  private:
    std::string path_;
    const std::vector<FileOp>* operations_;
};

// Runs the action in a child process killed at that file operation, with
// what it says reaching toldFile at once. False when it was not killed there.
bool RunKilledAt(int target, const std::string& toldFile, const std::function<void()>& action) {
    fs::remove(toldFile);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        TellingHost host(toldFile);
        ScopedHost scoped(host);
        Arm(target, true, false, nullptr);
        action();
        _exit(kFinishedExit);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == kKilledExit;
}

// What a start and a save may leave after a step killed or failing: the
// files and placements of before the step, or of after it, whole.
struct Outcome {
    Files files;
    int placed = 0;
};

struct Original {
    Files sample;  // as the sample has them
    std::vector<Outcome> outcomes;
};

// A step tried at each of its file operations, on a fresh copy of the
// sample made ready by prepare.
struct Phase {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> step;
    // The next start: 1 started.
    std::function<int()> start;
    // Data files prepare leaves missing: the next start must name them.
    std::vector<std::string> mustTell;
    // The reads of the step are tried (failing only), not its writes.
    bool reads = false;
    // Files outside the data set the step writes: the number not whole
    // after it, with a line for each.
    std::function<int(std::vector<std::string>*)> checkOther;
    // Data files missing after the step are a commit's to take back (an
    // import deletes kinds, which the next save makes anew).
    bool missingIsCut = true;
    // What the next start says when it undid an unfinished step, and when
    // it finished one: each only when the data set is as that says.
    const char* saysUndone = nullptr;
    const char* saysFinished = nullptr;
    // Files outside the data files that the next start must leave whole,
    // checked right after it: the number not whole, with a line for each.
    std::function<int(std::vector<std::string>*)> checkAfterStart = nullptr;
    // The step leaves the data set's own files as they were (it works on
    // the span folders only): its state of after is checked for that.
    bool keepsDataSet = false;
    // Files prepare leaves, by name with their bytes, that the next start
    // must tell the user to check and keep (under a name it tells).
    const std::map<std::string, std::string>* toldToCheck = nullptr;
    // The step with a part of it that fails on its own and tells so (a
    // timetable save whose write failed): its state is one more the data
    // set may be in.
    std::function<void()> withPartFailed = nullptr;
    // For a step that leaves the data set's own files as they were: whether
    // the folders it works on are as without it, after the next start.
    std::function<bool()> leftAsBefore = nullptr;
};

int LineCount(const std::string& bytes) {
    int lines = 0;
    for (const char c : bytes) lines += c == '\n' ? 1 : 0;
    return lines;
}

// A backup is a whole file of before: the sample's or a saved one.
int CutBackups(const std::string& folder, const Original& original) {
    int cut = 0;
    std::vector<const Files*> sets = {&original.sample};
    for (const Outcome& outcome : original.outcomes) sets.push_back(&outcome.files);
    for (const auto& [name, bytes] : FolderFiles(folder)) {
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".BAK") != 0) continue;
        const std::string stem = name.substr(0, name.size() - 4);
        bool whole = false;
        for (const Files* files : sets) {
            for (const char* ext : {".DAT", ".KVR"}) {
                const auto found = files->find(stem + ext);
                if (found != files->end() && found->second == bytes) whole = true;
            }
        }
        if (!whole) ++cut;
    }
    return cut;
}

// The backups of the data set's folder by name.
std::vector<std::string> BackupsIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > 4 &&
            name.compare(name.size() - 4, 4, ".BAK") == 0)
            names.push_back(name);
    }
    return names;
}

// Files of after that are not as outcome has them, and the record lines
// they lack.
struct Difference {
    int files = 0;
    int records = 0;
    std::vector<std::string> names;
};

Difference Differ(const Files& outcome, const Files& after) {
    Difference d;
    for (const auto& [name, bytes] : outcome) {
        const auto found = after.find(name);
        if (found != after.end() && found->second == bytes) continue;
        ++d.files;
        const int kept = found == after.end() ? 0 : LineCount(found->second);
        d.records += std::max(0, LineCount(bytes) - kept);
        d.names.push_back(name + (found == after.end() ? " is missing" : " lost records"));
    }
    for (const auto& [name, bytes] : after) {
        if (outcome.count(name) != 0) continue;
        ++d.files;
        d.names.push_back(name + " is left over");
    }
    return d;
}

Outcome Measure(const std::function<int()>& start, const std::string& folder) {
    Outcome outcome;
    RecordingHost host;
    ScopedHost scoped(host);
    host.answers.assign(8, true);
    start();
    outcome.placed = PlacedClassCells();
    SaveEverything();
    ClearMasterDataSaveBlocks();
    outcome.files = KeptFiles(folder);
    return outcome;
}

// The start a killed or failed step is followed by, and its save: counts
// into figures what did not come through.
// toldAlready: what the step said before it failed (a killed step says
// nothing that reaches the user for sure).
// backups: those the data set had before the step, every one of which
// must still be there. What the start told; *asBefore whether the data set
// was then as without the step (where that differs from the step done).
std::string NextStartAndSave(const std::string& folder, const Original& original,
                             const Phase& phase, const std::string& what,
                             const std::string& toldAlready,
                             const std::vector<std::string>& backups, KillHarnessFigures* figures,
                             bool* asBefore = nullptr) {
    if (asBefore != nullptr) *asBefore = false;
    auto fault = [&](const std::string& text) {
        if (figures->faults.size() < 20) figures->faults.push_back(what + ": " + text);
    };
    for (const std::string& name : backups) {
        if (fs::exists(fs::path(folder) / name)) continue;
        // A data file the step removes on purpose takes its backup with it.
        const std::string data = name.substr(0, name.size() - 4) + ".DAT";
        if (original.outcomes.size() > 1 && original.outcomes[1].files.count(data) == 0 &&
            !fs::exists(fs::path(folder) / data))
            continue;
        ++figures->lostBackups;
        fault(name + " had a backup and has none");
    }
    if (const int cut = CutBackups(folder, original); cut > 0) {
        figures->cutBackups += cut;
        fault(std::to_string(cut) + " backups are not whole");
    }
    if (phase.checkOther) {
        std::vector<std::string> lines;
        figures->filesLost += phase.checkOther(&lines);
        for (const std::string& line : lines) fault(line);
    }
    // A file every outcome has that is missing must be taken back, and said.
    std::vector<std::string> missing = phase.mustTell;
    for (const auto& [name, bytes] : original.outcomes.front().files) {
        if (!phase.missingIsCut) break;
        bool everywhere = true;
        for (const Outcome& outcome : original.outcomes)
            everywhere = everywhere && outcome.files.count(name) != 0;
        if (everywhere && !fs::exists(fs::path(folder) / name)) missing.push_back(name);
    }
    RecordingHost host;
    ScopedHost scoped(host);
    host.answers.assign(8, true);
    if (phase.start() != 1) {
        fault("the next start did not come through");
        ++figures->filesLost;
        return {};
    }
    std::string toldAtStart;
    for (const auto& shown : host.shown) toldAtStart += shown.text + "\n";
    const std::string told = toldAlready + toldAtStart;
    if (phase.checkAfterStart) {
        std::vector<std::string> lines;
        figures->filesLost += phase.checkAfterStart(&lines);
        for (const std::string& line : lines) fault(line);
    }
    for (const std::string& name : missing) {
        if (told.find(name) == std::string::npos) {
            ++figures->untoldRecoveries;
            fault(name + " was missing and nothing was said");
        }
    }
    const int placed = PlacedClassCells();
    SaveEverything();
    ClearMasterDataSaveBlocks();
    const Files after = KeptFiles(folder);
    // The outcome the folder is nearest to is the one it was to have.
    const Outcome* nearest = nullptr;
    Difference least;
    for (const Outcome& outcome : original.outcomes) {
        const Difference d = Differ(outcome.files, after);
        if (nearest == nullptr || d.files < least.files) {
            nearest = &outcome;
            least = d;
        }
    }
    figures->filesLost += least.files;
    figures->recordsLost += least.records;
    for (const std::string& name : least.names) fault(name);
    // Told undone or finished, the data set must be as of before the step or
    // after it.
    // (A state with a part of the step failed and told is neither.)
    if (least.files == 0 && (original.outcomes.size() == 2 || nearest != &original.outcomes[2])) {
        const bool before = nearest == &original.outcomes.front();
        const bool differ =
            Differ(original.outcomes.front().files, original.outcomes[1].files).files > 0;
        if (differ) ++(before ? figures->foundBefore : figures->foundAfter);
        if (asBefore != nullptr) *asBefore = differ && before;
        const char* wrong = before ? phase.saysFinished : phase.saysUndone;
        if (differ && wrong != nullptr && toldAtStart.find(wrong) != std::string::npos) {
            ++figures->untruthful;
            fault(std::string("the next start said the step was ") +
                  (before ? "finished" : "undone") + ", but the data set is as " +
                  (before ? "before it" : "after it"));
        }
    }
    if (placed < nearest->placed) {
        figures->placementsLost += nearest->placed - placed;
        fault(std::to_string(nearest->placed - placed) + " placements were not loaded");
    }
    // Temporary files of a save ("NAME.$$$") and unfinished copies ("NAME$",
    // a backup's, a work copy's, an import's), in the data set's folder and
    // in every folder inside it (the span folders, the import's), unless the
    // user was told of them.
    std::vector<fs::path> folders = {folder};
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    for (const fs::path& at : folders) {
        for (const auto& entry : fs::directory_iterator(at)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || name.empty() || name.back() != '$') continue;
            if (told.find(name) != std::string::npos) continue;
            ++figures->leftovers;
            fault(fs::relative(entry.path(), folder).string() + " was left behind");
        }
    }
    // Every file the user was told to check is there still, as it was.
    const std::map<std::string, std::string> none;
    for (const auto& [name, bytes] : phase.toldToCheck != nullptr ? *phase.toldToCheck : none) {
        bool found = false;
        for (const auto& [file, held] : FolderFiles(folder))
            found = found || (held == bytes && told.find(file) != std::string::npos);
        if (!found) {
            ++figures->filesLost;
            fault(name + ", which the start told the user to check, is gone");
        }
    }
    return toldAtStart;
}

// What a start is to say of the steps a killed step left it to finish (a
// staging folder marked) or undo (one not marked), in the data set's folder
// and the span folders.
std::vector<std::string> StepsToTell(const std::string& folder) {
    struct Step {
        const char* staging;
        const char* name;
    };
    const Step steps[] = {{kImportStagingFolder, "「読込」"},
                          {kCycleStagingFolder, "通年のサイクルの変更"},
                          {kSaveStagingFolder, "保存"}};
    std::vector<std::string> texts;
    auto look = [&](const fs::path& at, const std::string& where) {
        for (const Step& step : steps) {
            const fs::path staging = at / step.staging;
            if (!fs::is_directory(staging)) continue;
            const bool marked = fs::exists(staging / "staged.rdy");
            texts.push_back("前回の" + where + step.name + "が途中で終わっていたため、" +
                            (marked ? "最後まで行いました" : "取り消しました"));
        }
    };
    look(folder, "");
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name.size() == 8 &&
            name.find_first_not_of("0123456789") == std::string::npos)
            look(entry.path(), "期間のフォルダ " + name + " の");
    }
    return texts;
}

int TimesTold(const std::string& told, const std::string& text) {
    int times = 0;
    for (std::size_t at = told.find(text); at != std::string::npos; at = told.find(text, at + 1))
        ++times;
    return times;
}

// The folder made again as the copy holds it.
void CopyFolderBack(const std::string& copy, const std::string& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    fs::copy(copy, folder, fs::copy_options::recursive);
}

// After a step killed with a step left for the start to finish or undo:
// the start is killed at each of its file operations until it has said so
// and cleared its note, and a third start follows each. Every step is to
// be told by the two together: counted untold when neither did, twice when
// both did (the second start killed after its message was shown).
void SecondKills(const std::string& folder, const Original& original, const Phase& phase,
                 const std::string& what, const std::string& toldAlready,
                 const std::vector<std::string>& backups, KillHarnessFigures* figures) {
    const std::vector<std::string> texts = StepsToTell(folder);
    if (texts.empty()) return;
    ++figures->stepsToTell;
    const std::string copy = folder + "-left";
    fs::remove_all(copy);
    fs::copy(folder, copy, fs::copy_options::recursive);
    // The operations of the start up to its first message and the removal
    // of the note after it.
    std::vector<FileOp> operations;
    int last = 0;
    {
        TellingHost host("", &operations);
        ScopedHost scoped(host);
        Arm(0, false, false, &operations);
        phase.start();
        Disarm();
        ClearMasterDataSaveBlocks();
        last = static_cast<int>(operations.size());
        if (!host.shownAt.empty()) last = std::min(last, host.shownAt.front() + 4);
    }
    for (int target = 1; target <= last; ++target) {
        CopyFolderBack(copy, folder);
        const std::string toldFile = folder + "-told2.txt";
        const std::string killedAt = what + ", the next start killed at " + std::to_string(target);
        if (!RunKilledAt(target, toldFile, [&] { phase.start(); })) {
            if (figures->faults.size() < 20)
                figures->faults.push_back(killedAt + ": it was not killed there");
        }
        ++figures->secondKills;
        const std::string toldBefore = fs::exists(toldFile) ? ReadBytes(toldFile) : "";
        const std::string toldAfter = NextStartAndSave(folder, original, phase, killedAt,
                                                       toldAlready + toldBefore, backups, figures);
        for (const std::string& text : texts) {
            const int times = TimesTold(toldBefore, text) + TimesTold(toldAfter, text);
            if (times == 0) {
                ++figures->untoldSteps;
                if (figures->faults.size() < 20)
                    figures->faults.push_back(killedAt + ": nobody said " + text);
            } else if (times > 1) {
                ++figures->toldTwice;
            }
        }
    }
    fs::remove_all(copy);
}

// Runs the phase's step killed or failing at each of its operations.
void TryEveryOperation(const SampleSet& set, const std::string& folder, const std::string& sample,
                       const Phase& phase, const KillHarnessOptions& options,
                       KillHarnessFigures* figures) {
    // The operations of the step, and what a start and save leave without
    // the step and after it: the records and placements every later start
    // and save must still have.
    std::vector<FileOp> operations;
    Original original;
    Refill(folder, sample);
    original.sample = KeptFiles(folder);
    phase.prepare();
    original.outcomes.push_back(Measure(phase.start, folder));
    Refill(folder, sample);
    phase.prepare();
    const bool reads = phase.reads || options.endReads;
    Arm(0, false, reads, &operations);
    phase.step();
    Disarm();
    ClearMasterDataSaveBlocks();
    original.outcomes.push_back(Measure(phase.start, folder));
    if (phase.withPartFailed) {
        Refill(folder, sample);
        phase.prepare();
        phase.withPartFailed();
        ClearMasterDataSaveBlocks();
        original.outcomes.push_back(Measure(phase.start, folder));
    }

    if (phase.keepsDataSet) {
        const Difference d = Differ(original.outcomes.front().files, original.outcomes[1].files);
        for (const std::string& name : d.names) {
            if (figures->faults.size() < 20)
                figures->faults.push_back(std::string(set.name) + " " + phase.name +
                                          ": the state after the step: the data set's " + name);
        }
    }
    const int count = static_cast<int>(operations.size());
    figures->operations += count;
    int writes = 0;
    for (int target = 1; target <= count; ++target) {
        if (target % options.stride != 0) continue;
        if (operations[target - 1] == FileOp::kWrite && writes++ % options.writeStride != 0)
            continue;
        for (const bool kill : {true, false}) {
            if (options.endReads && kill) continue;
            if (!options.endReads &&
                ((kill && (!options.kill || phase.reads)) || (!kill && !options.fail)))
                continue;
            if (options.secondKill && !kill) continue;
            Refill(folder, sample);
            phase.prepare();
            const std::vector<std::string> backups = BackupsIn(folder);
            std::string toldAlready;
            const std::string what = std::string(set.name) + " " + phase.name +
                                     (kill               ? " killed at "
                                      : options.endReads ? " with read ending early "
                                                         : " failing at ") +
                                     std::to_string(target);
            if (kill) {
                const std::string toldFile = folder + "-told.txt";
                if (!RunKilledAt(target, toldFile, phase.step)) {
                    if (figures->faults.size() < 20)
                        figures->faults.push_back(what + ": it was not killed there");
                }
                ++figures->kills;
                if (fs::exists(toldFile)) toldAlready = ReadBytes(toldFile);
                if (options.secondKill) {
                    SecondKills(folder, original, phase, what, toldAlready, backups, figures);
                    continue;
                }
            } else {
                RecordingHost host;
                ScopedHost scoped(host);
                host.answers.assign(8, true);
                Arm(target, false, reads, nullptr, options.endReads);
                g_toldInStep = &toldAlready;
                phase.step();
                g_toldInStep = nullptr;
                Disarm();
                ClearMasterDataSaveBlocks();
                ++(options.endReads ? figures->endedReads : figures->failures);
                for (const auto& shown : host.shown) toldAlready += shown.text + "\n";
            }
            bool asBefore = false;
            NextStartAndSave(folder, original, phase, what, toldAlready, backups, figures,
                             &asBefore);
            if (phase.leftAsBefore) asBefore = phase.leftAsBefore();
            // A step that did not come through says so.
            if (options.endReads && asBefore && toldAlready.empty()) {
                ++figures->untoldRefusals;
                if (figures->faults.size() < 20)
                    figures->faults.push_back(what +
                                              ": the step was not made, and nothing said so");
            }
        }
    }
}

// The host of the import's and export's questions: every one answered yes.
void AnsweringYes(const std::function<void()>& action) {
    RecordingHost host;
    ScopedHost scoped(host);
    host.answers.assign(8, true);
    action();
    if (g_toldInStep == nullptr) return;
    for (const auto& shown : host.shown) *g_toldInStep += shown.text + "\n";
}

// The span list and every file of every folder inside the data set (span
// folders, and whatever a span's change left), backups aside, by
// "FOLDER/NAME".
Files SpansOnDisk(const std::string& folder) {
    Files files;
    const fs::path list = fs::path(folder) / kSpanListFileName;
    files[kSpanListFileName] = fs::exists(list) ? ReadBytes(list.string()) : "(none)";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        files[name + "/"] = "";
        for (const auto& [file, bytes] : FolderFiles(entry.path().string())) {
            std::string upper = file;
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (upper.size() > 4 && upper.compare(upper.size() - 4, 4, ".BAK") == 0) continue;
            files[name + "/" + file] = bytes;
        }
    }
    return files;
}

// The span list and folders are those of before the step or of after it,
// whole.
int SpansWhole(const std::string& folder, const Files& before, const Files& after,
               std::vector<std::string>* lines) {
    const Files now = SpansOnDisk(folder);
    if (now == before || now == after) return 0;
    const Difference fromBefore = Differ(before, now), fromAfter = Differ(after, now);
    const Difference& d = fromBefore.files < fromAfter.files ? fromBefore : fromAfter;
    for (const std::string& name : d.names) lines->push_back("span files: " + name);
    return std::max(1, d.files);
}

// What a delete of the records of these codes is to leave, against the
// files before it: no data file or timetable names a code any more, and the
// teachers', classes' and names' files keep every line of before that names
// none of them (the records the delete takes with it, such as a teacher's
// lessons and their pieces, are in the other files).
std::vector<std::string> DeletionFaults(const Files& before, const Files& after,
                                        const std::vector<std::string>& codes) {
    std::vector<std::string> faults;
    auto names = [&](const std::string& line) {
        for (const std::string& code : codes)
            if (line.find(code) != std::string::npos) return true;
        return false;
    };
    for (const auto& [name, bytes] : after) {
        for (const std::string& code : codes) {
            if (bytes.find(code) != std::string::npos)
                faults.push_back(name + " still names " + code);
        }
    }
    for (const char* name : {"KVRTEAB0.DAT", "KVRCLAB0.DAT", "KVRCODB0.DAT"}) {
        const auto was = before.find(name), now = after.find(name);
        if (was == before.end() || now == after.end()) {
            faults.push_back(std::string(name) + " is missing");
            continue;
        }
        const std::string& bytes = was->second;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = std::min(bytes.find('\n', at), bytes.size() - 1);
            const std::string line = bytes.substr(at, end + 1 - at);
            at = end + 1;
            if (!names(line) && now->second.find(line) == std::string::npos)
                faults.push_back(std::string(name) + " lost the line " + line);
        }
    }
    return faults;
}

SharedKindChoice Rooms() {
    SharedKindChoice choice{};
    choice[kSharedRooms] = true;
    return choice;
}

SharedKindChoice Every() {
    SharedKindChoice choice{};
    choice.fill(true);
    return choice;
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
    const std::string source = folder + "-export";
    fs::create_directories(folder);

    auto nothing = [] {};
    auto start = [&] { return Start(set, folder); };
    auto startDataSet = [&] { return StartProgram(folder, set.schoolKind); };
    auto save = [] { SaveEverything(); };
    auto startAndSave = [&] {
        Start(set, folder);
        SaveEverything();
    };
    // A data set as an interrupted commit of an earlier build left it: two
    // data files only in their backups.
    // The room file's temporary holds one more room than its backup.
    const std::vector<std::string> cut = {"KVRTEAB0.DAT", "KVRPIEB0.DAT", "KVRROMB0.DAT"};
    std::map<std::string, std::string> cutTemporaries;
    auto cutCommits = [&] {
        for (const std::string& name : cut)
            fs::rename(fs::path(folder) / name,
                       fs::path(folder) / (name.substr(0, name.size() - 4) + ".BAK"));
        const std::string rooms = ReadBytes(folder + "/KVRROMB0.BAK");
        const std::string lastRoom = rooms.substr(rooms.rfind('\n', rooms.size() - 2) + 1);
        cutTemporaries["KVRROMB0.$$$"] = rooms + lastRoom;
        WriteBytes(folder + "/KVRROMB0.$$$", cutTemporaries["KVRROMB0.$$$"]);
    };
    // An export of every kind to import from, with an earlier export's
    // files in the folder it writes to.
    fs::remove_all(source);
    fs::create_directories(source);
    Refill(folder, sample);
    StartProgram(folder, set.schoolKind);
    AnsweringYes([&] { ExportSharedKinds(folder, source, Every()); });
    std::map<std::string, std::string> exported;
    for (const auto& [name, bytes] : FolderFiles(source)) exported[name] = bytes;
    const std::string target = folder + "-target";
    auto earlierExport = [&] {
        fs::remove_all(target);
        fs::create_directories(target);
        for (const auto& [name, bytes] : exported) WriteBytes(target + "/" + name, "earlier\r\n");
        startDataSet();
    };
    // Each export file is the earlier one or the new one, whole.
    auto exportWhole = [&](std::vector<std::string>* lines) {
        int cutFiles = 0;
        for (const auto& [name, bytes] : FolderFiles(target)) {
            // A temporary file beside them is no export file.
            if (name.back() == '$') continue;
            const auto found = exported.find(name);
            const bool whole =
                bytes == "earlier\r\n" || (found != exported.end() && found->second == bytes);
            if (!whole) {
                ++cutFiles;
                lines->push_back(name + " was cut");
            }
        }
        return cutFiles;
    };

    // The span phases' next start, and the import's (which ends by reading
    // the span list again, making it anew when it is missing), reads the
    // span list and mends the span folders as the program's start does.
    auto startWithSpans = [&] {
        const int started = startDataSet();
        FreeYearLists();
        LoadCalendarData();
        RepairSpanFolders();
        return started;
    };
    // A new data set divided into two spans with their own weekly hours.
    SpanDivision division;
    Refill(folder, sample);
    startDataSet();
    division.Load(folder);
    division.AddSpan("0401", "0731");
    division.AddSpan("0901", "0331");
    for (int row = 0; row < division.RowCount(); ++row) {
        division.SetValue(1, row, 2);
        division.SetValue(2, row, row % 3);
    }
    auto divide = [&] { AnsweringYes([&] { division.Write(folder); }); };
    // A span with its timetable, given new dates and another week. The
    // files the span was made from, when asked for.
    auto makeSpanOf = [&](int radio, FolderBytes* madeFrom) {
        startWithSpans();
        if (madeFrom != nullptr) *madeFrom = ReadFolderBytes(folder);
        AnsweringYes([&] { AddSpan("05010731", CycleOfRadio(radio, 5)); });
        SetSpanTimetableName(*SpanAt(1), "A");
        WriteSpanListFile(JoinFolder(folder, kSpanListFileName));
        // The span is current: its change reads and saves its lessons again.
        AnsweringYes([] { SelectSpan(1); });
    };
    auto makeSpan = [&](FolderBytes* madeFrom) { makeSpanOf(0, madeFrom); };
    auto withSpan = [&] { makeSpan(nullptr); };
    // The lessons of a folder given extra hours of the second week.
    auto giveWeekTwoHours = [&](const std::string& at) {
        for (const bool special : {false, true}) {
            const std::string path = at + (special ? "/KVRSPEB0.DAT" : "/KVRLESB0.DAT");
            WriteBytes(path, WithWeekTwoHours(ReadBytes(path), special, special ? 1 : 2));
        }
    };
    // A span of the variable two-week cycle whose lessons have extra hours
    // of the second week, current.
    auto withTwoWeekSpan = [&] {
        makeSpanOf(3, nullptr);
        giveWeekTwoHours(folder + "/05010731");
        AnsweringYes([] { SelectSpan(1); });
    };
    auto changeSpan = [&] {
        AnsweringYes([&] {
            ChangeSpanTo(1, "06010731", CycleOfRadio(1, 5));
            // The span list dialog writes the list as it closes.
            WriteSpanListFile(JoinFolder(folder, kSpanListFileName));
        });
    };
    // The spans as a start sees them without the step and after it.
    auto spansOf = [&](const std::function<void()>& prepare, const std::function<void()>& step) {
        Refill(folder, sample);
        prepare();
        step();
        AnsweringYes([&] { startWithSpans(); });
        return SpansOnDisk(folder);
    };
    // Each state of after a step is itself checked record by record against
    // the files it was made from, so that a step that loses records cannot
    // pass for whole by agreeing with itself.
    std::vector<std::string> afterFaults;
    auto checkFolder = [&](const FolderBytes& expected, const std::string& span) {
        for (const std::string& fault :
             RecordFaults(expected, ReadFolderBytes(folder + "/" + span), span))
            afterFaults.push_back("the state after the step: " + fault);
    };
    FolderBytes dividedFrom, madeFrom, changedFrom;
    const Files undivided = spansOf(startDataSet, [] {});
    const Files divided = spansOf(startDataSet, [&] {
        dividedFrom = ReadFolderBytes(folder);
        divide();
    });
    for (int entry = 1; entry < division.EntryCount(); ++entry) {
        const SpanDivisionEntry& span = division.Entry(entry);
        FolderBytes expected = OnlyFiles(dividedFrom, DivisionFiles());
        std::map<std::string, int> hours;
        for (int row = 0; row < division.RowCount(); ++row)
            hours[std::string(division.Row(row).code, 10)] = span.values[row];
        expected["KVRLCOB0.DAT"] = WithSubjectUnits(dividedFrom.at("KVRLCOB0.DAT"), hours);
        checkFolder(expected, span.start + span.end);
    }
    const Files unchanged = spansOf([&] { makeSpan(&madeFrom); }, [] {});
    checkFolder(FittedToCycle(OnlyFiles(madeFrom, SpanAddFiles()), {0, 1, 5}, g_periodsPerDay),
                "05010731");
    const Files changed = spansOf(withSpan, [&] {
        changedFrom = ReadFolderBytes(folder + "/05010731");
        changedFrom["KVRBAS00.DAT"] = ReadFolderBytes(folder).at("KVRBAS00.DAT");
        changeSpan();
    });
    checkFolder(FittedToCycle(changedFrom, {1, 1, g_daysPerCycle}, g_periodsPerDay), "06010731");
    // A weekly span added beside the whole year alone.
    auto addSpan = [&] {
        AnsweringYes([&] {
            AddSpan("05010731", CycleOfRadio(0, 5));
            WriteSpanListFile(JoinFolder(folder, kSpanListFileName));
        });
    };
    const Files withoutAdded = spansOf(startWithSpans, [] {});
    const Files withAdded = spansOf(startWithSpans, addSpan);
    // A current span's lessons lose the extra hours of the second week in a
    // cycle without one: the fitted files are the change's own.
    const Files unchangedTwoWeeks = spansOf(withTwoWeekSpan, [] {});
    FolderBytes twoWeeksFrom;
    const Files changedTwoWeeks = spansOf(withTwoWeekSpan, [&] {
        twoWeeksFrom = ReadFolderBytes(folder + "/05010731");
        twoWeeksFrom["KVRBAS00.DAT"] = ReadFolderBytes(folder).at("KVRBAS00.DAT");
        changeSpan();
    });
    checkFolder(FittedToCycle(twoWeeksFrom, {1, 1, g_daysPerCycle, true}, g_periodsPerDay),
                "06010731");
    // The whole year's cycle: a weekly data set made one of the variable
    // two-week cycle, and one of that cycle, with a second week's attributes
    // and extra hours of the second week, made weekly again. Every data
    // file has its backup first.
    const std::vector<std::string> cycleFiles = {"KVRBAS00.DAT", "KVRATRB0.DAT", "KVRATRB2.DAT",
                                                 "KVRSPEB0.DAT", "KVRLESB0.DAT"};
    auto cycleFilesOnDisk = [&] {
        Files files;
        for (const auto& [name, bytes] : OnlyFiles(ReadFolderBytes(folder), cycleFiles))
            files[name] = bytes;
        return files;
    };
    auto changeCycle = [&](int radio) {
        AnsweringYes([&] { ChangeWholeYearCycleTo(CycleOfRadio(radio, 5)); });
    };
    auto savedWeekly = [&] {
        AnsweringYes([&] { startWithSpans(); });
        SaveEverything();
        ClearMasterDataSaveBlocks();
    };
    auto savedTwoWeeks = [&] {
        savedWeekly();
        changeCycle(3);
        WriteBytes(folder + "/KVRATRB2.DAT", ReadBytes(folder + "/KVRATRB0.DAT"));
        giveWeekTwoHours(folder);
        savedWeekly();
    };
    // The cycle files without the step and after it, and the after state
    // checked against the files it was made from.
    struct CycleStep {
        std::function<void()> prepare;
        int radio;
        Files before, after;
    };
    CycleStep toTwoWeeks{savedWeekly, 3, {}, {}}, toOneWeek{savedTwoWeeks, 0, {}, {}};
    for (CycleStep* c : {&toTwoWeeks, &toOneWeek}) {
        Refill(folder, sample);
        c->prepare();
        const FolderBytes from = ReadFolderBytes(folder);
        c->before = cycleFilesOnDisk();
        changeCycle(c->radio);
        const SpanCycle cycle = CycleOfRadio(c->radio, 5);
        const FolderBytes expected = FittedToCycle(
            OnlyFiles(from, cycleFiles),
            {cycle.weekMode, cycle.sixDayWeeks, cycle.daysPerWeek, true}, g_periodsPerDay);
        for (const std::string& fault :
             RecordFaults(expected, OnlyFiles(ReadFolderBytes(folder), cycleFiles), "."))
            afterFaults.push_back("the state after the cycle change: " + fault);
        c->after = cycleFilesOnDisk();
    }
    auto cycleWhole = [&](const CycleStep& c, std::vector<std::string>* lines) {
        const Files now = cycleFilesOnDisk();
        if (now == c.before || now == c.after) return 0;
        const Difference fromBefore = Differ(c.before, now), fromAfter = Differ(c.after, now);
        const Difference& d = fromBefore.files < fromAfter.files ? fromBefore : fromAfter;
        for (const std::string& name : d.names) lines->push_back("cycle files: " + name);
        return std::max(1, d.files);
    };
    const bool spanPhases =
        options.phase.empty() || options.phase == "span division" || options.phase == "span add" ||
        options.phase.rfind("span change", 0) == 0 || options.phase.rfind("cycle change", 0) == 0;
    for (const std::string& fault : afterFaults) {
        if (spanPhases && figures.faults.size() < 20) figures.faults.push_back(fault);
    }

    // A teacher's deleting screen: a piece, the first teacher and the last
    // class deleted, as the teacher answers yes; then the program's exit
    // (the screen's closing save, the board's leaving, the last save). The
    // same with 時間割保存 made while the screen is still open. What each
    // is to leave is worked out from the files before it: the records of
    // the three gone from every file, every other record kept.
    struct Deleted {
        std::string piece, teacher, cls;
    } deleted;
    auto deleteThree = [&] {
        AnsweringYes([&] {
            deleted.teacher.assign(g_teachers[0].code, 10);
            deleted.cls.assign(g_classes[g_classCount - 1].code, 10);
            int head = 0;
            for (int row = 1, heads = 0; row <= g_pieceCount && head == 0; ++row) {
                if (IsPieceHeadRow(g_pieces[row - 1]) && ++heads == 2) head = row;
            }
            deleted.piece.assign(g_pieces[head - 1].code, 10);
            {
                const RowOrderScope scope;
                DeletePiece(head);
            }
            g_currentScreenType = SCREEN_TEACHER_INFO;
            DeleteMasterRecord(SCREEN_TEACHER_INFO, 1);
            DeleteMasterRecord(SCREEN_CLASS_INFO, g_classCount);
        });
    };
    auto exitProgram = [&] {
        AnsweringYes([&] {
            SaveOnScreenClosed(SCREEN_TEACHER_INFO);
            SaveWorkCopyOnLeave(folder);
            SaveOnScreenClosed(g_currentScreenType);
        });
    };
    auto deleteAndExit = [&] {
        deleteThree();
        exitProgram();
    };
    auto deleteSaveTimetableAndExit = [&] {
        deleteThree();
        AnsweringYes([] { SaveTimetable("SAMPLE"); });
        exitProgram();
    };
    const bool deletePhases = options.phase.empty() || options.phase.rfind("deletes", 0) == 0;
    for (const auto& step : {std::function<void()>(deleteAndExit),
                             std::function<void()>(deleteSaveTimetableAndExit)}) {
        if (!deletePhases) break;
        Refill(folder, sample);
        start();
        const Files from = KeptFiles(folder);
        step();
        const Files to = KeptFiles(folder);
        for (const std::string& fault :
             DeletionFaults(from, to, {deleted.piece, deleted.teacher, deleted.cls}))
            afterFaults.push_back("the state after the deletes: " + fault);
    }
    if (deletePhases && !spanPhases) {
        for (const std::string& fault : afterFaults) {
            if (fault.find("deletes") != std::string::npos && figures.faults.size() < 20)
                figures.faults.push_back(fault);
        }
    }

    // Two spans beside the whole year, each with a copy of its files, and
    // the next start, which carries what a run ended before carrying left.
    const std::vector<std::string> twoSpans = {"04010731", "09011231"};
    auto startCarrying = [&] {
        const int started = startWithSpans();
        CarryNotesLeftBehind();
        return started;
    };
    auto withTwoSpans = [&] {
        for (const std::string& span : twoSpans) {
            fs::create_directories(fs::path(folder) / span);
            for (const auto& [name, bytes] : FolderFiles(folder))
                WriteBytes(folder + "/" + span + "/" + name, bytes);
        }
        WriteBytes(folder + "/" + kSpanListFileName,
                   "01,0401,0331,\r\n02,0401,0731,\r\n03,0901,1231,\r\n");
        AnsweringYes([&] { startCarrying(); });
    };
    // A teacher, a class and a room deleted on their screens in the whole
    // year, a sheet painting behind them; then each screen closed, the
    // first closing saving the whole year, each carrying its kind's notes.
    struct SpanDeleted {
        int screen;
        const char* file;
        std::string code;
    };
    std::vector<SpanDeleted> spanDeleted = {{SCREEN_TEACHER_INFO, "KVRTEAB0.DAT", {}},
                                            {SCREEN_CLASS_INFO, "KVRCLAB0.DAT", {}},
                                            {SCREEN_ROOM_INFO, "KVRROMB0.DAT", {}}};
    auto deleteWithSpans = [&] {
        SetSpanPropagator([](int screenType, const CTableSnapshot& before) {
            PropagateToSpans(screenType, before);
        });
        AnsweringYes([&] {
            spanDeleted[0].code.assign(g_teachers[0].code, 10);
            spanDeleted[1].code.assign(g_classes[0].code, 10);
            spanDeleted[2].code.assign(g_rooms[0].code, 10);
            for (const SpanDeleted& d : spanDeleted) {
                g_currentScreenType = d.screen;
                BringScreenToFront(SCREEN_ALL_CLASSES_TIMETABLE);
                DeleteMasterRecord(d.screen, 1);
            }
            for (const SpanDeleted& d : spanDeleted) SaveOnScreenClosed(d.screen);
        });
        SetSpanPropagator(nullptr);
    };
    // Every span names each deleted code as the whole year does.
    auto spansAgree = [&](std::vector<std::string>* lines) {
        for (const SpanDeleted& d : spanDeleted) {
            const bool whole = ReadBytes(folder + "/" + d.file).find(d.code) != std::string::npos;
            for (const std::string& span : twoSpans) {
                const std::string path = folder + "/" + span + "/" + d.file;
                const bool there = ReadBytes(path).find(d.code) != std::string::npos;
                if (there == whole) continue;
                ++figures.spansDisagreeing;
                lines->push_back(span + "/" + d.file + (there ? " still names " : " lost ") +
                                 d.code + (whole ? ", which the whole year keeps" : ""));
            }
        }
        return 0;
    };
    const bool carryPhase = options.phase.empty() || options.phase == "spans after deletes";
    if (carryPhase) {
        // The state after the step: the three gone from the whole year and
        // from both spans.
        Refill(folder, sample);
        withTwoSpans();
        deleteWithSpans();
        std::vector<std::string> lines;
        spansAgree(&lines);
        for (const SpanDeleted& d : spanDeleted) {
            if (ReadBytes(folder + "/" + d.file).find(d.code) != std::string::npos)
                lines.push_back(std::string(d.file) + " still names " + d.code);
        }
        for (const std::string& line : lines) {
            if (figures.faults.size() < 20)
                figures.faults.push_back("the state after the carried deletes: " + line);
        }
    }

    // A sequence of edits of kinds the spans keep, in the whole year with a
    // sheet in front, their lists open together: a meeting added, a grade
    // deleted, a teacher deleted and another added in the same visit; then
    // each list closed, the first closing saving the whole year, each
    // carrying its kind's notes.
    struct SequenceCodes {
        std::string grade, teacher, newTeacher;
    } sequence;
    auto editSequences = [&] {
        SetSpanPropagator([](int screenType, const CTableSnapshot& before) {
            PropagateToSpans(screenType, before);
        });
        AnsweringYes([&] {
            g_currentScreenType = SCREEN_MEETING_INFO;
            BringScreenToFront(SCREEN_ALL_CLASSES_TIMETABLE);
            CreateMasterRecord(SCREEN_MEETING_INFO, "研修会");
            sequence.grade.assign(g_grades[0].code, 10);
            g_currentScreenType = SCREEN_GRADE_INFO;
            BringScreenToFront(SCREEN_ALL_CLASSES_TIMETABLE);
            DeleteMasterRecord(SCREEN_GRADE_INFO, 1);
            sequence.teacher.assign(g_teachers[g_teacherCount - 1].code, 10);
            g_currentScreenType = SCREEN_TEACHER_INFO;
            BringScreenToFront(SCREEN_ALL_CLASSES_TIMETABLE);
            DeleteMasterRecord(SCREEN_TEACHER_INFO, g_teacherCount);
            CreateMasterRecord(SCREEN_TEACHER_INFO, "森本");
            sequence.newTeacher.assign(g_teachers[g_teacherCount - 1].code, 10);
            for (const int screen : {SCREEN_MEETING_INFO, SCREEN_GRADE_INFO, SCREEN_TEACHER_INFO})
                SaveOnScreenClosed(screen);
        });
        SetSpanPropagator(nullptr);
    };
    // The codes of a record file's lines (after its header).
    auto codesOf = [](const std::string& bytes) {
        std::set<std::string> codes;
        const std::vector<std::string> lines = CrLfLines(bytes);
        for (std::size_t n = 1; n < lines.size(); ++n)
            if (lines[n].size() >= 10) codes.insert(lines[n].substr(0, 10));
        return codes;
    };
    // Every span names the meetings, grades and teachers the whole year
    // names, has the name of each in its dictionary, so that it loads
    // whole, names a deleted record nowhere and gives the new teacher no
    // lesson.
    auto spansAsWholeYear = [&](std::vector<std::string>* lines) {
        for (const std::string& span : twoSpans) {
            const std::string at = folder + "/" + span + "/";
            const std::set<std::string> names = codesOf(ReadBytes(at + "KVRCODB0.DAT"));
            for (const char* file : {"KVRMEEB0.DAT", "KVRGRAB0.DAT", "KVRTEAB0.DAT"}) {
                const std::set<std::string> whole = codesOf(ReadBytes(folder + "/" + file));
                const std::set<std::string> there = codesOf(ReadBytes(at + file));
                if (there != whole) {
                    ++figures.spansDisagreeing;
                    lines->push_back(span + "/" + file +
                                     " names other records than the whole year");
                }
                for (const std::string& code : there) {
                    if (names.count(code) != 0 || code.compare(1, 4, "9999") == 0) continue;
                    ++figures.spansDisagreeing;
                    lines->push_back(span + " has no name for " + code + ": it cannot be loaded");
                }
            }
            for (const std::string& code : {sequence.grade, sequence.teacher}) {
                if (ReadBytes(folder + "/KVRTEAB0.DAT").find(code) != std::string::npos ||
                    ReadBytes(folder + "/KVRGRAB0.DAT").find(code) != std::string::npos)
                    continue;
                for (const auto& [name, bytes] : FolderFiles(folder + "/" + span)) {
                    if (name.size() < 4 || name.substr(name.size() - 4) != ".DAT" ||
                        bytes.find(code) == std::string::npos)
                        continue;
                    ++figures.spansDisagreeing;
                    lines->push_back(span + "/" + name + " still names the deleted " + code);
                }
            }
            if (sequence.newTeacher != sequence.teacher &&
                ReadBytes(at + "KVRLESB0.DAT").find(sequence.newTeacher) != std::string::npos) {
                ++figures.spansDisagreeing;
                lines->push_back(span + " gives the new teacher " + sequence.newTeacher +
                                 " lessons");
            }
        }
        return 0;
    };
    const bool sequencePhase = options.phase.empty() || options.phase == "spans after a sequence";
    if (sequencePhase) {
        Refill(folder, sample);
        withTwoSpans();
        editSequences();
        std::vector<std::string> lines;
        spansAsWholeYear(&lines);
        for (const std::string& line : lines) {
            if (figures.faults.size() < 20)
                figures.faults.push_back("the state after the carried sequence: " + line);
        }
    }

    std::vector<Phase> phases = {
        {"start", nothing, [&] { start(); }, start, {}, false, nullptr},
        {"save", [&] { start(); }, save, start, {}, false, nullptr},
        {"start with a read failing", nothing, startAndSave, start, {}, true, nullptr},
        {"start after a cut commit", cutCommits, [&] { start(); }, start, cut, false, nullptr},
        {"import",
         [&] { startDataSet(); },
         [&] { AnsweringYes([&] { ImportSharedKinds(folder, source, Rooms()); }); },
         startWithSpans,
         {},
         false,
         nullptr,
         false},
        {"export",
         earlierExport,
         [&] { AnsweringYes([&] { ExportSharedKinds(folder, target, Every()); }); },
         startDataSet,
         {},
         false,
         exportWhole},
        {"span division", [&] { startDataSet(); }, divide, startWithSpans, {}, false, nullptr},
        {"span add", startWithSpans, addSpan, startWithSpans, {}, false, nullptr},
        {"span change", withSpan, changeSpan, startWithSpans, {}, false, nullptr},
        {"span change from two weeks",
         withTwoWeekSpan,
         changeSpan,
         startWithSpans,
         {},
         false,
         nullptr},
        {"cycle change", savedWeekly, [&] { changeCycle(3); }, startWithSpans, {}, false, nullptr},
        {"cycle change to one week",
         savedTwoWeeks,
         [&] { changeCycle(0); },
         startWithSpans,
         {},
         false,
         nullptr},
        {"deletes then exit", [&] { start(); }, deleteAndExit, start, {}, false, nullptr},
        {"deletes, timetable save, exit",
         [&] {
             // The timetable saved before under the name it is saved again.
             fs::copy_file(fs::path(sample) / "SAMPLE.KVR", fs::path(folder) / "SAMPLE.KVR");
             start();
         },
         deleteSaveTimetableAndExit,
         start,
         {},
         false,
         nullptr},
        {"spans after deletes", withTwoSpans, deleteWithSpans, startCarrying, {}, false, nullptr},
        {"spans after a sequence", withTwoSpans, editSequences, startCarrying, {}, false, nullptr},
    };
    for (Phase& phase : phases) {
        const std::string name = phase.name;
        if (name == "start after a cut commit") {
            phase.toldToCheck = &cutTemporaries;
        } else if (name == "import") {
            phase.saysUndone = "「読込」が途中で終わっていたため、取り消しました";
            phase.saysFinished = "「読込」が途中で終わっていたため、最後まで行いました";
        } else if (name == "span division") {
            phase.keepsDataSet = true;
            phase.checkAfterStart = [&](std::vector<std::string>* lines) {
                return SpansWhole(folder, undivided, divided, lines);
            };
            phase.leftAsBefore = [&] { return SpansOnDisk(folder) == undivided; };
        } else if (name == "span add") {
            phase.keepsDataSet = true;
            phase.checkAfterStart = [&](std::vector<std::string>* lines) {
                return SpansWhole(folder, withoutAdded, withAdded, lines);
            };
            phase.leftAsBefore = [&] { return SpansOnDisk(folder) == withoutAdded; };
        } else if (name == "span change") {
            phase.keepsDataSet = true;
            phase.checkAfterStart = [&](std::vector<std::string>* lines) {
                return SpansWhole(folder, unchanged, changed, lines);
            };
            phase.leftAsBefore = [&] { return SpansOnDisk(folder) == unchanged; };
        } else if (name == "span change from two weeks") {
            phase.keepsDataSet = true;
            phase.checkAfterStart = [&](std::vector<std::string>* lines) {
                return SpansWhole(folder, unchangedTwoWeeks, changedTwoWeeks, lines);
            };
            phase.leftAsBefore = [&] { return SpansOnDisk(folder) == unchangedTwoWeeks; };
        } else if (name.rfind("cycle change", 0) == 0) {
            const CycleStep& c = name == "cycle change" ? toTwoWeeks : toOneWeek;
            phase.saysUndone = "サイクルの変更が途中で終わっていたため、取り消しました";
            phase.saysFinished = "サイクルの変更が途中で終わっていたため、最後まで行いました";
            phase.checkAfterStart = [&](std::vector<std::string>* lines) {
                return cycleWhole(c, lines);
            };
        } else if (name.rfind("deletes", 0) == 0) {
            if (name != "deletes then exit") phase.withPartFailed = deleteAndExit;
            phase.saysUndone = "保存が途中で終わっていたため、取り消しました";
            phase.saysFinished = "保存が途中で終わっていたため、最後まで行いました";
        } else if (name == "spans after deletes") {
            phase.saysFinished = "期間への反映が途中で終わっていたため、最後まで行いました";
            phase.checkAfterStart = spansAgree;
        } else if (name == "spans after a sequence") {
            phase.saysFinished = "期間への反映が途中で終わっていたため、最後まで行いました";
            phase.checkAfterStart = spansAsWholeYear;
        }
    }
    for (const Phase& phase : phases) {
        if (!options.phase.empty() && options.phase != phase.name) continue;
        const int before = figures.operations;
        TryEveryOperation(set, folder, sample, phase, options, &figures);
        const int operations = figures.operations - before;
        if (std::string_view(phase.name) == "start") figures.startOperations = operations;
        if (std::string_view(phase.name) == "save") figures.saveOperations = operations;
    }
    fs::remove_all(source);
    fs::remove_all(target);
    UseHardLinks(true);
    SkipDiskSync(false);
    return figures;
}

}  // namespace kvr::test
