// Work blocks the data model allocates for other parts of the program.
#pragma once

namespace kvr {

// Per piece row n at element n - 1: the automatic-creation order, and the
// copies still to place (week 1 in the low byte, week 2 in the second).
extern int* g_pieceOrder;
extern int* g_remainingCounts;

// The fifteen program-wide arrays of chosen rows (1 chosen, 0 not) and the
// number of entries allocated for each.
inline constexpr int kRowFlagKinds = 15;
extern int* g_rowFlagArrays[kRowFlagKinds];
extern int g_rowFlagLengths[kRowFlagKinds];

// Exam timetable cells: per class a row of 50 slots at class x 50 + slot.
extern int* g_examSubjects;
extern int* g_examSupervisors;

// Print-content edits (entries and their text buffer).
inline constexpr int kPrintContentEditsBytes = 105600;
inline constexpr int kPrintContentTextBytes = 400000;
extern char* g_printContentEdits;
extern char* g_printContentText;

// The hours-calculation result: 100 x 100 ints.
extern int* g_hoursResult;

// 48 bytes; bytes 24-47 hold the six term-boundary texts (MMDD each).
inline constexpr int kTermDatesBlockBytes = 48;
extern char* g_termDatesBlock;

}  // namespace kvr
