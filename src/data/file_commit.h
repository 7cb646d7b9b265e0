// Every data file is written to a temporary file beside it and then put in
// place: the previous file becomes the backup, the new one takes its name.
#pragma once

#include <string_view>

namespace kvr {

enum CommitResult {
    kCommitted = 0,
    kNothingToCommit = 1,
    // A remove or rename failed: the data file is the one of before (the
    // old backup may already be gone), the temporary file is deleted.
    kCommitFailed = 2,
};

// Without a temporary file an interrupted earlier commit is undone (the
// backup becomes the data file again when the data file is missing).
int CommitDataFile(std::string_view dataPath, std::string_view bakPath, std::string_view tmpPath);

// The empty hook some writers call before their commit and many colour
// handlers call first (0: keep the defaults).
inline int ReturnZero() {
    return 0;
}

}  // namespace kvr
