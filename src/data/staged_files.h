// A folder's files replaced by those of a staging folder inside it as one
// batch. The staging folder is made whole first; a mark in it then says
// that the batch is to be put in place, and only after the mark is there is
// any file of the folder touched. A start that finds the mark finishes the
// batch (each step can be made again); one that finds a staging folder
// without it removes the folder, and the folder's files are those of before.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvr {

// Where the shared-entry import builds the data set it puts in place, the
// folder it works the extracts in, and where it keeps the data set of before
// it (made anew beside the old one first).
inline constexpr char kImportStagingFolder[] = "import_work";
inline constexpr char kImportWorkFolder[] = "import";
inline constexpr char kImportBackupFolder[] = "import_backup";
inline constexpr char kImportBackupMakingFolder[] = "import_backup_new";
// Where a change of the whole year's week cycle builds the data set's files
// it rewrites.
inline constexpr char kCycleStagingFolder[] = "cycle_work";
// Where a save of several files of one folder (master-data kinds, with the
// timetable that names their pieces) gathers them before they are put in
// place together.
inline constexpr char kSaveStagingFolder[] = "save_work";
// The staging folder's name, with this added, once its batch is in place
// and while its files are removed.
inline constexpr char kPlacedSuffix[] = "_done";

// Marks staging ready, puts each of its files in place of the folder's file
// of that name (whole, through a temporary name and a move), removes the
// folder's files the staging folder lacks (subfolders are not touched), and
// then the staging folder (renamed first, so that a start can tell a batch
// put in place from one never begun). False when a step failed; the mark then stays
// and the next start finishes the batch, unless the caller removes the
// staging folder first.
bool CommitStagedFiles(std::string_view folder, std::string_view staging);

// Removes the staging folder with its files, the mark first; true when it
// is gone (or was never there).
bool RemoveStagingFolder(std::string_view staging);

enum class StagedBatch {
    kNone,       // no staging folder
    kFinished,   // the mark was there: the batch is in place now
    kWasPlaced,  // the batch had been put in place whole; only its folder was left
    kDropped,    // no mark: the unfinished staging folder was dropped
    kFailed,     // the batch could not be finished: the folder is part old, part new
};
// For the start: finishes or drops what an interrupted batch left.
StagedBatch FinishStagedFiles(std::string_view folder, std::string_view staging);

// A batch of some data files of a folder ("NAME.DAT", as names lists them):
// each one staging holds is committed in place of the folder's file of that
// name as a save commits it (the file it replaces becomes its backup), and
// each one staging lacks is removed from the folder with its backup. The
// mark names the files, so that a start finishes the batch from it alone;
// a file already as staged is not committed again, so that its backup stays
// the file of before. False when a step failed: the mark then stays, unless
// nothing was marked yet (the staging folder is then the caller's to remove).
// passOverSame false: each staged file is committed, the same bytes or not
// (its backup is then the file of before), as long as the batch is not
// put in place again after a kill.
bool CommitStagedDataFiles(std::string_view folder, std::string_view staging,
                           const std::vector<std::string>& names, bool passOverSame = true);
// The files a staging folder holds to put in place: those its mark names,
// else every one but the mark.
std::vector<std::string> StagedFileNames(std::string_view staging);
// Whether a staging folder holds a batch marked to be put in place (and
// not yet put whole): the folder's files may be part old, part new.
bool IsStagedBatchMarked(std::string_view staging);
// The names of the span folders (eight digits) inside a folder.
std::vector<std::string> SpanFoldersIn(std::string_view folder);
// For the start: finishes or drops what an interrupted batch of data files
// left.
StagedBatch FinishStagedDataFiles(std::string_view folder, std::string_view staging);

// The files of a save (each a complete temporary file with the name of the
// data file it is to replace) put in place of the folder's files as one
// batch of data files through the staging folder kSaveStagingFolder.
struct StagedSaveFile {
    std::string tmpPath;
    std::string name;  // "NAME.DAT", "NAME.KVR", ...
};
enum class StagedSave {
    kCommitted,
    kNotCommitted,  // the folder's files are those of before
    kUnfinished,    // marked but neither in place nor undone: the next start
                    // puts it in place, and until then the folder is held
};
// passOverSame: a file with the bytes of the data file it would replace is
// left out, so that the backup stays what it was.
StagedSave CommitSaveAsOneBatch(std::string_view folder, const std::vector<StagedSaveFile>& files,
                                bool passOverSame);

// A step that writes the files of several folders (the carrying of the
// whole year's edits into the spans) puts them in place as one: each
// folder's files are staged in its own staging folder, and only once every
// one is whole does a mark in the step folder of the data set's folder
// list them; then each folder's batch is marked and put in place as a
// batch of data files, and the step folder goes last. A start that finds
// the mark finishes every folder it lists; one that finds staging folders
// without it removes them, and every folder is as before the step.
inline constexpr char kFolderStepStagingFolder[] = "step_work";
inline constexpr char kFolderStepFolder[] = "step_mark";

// One folder's part of such a step.
struct FolderStepPart {
    std::string folder;                 // the data set's folder or one directly inside it
    std::vector<StagedSaveFile> files;  // complete temporary files to put in place
    // Files written for the step by name with their bytes.
    std::vector<std::pair<std::string, std::string>> written;
    std::vector<std::string> removed;  // data files the step removes with their backups
};
// kNotCommitted: every folder's files are those of before; kUnfinished: the
// next start finishes the step, and until then its folders are held.
StagedSave CommitFoldersAsOneStep(std::string_view root, const std::vector<FolderStepPart>& parts);
// For the start: finishes a step whose mark is there (kFinished, or
// kFailed when a folder could not be finished), removes the staging
// folders of one never marked (kDropped), or finds nothing (kNone).
StagedBatch FinishFolderStep(std::string_view root);

// A folder whose batch could be neither finished nor undone in this run:
// nothing more is written into it until a start has finished the batch.
void HoldFolderForUnfinishedBatch(std::string_view folder);
bool IsFolderHeldByUnfinishedBatch(std::string_view folder);
// For the start: the folders' batches are its to finish.
void ReleaseFoldersHeldByBatches();

}  // namespace kvr
