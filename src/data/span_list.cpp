/*
 * Holds the span list's globals and resolves a node to its work folder.
 */
#include "data/span_list.h"

#include <string>

#include "data/data_paths.h"
#include "data/native_path.h"

namespace kvr {

SpanNode* g_spanList = nullptr;
SpanNode* g_currentSpan = nullptr;
bool g_spanListUnread = false;

std::string SpanFolderUnder(std::string_view root, const SpanNode* node) {
    if (node == nullptr || node == g_spanList) return std::string(root);
    // The fields have no terminator, hence the explicit 4; start 0401 and end 0715 give the folder
    // 04010715.
    return JoinFolder(root, std::string(node->start, 4) + std::string(node->end, 4));
}

std::string SpanWorkFolder(const SpanNode* node) {
    return SpanFolderUnder(g_dataSetDir.empty() ? g_baseDir : g_dataSetDir, node);
}

std::string WorkCopyFolder() {
    return SpanWorkFolder(g_currentSpan);
}

}  // namespace kvr
