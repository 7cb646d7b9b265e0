// Which entities a sheet prints: the row-flag array of its kind read
// against the entities registered (students by their head rows only).
#pragma once

namespace kvr {

// Entities of the sheet kind's family that exist.
int RegisteredEntities(int sheetKind);
// Entities chosen in the kind's array (1), up to its end marker.
int SelectedEntities(int sheetKind);
// The "one by one" radio is shown on when any registered entity is not
// chosen.
bool AnyEntityLeftOut(int sheetKind);
// The pick list's kind: 0 classes, 1 teachers, 2 rooms, 10 students.
int PickListKindOf(int sheetKind);

}  // namespace kvr
