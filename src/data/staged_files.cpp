#include "data/staged_files.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/native_path.h"
#include "data/opened_file.h"
#include "data/told_steps.h"

namespace kvr {

namespace {

namespace fs = std::filesystem;

constexpr char kReadyMark[] = "staged.rdy";

std::vector<std::string> FilesOf(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(FsPath(folder), ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = StoredName(entry.path().filename());
        if (!name.empty() && name != kReadyMark) names.push_back(name);
    }
    return names;
}

// The batch put in place; each step can be made again after a kill.
bool PutInPlace(std::string_view folder, std::string_view staging) {
    const std::vector<std::string> staged = FilesOf(staging);
    for (const std::string& name : staged) {
        if (!CopyFileOver(JoinFolder(staging, name), JoinFolder(folder, name), true)) return false;
    }
    for (const std::string& name : FilesOf(folder)) {
        if (std::find(staged.begin(), staged.end(), name) != staged.end()) continue;
        // What the start that finishes the batch is to tell stays noted.
        if (name == kToldStepsNoteName) continue;
        if (!RemoveFile(JoinFolder(folder, name))) return false;
    }
    return SyncFolder(folder);
}

}  // namespace

namespace {

// A folder and its files removed, the mark (if any) first.
bool RemoveFolder(std::string_view staging) {
    if (!DirectoryExists(staging)) return !PathExists(staging);
    const std::string mark = JoinFolder(staging, kReadyMark);
    if (PathExists(mark) && (!RemoveFile(mark) || !SyncFolder(staging))) return false;
    for (const std::string& name : FilesOf(staging)) {
        if (!RemoveFile(JoinFolder(staging, name))) return false;
    }
    if (!AllowFileOp(FileOp::kRemove, staging)) return false;
    std::error_code ec;
    return fs::remove(FsPath(staging), ec) && !ec;
}

// Where a batch that was put in place goes before its files are removed:
// a start that finds it knows the batch was finished, however far the
// removal went.
std::string PlacedFolder(std::string_view staging) {
    return std::string(staging) + kPlacedSuffix;
}

// After the batch is in place the staging folder leaves its name in one
// rename, so that no start ever finds it without its mark and takes the
// batch for one never begun; its files go after.
bool RetireStagingFolder(std::string_view folder, std::string_view staging) {
    const std::string placed = PlacedFolder(staging);
    if (!RemoveFolder(placed) || !RenameFile(staging, placed)) return false;
    // From here the batch is in place whatever fails: what is left of the
    // folder goes at a later start.
    SyncFolder(folder);
    RemoveFolder(placed);
    return true;
}

using PutBatch = bool (*)(std::string_view folder, std::string_view staging);

StagedBatch FinishBatch(std::string_view folder, std::string_view staging, PutBatch put) {
    if (!DirectoryExists(staging)) {
        // A batch put in place whose staging folder was being removed.
        if (!DirectoryExists(PlacedFolder(staging))) return StagedBatch::kNone;
        RemoveFolder(PlacedFolder(staging));
        return StagedBatch::kWasPlaced;
    }
    if (!FileExists(JoinFolder(staging, kReadyMark))) {
        // The folder's files were never touched: a staging folder that
        // cannot go now goes at a later start.
        RemoveFolder(staging);
        return StagedBatch::kDropped;
    }
    return put(folder, staging) && RetireStagingFolder(folder, staging) ? StagedBatch::kFinished
                                                                        : StagedBatch::kFailed;
}

}  // namespace

bool RemoveStagingFolder(std::string_view staging) {
    return RemoveFolder(staging);
}

bool CommitStagedFiles(std::string_view folder, std::string_view staging) {
    std::vector<std::string> paths;
    for (const std::string& name : FilesOf(staging)) paths.push_back(JoinFolder(staging, name));
    const std::vector<bool> synced = SyncFiles(paths);
    if (std::find(synced.begin(), synced.end(), false) != synced.end()) return false;
    if (!WriteFileOver(JoinFolder(staging, kReadyMark), "") || !SyncFolder(staging)) return false;
    return PutInPlace(folder, staging) && RetireStagingFolder(folder, staging);
}

StagedBatch FinishStagedFiles(std::string_view folder, std::string_view staging) {
    return FinishBatch(folder, staging, PutInPlace);
}

namespace {

bool SameBytes(const std::string& a, const std::string& b) {
    std::string x, y;
    return ReadWholeFile(a, &x) && ReadWholeFile(b, &y) && x == y;
}

// The names the mark of a batch of data files lists.
std::vector<std::string> MarkedNames(std::string_view staging) {
    return SmallFileLines(JoinFolder(staging, kReadyMark));
}

// Each marked file put in place through a commit of its own; each step can
// be made again after a kill, and a file already in place is passed over.
bool PutDataFilesInPlace(std::string_view folder, std::string_view staging, bool passOverSame) {
    const std::vector<std::string> names = MarkedNames(staging);
    if (names.empty()) return false;
    bool placed = false;
    for (const std::string& name : names) {
        const std::string staged = JoinFolder(staging, name);
        const std::string data = JoinFolder(folder, name);
        const std::string stem = data.substr(0, data.rfind('.'));
        if (!FileExists(staged)) {
            // A file the batch removes on purpose takes its backup with it
            // (the data file first): a start must not take the backup for
            // what a commit ended half way left, and put it back.
            const std::string bak = stem + ".BAK";
            if (PathExists(data) && !RemoveFile(data)) return false;
            if (PathExists(bak) && !RemoveFile(bak)) return false;
            placed = true;
            continue;
        }
        if (passOverSame && FileExists(data) && SameBytes(staged, data)) continue;
        const std::string tmp = stem + ".$$$";
        // A second name of the staged file, which reached the disk before
        // the mark (a copy where there are no links is flushed on its own).
        if (!LinkOrCopyFileOver(staged, tmp) ||
            CommitFlushedFile(data, stem + ".BAK", tmp, true) != kCommitted)
            return false;
        placed = true;
    }
    return !placed || SyncFolder(folder);
}

// The staged files flushed to the disk, then the mark naming them written.
bool MarkStagedDataFiles(std::string_view staging, const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    std::string mark;
    for (const std::string& name : names) {
        mark += name + "\r\n";
        const std::string staged = JoinFolder(staging, name);
        if (FileExists(staged)) paths.push_back(staged);
    }
    const std::vector<bool> synced = SyncFiles(paths);
    if (std::find(synced.begin(), synced.end(), false) != synced.end()) return false;
    return WriteFileOver(JoinFolder(staging, kReadyMark), mark) && SyncFolder(staging);
}

}  // namespace

bool CommitStagedDataFiles(std::string_view folder, std::string_view staging,
                           const std::vector<std::string>& names, bool passOverSame) {
    if (!MarkStagedDataFiles(staging, names)) return false;
    return PutDataFilesInPlace(folder, staging, passOverSame) &&
           RetireStagingFolder(folder, staging);
}

StagedBatch FinishStagedDataFiles(std::string_view folder, std::string_view staging) {
    return FinishBatch(folder, staging, [](std::string_view f, std::string_view s) {
        return PutDataFilesInPlace(f, s, true);
    });
}

namespace {

std::vector<std::string> g_heldFolders;

bool MakeFolder(std::string_view folder) {
    if (!AllowFileOp(FileOp::kOpenWrite, folder)) return false;
    std::error_code ec;
    fs::create_directory(FsPath(folder), ec);
    return DirectoryExists(folder);
}

}  // namespace

StagedSave CommitSaveAsOneBatch(std::string_view folder, const std::vector<StagedSaveFile>& files,
                                bool passOverSame) {
    const std::string staging = JoinFolder(folder, kSaveStagingFolder);
    auto drop = [&] {
        RemoveFolder(staging);
        for (const StagedSaveFile& file : files) {
            if (FileExists(file.tmpPath)) RemoveFile(file.tmpPath);
        }
        return StagedSave::kNotCommitted;
    };
    // A batch of an earlier save that is still to be put in place is not
    // written over.
    if (IsFolderHeldByUnfinishedBatch(folder) || FileExists(JoinFolder(staging, kReadyMark)))
        return drop();
    if (!RemoveFolder(staging) || !MakeFolder(staging)) return drop();
    std::vector<std::string> names;
    for (const StagedSaveFile& file : files) {
        if (!RenameFile(file.tmpPath, JoinFolder(staging, file.name))) return drop();
        names.push_back(file.name);
    }
    if (CommitStagedDataFiles(folder, staging, names, passOverSame)) return StagedSave::kCommitted;
    // Tried once more as the next start would: dropped when it was never
    // marked, else finished if it can be.
    switch (FinishStagedDataFiles(folder, staging)) {
        case StagedBatch::kNone:
        case StagedBatch::kFinished:
        case StagedBatch::kWasPlaced:
            return StagedSave::kCommitted;
        case StagedBatch::kDropped:
            return StagedSave::kNotCommitted;
        case StagedBatch::kFailed:
            break;
    }
    HoldFolderForUnfinishedBatch(folder);
    return StagedSave::kUnfinished;
}

std::vector<std::string> StagedFileNames(std::string_view staging) {
    // A batch of data files puts in place only those its mark names.
    const std::vector<std::string> marked = MarkedNames(staging);
    if (marked.empty()) return FilesOf(staging);
    std::vector<std::string> names;
    for (const std::string& name : marked) {
        if (FileExists(JoinFolder(staging, name))) names.push_back(name);
    }
    return names;
}

bool IsStagedBatchMarked(std::string_view staging) {
    return FileExists(JoinFolder(staging, kReadyMark));
}

std::vector<std::string> SpanFoldersIn(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(FsPath(folder), ec)) {
        if (!entry.is_directory(ec)) continue;
        const std::string name = StoredName(entry.path().filename());
        if (name.size() == 8 &&
            std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void HoldFolderForUnfinishedBatch(std::string_view folder) {
    if (!IsFolderHeldByUnfinishedBatch(folder)) g_heldFolders.emplace_back(folder);
}

bool IsFolderHeldByUnfinishedBatch(std::string_view folder) {
    for (const std::string& held : g_heldFolders) {
        if (held == folder || SameFolder(held, folder)) return true;
    }
    return false;
}

void ReleaseFoldersHeldByBatches() {
    g_heldFolders.clear();
}

namespace {

// The step folder's working name while its mark is written.
std::string StepFolderMaking(const std::string& stepFolder) {
    return stepFolder + "_new";
}

std::string WithoutTrailingSeparator(std::string_view folder) {
    std::string text(folder);
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    return text;
}

// How the step's mark names a folder: "" the data set's folder, the name
// of one directly inside it, else the whole path.
std::string StepFolderName(std::string_view root, std::string_view folder) {
    const std::string path = WithoutTrailingSeparator(folder);
    if (SameFolder(path, root)) return "";
    const std::size_t cut = path.find_last_of("/\\");
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    if (!name.empty() && SameFolder(path, JoinFolder(root, name))) return name;
    return path;
}

std::string StepFolderPath(std::string_view root, const std::string& name) {
    if (name.empty()) return std::string(root);
    if (name.find_first_of("/\\:") != std::string::npos) return name;
    return JoinFolder(root, name);
}

std::vector<std::string> SplitAtTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', at);
        fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) return fields;
        at = tab + 1;
    }
}

// Every folder the mark lists finished as a batch of data files (its own
// mark written first when the step ended before it), then the step's mark
// removed. Each step can be made again after a kill.
bool PutStepInPlace(std::string_view root) {
    const std::string stepFolder = JoinFolder(root, kFolderStepFolder);
    const std::vector<std::string> lines = MarkedNames(stepFolder);
    if (lines.empty()) return false;
    for (const std::string& line : lines) {
        std::vector<std::string> fields = SplitAtTabs(line);
        const std::string folder = StepFolderPath(root, fields.front());
        fields.erase(fields.begin());
        const std::string staging = JoinFolder(folder, kFolderStepStagingFolder);
        if (DirectoryExists(staging) && !IsStagedBatchMarked(staging) &&
            !MarkStagedDataFiles(staging, fields))
            return false;
        switch (FinishStagedDataFiles(folder, staging)) {
            case StagedBatch::kNone:
            case StagedBatch::kFinished:
            case StagedBatch::kWasPlaced:
                break;
            case StagedBatch::kDropped:
            case StagedBatch::kFailed:
                return false;
        }
    }
    return RemoveFolder(stepFolder) && SyncFolder(root);
}

}  // namespace

StagedSave CommitFoldersAsOneStep(std::string_view root, const std::vector<FolderStepPart>& parts) {
    if (parts.empty()) return StagedSave::kCommitted;
    const std::string stepFolder = JoinFolder(root, kFolderStepFolder);
    std::vector<std::string> stagings;
    for (const FolderStepPart& part : parts)
        stagings.push_back(JoinFolder(part.folder, kFolderStepStagingFolder));
    auto removeTemporaries = [&] {
        for (const FolderStepPart& part : parts) {
            for (const StagedSaveFile& file : part.files) {
                if (FileExists(file.tmpPath)) RemoveFile(file.tmpPath);
            }
        }
    };
    auto hold = [&] {
        for (const FolderStepPart& part : parts) HoldFolderForUnfinishedBatch(part.folder);
        return StagedSave::kUnfinished;
    };
    // Dropped, the staging folders go only once no mark can name them.
    auto drop = [&] {
        if (!RemoveFolder(stepFolder)) return hold();
        for (const std::string& staging : stagings) RemoveFolder(staging);
        removeTemporaries();
        return StagedSave::kNotCommitted;
    };
    // A step of before that waits for a start is not written over.
    if (DirectoryExists(stepFolder)) {
        removeTemporaries();
        return StagedSave::kNotCommitted;
    }
    for (const FolderStepPart& part : parts) {
        if (IsFolderHeldByUnfinishedBatch(part.folder)) return drop();
    }
    std::string mark;
    for (std::size_t n = 0; n < parts.size(); ++n) {
        const FolderStepPart& part = parts[n];
        const std::string& staging = stagings[n];
        if (!RemoveFolder(staging) || !MakeFolder(staging)) return drop();
        mark += StepFolderName(root, part.folder);
        std::vector<std::string> paths;
        for (const StagedSaveFile& file : part.files) {
            if (!RenameFile(file.tmpPath, JoinFolder(staging, file.name))) return drop();
            paths.push_back(JoinFolder(staging, file.name));
            mark += "\t" + file.name;
        }
        for (const auto& [name, bytes] : part.written) {
            if (!WriteFileOver(JoinFolder(staging, name), bytes)) return drop();
            mark += "\t" + name;
        }
        for (const std::string& name : part.removed) mark += "\t" + name;
        mark += "\r\n";
        const std::vector<bool> synced = SyncFiles(paths);
        if (std::find(synced.begin(), synced.end(), false) != synced.end() || !SyncFolder(staging))
            return drop();
    }
    // The moment the step is taken: the step folder, made whole with its
    // mark under a working name, takes its name. A start never finds it
    // without its mark.
    const std::string making = StepFolderMaking(stepFolder);
    if (!RemoveFolder(making) || !MakeFolder(making) ||
        !WriteFileOver(JoinFolder(making, kReadyMark), mark) || !SyncFolder(making) ||
        !RenameFile(making, stepFolder) || !SyncFolder(root)) {
        RemoveFolder(making);
        return drop();
    }
    if (PutStepInPlace(root)) return StagedSave::kCommitted;
    // Tried once more as the next start would.
    if (FinishFolderStep(root) == StagedBatch::kFinished) return StagedSave::kCommitted;
    return hold();
}

StagedBatch FinishFolderStep(std::string_view root) {
    const std::string stepFolder = JoinFolder(root, kFolderStepFolder);
    // A step folder never named: no folder was touched.
    RemoveFolder(StepFolderMaking(stepFolder));
    if (DirectoryExists(stepFolder)) {
        if (IsStagedBatchMarked(stepFolder))
            return PutStepInPlace(root) ? StagedBatch::kFinished : StagedBatch::kFailed;
        // The mark was never whole: no folder was touched.
        RemoveFolder(stepFolder);
    }
    bool dropped = false;
    std::vector<std::string> folders = {std::string(root)};
    for (const std::string& span : SpanFoldersIn(root)) folders.push_back(JoinFolder(root, span));
    for (const std::string& folder : folders) {
        const std::string staging = JoinFolder(folder, kFolderStepStagingFolder);
        const StagedBatch batch = FinishStagedDataFiles(folder, staging);
        dropped = dropped || batch == StagedBatch::kDropped;
        if (batch == StagedBatch::kFailed) return StagedBatch::kFailed;
    }
    return dropped ? StagedBatch::kDropped : StagedBatch::kNone;
}

}  // namespace kvr
