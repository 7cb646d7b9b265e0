// The student list (screen 605): one row per student head; the record of a
// row is the 1-based table row of its head. Names and abbreviations live in
// the name dictionary and go through the master lists' own name edits.
#pragma once

#include <vector>

namespace kvr {

struct ComboChoice;
struct MasterRow;

std::vector<MasterRow> StudentRows();

// Column 3 classes (with the none item), column 4 every course head, the
// none course among them; false with the message shown when there is none.
bool StudentComboItems(int record, int column, ComboChoice* choice);
bool StoreStudentChoice(int record, int column, const ComboChoice& choice, int index);

bool ToggleStudentSex(int record);

// After the question; the student's chosen subjects and name entry go too.
bool DeleteStudentRecord(int record);

// Exchanges the student with its neighbour above or below; *moved receives
// the head row the student stands at afterwards.
bool MoveStudentRecord(int record, bool up, int* moved);

}  // namespace kvr
