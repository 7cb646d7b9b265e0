/*
 * Adds, renames and removes exam slots, keeping three things in step: the 'D' entries of the name
 * dictionary, the subject and supervisor cells of each class, and g_examSlotCount. A slot is found
 * by the rank of its entry, while the entry's code carries the slot number, so inserting or
 * deleting renumbers the codes after it. The cells are shifted while the count still has its old
 * value, since the shifts take their bounds from it.
 */
#include "exam/exam_slots.h"

#include <cstdio>
#include <cstring>

#include "base/fixed_field.h"
#include "base/host.h"
#include "data/exam_timetable.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/tables.h"
#include "exam/exam_cells.h"
#include "exam/supervision_counters.h"

namespace kvr::exam {

namespace {

// The slots never go out with the dictionary's own file, so changing them
// leaves the dictionary's modified flag as it was.
class KeepDictionaryFlag {
  public:
    KeepDictionaryFlag() : flag_(g_nameDictModified) {}
    // Runs on every way out of the function, so a refused insertion restores the flag too.
    ~KeepDictionaryFlag() { g_nameDictModified = flag_; }

  private:
    int flag_;
};

int SlotEntry(int slot) {
    return GetNthNameDictEntryOfKind('D', slot + 1, nullptr);
}

void SetEntryCode(int at, int slot) {
    std::memcpy(g_nameDict[at].code, SlotCode(slot).data(), 10);
}

void ShiftCellsRight(int slot) {
    for (int c = 0; c < g_classCount; ++c) {
        // Goes from the right so that each cell is read before it is overwritten. The first write
        // lands in column g_examSlotCount, which must exist; MayAddSlot has checked that.
        for (int s = g_examSlotCount; s > slot; --s) {
            SubjectAt(c, s) = SubjectAt(c, s - 1);
            SupervisorAt(c, s) = SupervisorAt(c, s - 1);
        }
        SubjectAt(c, slot) = 0;
        SupervisorAt(c, slot) = 0;
    }
}

void ShiftCellsLeft(int slot) {
    for (int c = 0; c < g_classCount; ++c) {
        for (int s = slot; s + 1 < g_examSlotCount; ++s) {
            SubjectAt(c, s) = SubjectAt(c, s + 1);
            SupervisorAt(c, s) = SupervisorAt(c, s + 1);
        }
        // Blanks the column given up, so a slot appended later does not show old cells.
        SubjectAt(c, g_examSlotCount - 1) = 0;
        SupervisorAt(c, g_examSlotCount - 1) = 0;
    }
}

}  // namespace

std::string SlotCode(int slot) {
    char code[16];
    std::snprintf(code, sizeof code, "D%04d     ", slot);
    // Exactly 10 bytes, the size SetEntryCode copies: slot 7 gives D0007 and five blanks.
    return std::string(code, 10);
}

std::string SlotLabelField(std::string_view typed) {
    const std::size_t end = typed.find('\0');
    if (end != std::string_view::npos) typed = typed.substr(0, end);
    std::string field = ToField(typed, 8);
    return field + "  ";
}

std::string SlotLabel(int slot) {
    const int at = slot >= 0 && slot < g_examSlotCount ? SlotEntry(slot) : -1;
    return at >= 0 ? std::string(g_nameDict[at].name, 10) : std::string(10, ' ');
}

bool MayAddSlot() {
    if (g_examSlotCount < kMaxExamSlots && g_nameDictCount < g_maxNameDictEntries) return true;
    CurrentHost().ShowText(kNoMoreMessage, kExamCaption, MessageIcon::kInformation);
    return false;
}

bool AppendSlot(std::string_view label) {
    if (!MayAddSlot()) return false;
    KeepDictionaryFlag keep;
    if (InsertNameDictEntry(SlotCode(g_examSlotCount).c_str(), SlotLabelField(label), "     ") < 0)
        return false;
    ++g_examSlotCount;
    g_examModified = 1;
    return true;
}

bool RelabelSlot(int slot, std::string_view label) {
    const int at = slot >= 0 && slot < g_examSlotCount ? SlotEntry(slot) : -1;
    if (at < 0) return false;
    // Writes the name in place and leaves the dictionary's modified flag alone, so no
    // KeepDictionaryFlag is needed.
    std::memcpy(g_nameDict[at].name, SlotLabelField(label).data(), 10);
    g_examModified = 1;
    return true;
}

bool InsertSlot(int slot, std::string_view label) {
    if (slot < 0 || slot > g_examSlotCount || !MayAddSlot()) return false;
    KeepDictionaryFlag keep;
    // From the last down, so that no two entries share a code on the way.
    for (int s = g_examSlotCount - 1; s >= slot; --s) {
        const int at = SlotEntry(s);
        if (at >= 0) SetEntryCode(at, s + 1);
    }
    if (InsertNameDictEntry(SlotCode(slot).c_str(), SlotLabelField(label), "     ") < 0) {
        // Takes the renumbering back. The new entry is missing, so code s now stands at rank s -
        // 1: after a failed insert at 1 among 3 slots the codes are 0, 2, 3, and ranks 1 and 2 get
        // 1 and 2 again. Going upward avoids duplicate codes.
        for (int s = slot + 1; s <= g_examSlotCount; ++s) {
            const int at = SlotEntry(s - 1);
            if (at >= 0) SetEntryCode(at, s - 1);
        }
        return false;
    }
    ShiftCellsRight(slot);
    ++g_examSlotCount;
    g_examModified = 1;
    return true;
}

bool DeleteSlot(int slot) {
    if (slot < 0 || slot >= g_examSlotCount) return false;
    KeepDictionaryFlag keep;
    const int at = SlotEntry(slot);
    // The entry index is 0-based, the deletion takes a 1-based position.
    if (at >= 0) DeleteNameDictEntry(at + 1);
    // Gives each remaining entry its rank as code, until no further 'D' entry is found.
    for (int s = 0;; ++s) {
        const int entry = SlotEntry(s);
        if (entry < 0) break;
        SetEntryCode(entry, s);
    }
    ShiftCellsLeft(slot);
    --g_examSlotCount;
    g_examModified = 1;
    return true;
}

}  // namespace kvr::exam
