// The records of the kinds whose names live in the name dictionary (202,
// 204-208, 605): a new one is made the same way whether it is typed into a
// list or read from a name file.
#pragma once

namespace kvr {

// The letter of the kind's codes, '\0' for a screen without one.
char NamedKindLetter(int screenType);

// Whether the kind's table has no room for one more record.
bool IsNamedKindFull(int screenType);

// Appends a record with its defaults for a code that has just gone into the
// dictionary (unless the table holds it already) and sets the flags a new
// record takes, the span note included.
void AppendNamedRecord(int screenType, const char* code);

}  // namespace kvr
