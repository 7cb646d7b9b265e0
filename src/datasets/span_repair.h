// What a change of the spans ended half way leaves, mended at start-up once
// the span list is read: a span's folder and the list are changed one after
// the other, and a program ended between them leaves a folder no span names
// or a span whose folder is gone.
#pragma once

#include <string>

namespace kvr {

// Finishes a change of dates or a division whose list was written (the
// span's folder made anew takes its name, the folder it replaced goes) and
// undoes one whose list was not (the replaced folder takes its name back);
// removes what an add or a delete left under their working names, takes a
// complete span folder that no span names into the list (an add that ended
// before the list was written), drops a listed span whose folder is gone (a
// delete that did), and writes the list when it changed. Nothing while the
// list could not be read. What was mended, as told to the current host; ""
// for nothing.
std::string RepairSpanFolders();

}  // namespace kvr
