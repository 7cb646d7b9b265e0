#include "master/span_edit_rules.h"

#include <algorithm>

#include "data/code.h"
#include "data/span_list.h"
#include "data/span_sync.h"

namespace kvr {

std::vector<std::string> g_spanSyncDeletedCodes;

bool IsSpanSyncScreen(int screenType) {
    return screenType == 101 || screenType == 202 || (screenType >= 204 && screenType <= 208);
}

bool IsWholeYearSpan(const SpanNode* span) {
    return g_spanList == nullptr || span == g_spanList;
}

int MayEditInCurrentSpan(int screenType, const SpanNode* span) {
    if (screenType == 209 || screenType == 301 || screenType == 604 || screenType == 606) return 1;
    return IsWholeYearSpan(span) ? 1 : 0;
}

void NoteSpanSyncDeleted(const char* code) {
    if (!IsSpanSyncScreen(g_currentScreenType)) return;
    const std::string key(CodeText(code));
    auto& added = g_spanSyncAddedCodes;
    added.erase(std::remove(added.begin(), added.end(), key), added.end());
    if (std::find(g_spanSyncDeletedCodes.begin(), g_spanSyncDeletedCodes.end(), key) ==
        g_spanSyncDeletedCodes.end()) {
        g_spanSyncDeletedCodes.push_back(key);
    }
}

}  // namespace kvr
