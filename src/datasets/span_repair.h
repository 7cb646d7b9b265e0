// What a change of the spans ended half way leaves, mended at start-up once
// the span list is read: a span's folder and the list are changed one after
// the other, and a program ended between them leaves a folder no span names
// or a span whose folder is gone.
#pragma once

#include <string>

namespace kvr {

// Removes what an add or a delete left under their working names, takes a
// complete span folder that no span names into the list (an add or a change
// of dates that ended before the list was written), drops a listed span
// whose folder is gone (a delete or a change of dates that did), and writes
// the list when it changed. Nothing while the list could not be read. What
// was mended, as told to the current host; "" for nothing.
std::string RepairSpanFolders();

}  // namespace kvr
