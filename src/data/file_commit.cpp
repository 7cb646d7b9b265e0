#include "data/file_commit.h"

#include <string>

#include "data/native_path.h"

namespace kvr {

namespace {

// The backup takes a second name of the data file (a link, or a copy), so
// the data file itself never leaves its name; the new backup is made under
// a name of its own and moved over the old one, so that a data file that
// had a backup has one at every instant.
bool MakeBackup(std::string_view dataPath, std::string_view bakPath) {
    return LinkOrCopyFileOver(dataPath, bakPath);
}

}  // namespace

int CommitDataFile(std::string_view dataPath, std::string_view bakPath, std::string_view tmpPath) {
    if (!FileExists(tmpPath)) {
        if (!FileExists(dataPath) && FileExists(bakPath)) {
            // Restored through a name of its own, so the data file appears
            // whole or not at all and the backup stays.
            const std::string restoring = std::string(tmpPath) + "R";
            if (!LinkOrCopyFile(bakPath, restoring) || !RenameFile(restoring, dataPath))
                RemoveFile(restoring);
        }
        return kNothingToCommit;
    }
    const int result = CommitFlushedFile(dataPath, bakPath, tmpPath, SyncFile(tmpPath));
    // The renames stand on the disk only once the folder is flushed.
    if (result == kCommitted) SyncFolder(FolderOfPath(dataPath));
    return result;
}

int CommitFlushedFile(std::string_view dataPath, std::string_view bakPath, std::string_view tmpPath,
                      bool synced) {
    const bool hadData = FileExists(dataPath);
    // The new file takes the old one's name as it stands on disk, whatever
    // case the caller spells it in: whoever looks for the file finds it again.
    const std::string target = hadData ? SpelledAsOnDisk(dataPath) : std::string(dataPath);
    // The new bytes reach the disk before they are given the data file's name.
    if (!synced || (hadData && !MakeBackup(target, bakPath)) || !RenameFile(tmpPath, target)) {
        // With a data file in place the temporary file is a copy of what is
        // still in memory; without one it is the only copy on disk.
        if (FileExists(target)) RemoveFile(tmpPath);
        return kCommitFailed;
    }
    return kCommitted;
}

}  // namespace kvr
