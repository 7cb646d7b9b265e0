#include "master/span_edit_rules.h"

#include <algorithm>

#include "base/screen_types.h"
#include "data/code.h"
#include "data/span_list.h"
#include "data/span_sync.h"

namespace kvr {

bool IsSpanSyncScreen(int screenType) {
    return ScreenHas(screenType, kSyncedAcrossSpans);
}

bool IsWholeYearSpan(const SpanNode* span) {
    return g_spanList == nullptr || span == g_spanList;
}

int MayEditInCurrentSpan(int screenType, const SpanNode* span) {
    if (ScreenHas(screenType, kEditedInAnySpan)) return 1;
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
