#include "data/span_list.h"

#include <string>

#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/native_path.h"

namespace kvr {

SpanNode* g_spanList = nullptr;
SpanNode* g_currentSpan = nullptr;

void CopyToSpanFolders(std::string_view folder, std::string_view baseName,
                       std::string_view committedPath) {
    if (g_spanList == nullptr) return;
    for (const SpanNode* span = g_spanList->next; span != nullptr; span = span->next) {
        const std::string spanFolder =
            JoinFolder(folder, std::string(span->start, 4) + std::string(span->end, 4));
        if (!DirectoryExists(spanFolder)) continue;
        const std::string stem = JoinFolder(spanFolder, baseName);
        const std::string tmp = stem + ".$$$";
        if (CopyFileOver(committedPath, tmp)) {
            CommitDataFile(stem + ".DAT", stem + ".BAK", tmp);
        } else {
            RemoveFile(tmp);
        }
    }
}

}  // namespace kvr
