// A span's copy of the basic-settings file carries the span's week: days
// per week on line 8, week mode on line 20, the Saturday flag on line 27.
#pragma once

#include <string_view>

namespace kvr {

// Rewrites those three lines of folder\KVRBAS00.DAT as "%4d" and keeps every
// other byte; written through a temporary file and a commit, so a failure
// leaves the file as it was. 1 written; 0 not (the message was shown).
int RewriteSpanBasicSettings(std::string_view folder, int daysPerWeek, int weekMode,
                             int sixDayWeeks);

}  // namespace kvr
