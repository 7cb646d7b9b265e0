// The exam timetable held in memory: its slots are name-dictionary entries
// with 'D' codes while it is loaded, its cells two int tables with a row of
// 50 slots per class (subject-name and supervising-teacher positions,
// 1-based, 0 none).
#pragma once

namespace kvr {

inline constexpr int kExamSlotsPerRow = 50;
// Slots in use never reach the width of a row, so no cell of one class
// lands in the row of the next.
inline constexpr int kMaxExamSlots = 49;

extern int g_examSlotCount;
// Unsaved changes of the exam timetable.
extern int g_examModified;

// Index of the cell of class (0-based table position) and slot (0-based).
inline int ExamCellIndex(int classIndex, int slot) {
    return classIndex * kExamSlotsPerRow + slot;
}

// The code of slot s (0-based): the (s + 1)-th 'D' entry of the dictionary;
// nullptr when there is none.
const char* ExamSlotCode(int slot);
// The 0-based slot whose code this is, -1 when no slot in use has it.
int FindExamSlot(const char* code);
// Zeroes every exam cell and takes the slots out of the dictionary, whose
// modified flag stays as it was: the slots are never saved with it.
void ClearExamTimetable();

}  // namespace kvr
