#include "data/span_sync.h"

#include <algorithm>

#include "base/screen_types.h"
#include "data/code.h"

namespace kvr {

int g_currentScreenType = 0;
std::vector<std::string> g_spanSyncAddedCodes;
std::vector<std::string> g_spanSyncDeletedCodes;

void NoteSpanSyncAdded(const char* code) {
    const int type = g_currentScreenType;
    const bool synced = ScreenHas(type, kSyncedAcrossSpans);
    if (!synced) return;
    const std::string text(CodeText(code));
    if (std::find(g_spanSyncAddedCodes.begin(), g_spanSyncAddedCodes.end(), text) ==
        g_spanSyncAddedCodes.end()) {
        g_spanSyncAddedCodes.push_back(text);
    }
}

}  // namespace kvr
