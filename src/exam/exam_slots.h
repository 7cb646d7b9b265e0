// The slots of the exam timetable: 'D' entries of the name dictionary whose
// n-th entry labels slot n - 1, and the cells that move with them.
#pragma once

#include <string>
#include <string_view>

namespace kvr::exam {

// "D%04d     " of a 0-based slot.
std::string SlotCode(int slot);
// The label as the slot's entry stores it: at most 8 bytes, cut between
// characters, blank-padded to 10.
std::string SlotLabelField(std::string_view typed);
// The 10-byte label of a slot; blanks for a slot without entry.
std::string SlotLabel(int slot);

// Whether one more slot fits: fewer than the slots a row holds and room in
// the dictionary. Otherwise shows "これ以上は設定できません｡".
bool MayAddSlot();
// Each sets g_examModified; false (nothing changed) when refused.
bool AppendSlot(std::string_view label);
bool RelabelSlot(int slot, std::string_view label);
// Slots from slot on move one place right, with their cells and codes.
bool InsertSlot(int slot, std::string_view label);
// The slots after slot move one place left.
bool DeleteSlot(int slot);

}  // namespace kvr::exam
