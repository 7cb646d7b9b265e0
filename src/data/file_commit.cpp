#include "data/file_commit.h"

#include "data/native_path.h"

namespace kvr {

int CommitDataFile(std::string_view dataPath, std::string_view bakPath, std::string_view tmpPath) {
    if (!FileExists(tmpPath)) {
        if (!FileExists(dataPath) && FileExists(bakPath)) RenameFile(bakPath, dataPath);
        return kNothingToCommit;
    }
    const bool hadData = FileExists(dataPath);
    if (hadData) {
        if ((FileExists(bakPath) && !RemoveFile(bakPath)) || !RenameFile(dataPath, bakPath)) {
            RemoveFile(tmpPath);
            return kCommitFailed;
        }
    }
    if (!RenameFile(tmpPath, dataPath)) {
        if (hadData) RenameFile(bakPath, dataPath);
        RemoveFile(tmpPath);
        return kCommitFailed;
    }
    return kCommitted;
}

}  // namespace kvr
