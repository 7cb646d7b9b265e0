// Codes added on the screens whose edits are carried from the whole year
// into the spans, remembered until the spans are updated.
#pragma once

#include <string>
#include <vector>

namespace kvr {

// The screen type of the screen the user works in (101-900).
extern int g_currentScreenType;
extern std::vector<std::string> g_spanSyncAddedCodes;
// Codes deleted on those screens.
extern std::vector<std::string> g_spanSyncDeletedCodes;

// Remembers the 10-character code when the current screen is one whose
// edits are carried into the spans (101, 202, 204-208), once.
void NoteSpanSyncAdded(const char* code);

}  // namespace kvr
