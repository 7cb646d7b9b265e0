#include "data/file_commit.h"

#include "data/native_path.h"

namespace kvr {

int CommitDataFile(std::string_view dataPath, std::string_view bakPath, std::string_view tmpPath) {
    if (!FileExists(tmpPath)) {
        if (!FileExists(dataPath) && FileExists(bakPath)) RenameFile(bakPath, dataPath);
        return kNothingToCommit;
    }
    const bool hadData = FileExists(dataPath);
    // The new file takes the old one's name as it stands on disk, whatever
    // case the caller spells it in: whoever looks for the file finds it again.
    const std::string target = hadData ? SpelledAsOnDisk(dataPath) : std::string(dataPath);
    if (hadData) {
        if ((FileExists(bakPath) && !RemoveFile(bakPath)) || !RenameFile(dataPath, bakPath)) {
            RemoveFile(tmpPath);
            return kCommitFailed;
        }
    }
    if (!RenameFile(tmpPath, target)) {
        if (hadData) RenameFile(bakPath, target);
        RemoveFile(tmpPath);
        return kCommitFailed;
    }
    return kCommitted;
}

}  // namespace kvr
