// The teacher list's heading sort: the same exchange sort as the table's
// own, run on an index array, after which every record and its grid rows
// move once. The order comes out identical; the moves no longer grow with
// the number of exchanges.
#pragma once

namespace kvr {

// Keys 0-14 as the columns of the teacher list; order 1 descending, 0
// ascending. Marks the table modified when anything moved.
int SortTeachersByIndex(int key, int order);

}  // namespace kvr
