#include "data/span_list.h"

#include <string>

#include "data/commit_batch.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/native_path.h"

namespace kvr {

SpanNode* g_spanList = nullptr;
SpanNode* g_currentSpan = nullptr;
bool g_spanListUnread = false;

std::string SpanFolderUnder(std::string_view root, const SpanNode* node) {
    if (node == nullptr || node == g_spanList) return std::string(root);
    return JoinFolder(root, std::string(node->start, 4) + std::string(node->end, 4));
}

std::string SpanWorkFolder(const SpanNode* node) {
    return SpanFolderUnder(g_dataSetDir.empty() ? g_baseDir : g_dataSetDir, node);
}

std::string WorkCopyFolder() {
    return SpanWorkFolder(g_currentSpan);
}

void CopyToSpanFolders(std::string_view folder, std::string_view baseName,
                       std::string_view committedPath) {
    if (g_spanList == nullptr || IsCapturingLines()) return;
    // Within a save of many kinds, the copies are made from the file once it is in place.
    if (QueueAfterCommit([folder = std::string(folder), baseName = std::string(baseName),
                          committed = std::string(committedPath)] {
            CopyToSpanFolders(folder, baseName, committed);
        }))
        return;
    const std::string_view root = g_dataSetDir.empty() ? folder : std::string_view(g_dataSetDir);
    for (const SpanNode* span = g_spanList->next; span != nullptr; span = span->next) {
        const std::string spanFolder = SpanFolderUnder(root, span);
        if (!DirectoryExists(spanFolder) || SameFolder(spanFolder, folder)) continue;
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
