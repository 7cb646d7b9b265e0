// The fifteen program-wide arrays of chosen rows: what one dialog marks, the
// screen that prints reads.
#pragma once

namespace kvr {

// The entries ClearRowFlags and FillRowFlags treat for a kind: its entity
// capacity (kind 0 the largest plus one, kind 12 the twelve months), never
// more than the array holds; 0 for a kind outside 0-14 or an array not made.
int RowFlagCount(int kind);
// Every entry := 0.
void ClearRowFlags(int kind);
// Mode 0 every entry := 1; mode 1 entry i := 10 i + 1 (natural order, all
// chosen).
void FillRowFlags(int kind, int mode);

}  // namespace kvr
