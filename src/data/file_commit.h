// Every data file is written to a temporary file beside it and then put in
// place: the previous file becomes the backup, the new one takes its name.
// The data file is replaced in one step, so at every instant, a process
// killed anywhere included, a whole data file is there: the old one or the
// new one.
#pragma once

#include <string_view>

namespace kvr {

enum CommitResult {
    kCommitted = 0,
    kNothingToCommit = 1,
    // The backup could not be made or the temporary file could not take the
    // data file's name: the data file is the one of before. The temporary
    // file is deleted, unless it is the only copy of the data (there was no
    // data file), in which case it stays for the next start to name.
    kCommitFailed = 2,
};

// Without a temporary file an interrupted earlier commit is undone (the
// backup becomes the data file again when the data file is missing).
int CommitDataFile(std::string_view dataPath, std::string_view bakPath, std::string_view tmpPath);
// The rest of a commit, for a temporary file whose flush to the disk was
// tried already (synced: it succeeded); otherwise the commit fails before
// anything else is touched.
int CommitFlushedFile(std::string_view dataPath, std::string_view bakPath, std::string_view tmpPath,
                      bool synced);

// The empty hook some writers call before their commit and many colour
// handlers call first (0: keep the defaults).
inline int ReturnZero() {
    return 0;
}

}  // namespace kvr
