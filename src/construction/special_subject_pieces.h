// The special subjects and pieces that the elective groups of the
// high-school edition stand for.
#pragma once

#include <string>
#include <vector>

namespace kvr {

// Turns every elective group not yet expanded into special subjects (one
// per run of frames) and their pieces, in memory: true when any group was.
// A group for which the tables have no room for all its rows is left as it
// is, the user is told, and nothing more is done (false).
bool ExpandElectiveGroups();
// ExpandElectiveGroups, then, unless saving was turned off, saves the four
// kinds it changed in one commit batch, each file once, telling of each
// kind that could not be written.
void BuildSpecialSubjectPieces();

// The special subjects and pieces made from the expanded elective groups
// ("JX...", "PX...") that differ from what the groups as read make now, or
// that no group makes, and those the groups make that are not there: their
// codes, each once. A group file that lost lines (cut at a line end, a code
// broken) reads without fault, and is known only so.
std::vector<std::string> SubjectsTheGroupsDoNotBearOut();

// The program saves an expansion at once; a command-line tool that was
// asked for a timetable only keeps it in memory and leaves its input as it
// found it.
void SetExpandedGroupsSaved(bool saved);

}  // namespace kvr
