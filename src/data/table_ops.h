// The operations every record table shares, written once for all kinds: the
// per-kind functions are thin wrappers that pass their table, the grids whose
// rows travel with the records, and for grouped kinds which rows are heads.
//
// Results: 0 success, -1 for a position outside 1..count or a full table (the
// table then stays as it was, count and modified flag included); finds give
// the 1-based position or -1. Every change sets the modified flag. Nothing
// here shows a message: callers report a full table themselves.
#pragma once

#include <algorithm>
#include <utility>

#include "data/code.h"
#include "data/grid_rows.h"
#include "data/table_view.h"

namespace kvr {

template <class Rec>
int TableGet(const TableView<Rec>& t, int n, Rec* out) {
    if (!t.IsPosition(n) || out == nullptr) return -1;
    *out = t.At(n);
    return 0;
}

template <class Rec>
int TableSet(const TableView<Rec>& t, int n, const Rec& rec) {
    if (!t.IsPosition(n)) return -1;
    t.At(n) = rec;
    t.Touch();
    return 0;
}

// Adds record count + 1 and zeroes its row in each of the kind's grids.
template <class Rec>
int TableAppend(const TableView<Rec>& t, const Rec& rec, GridList grids = {}) {
    if (t.rows == nullptr || t.count >= t.capacity) return -1;
    ++t.count;
    TableSet(t, t.count, rec);
    ZeroGridRow(grids, t.count);
    return 0;
}

// Removes rows n..n + length - 1, the later rows (and their grid rows)
// moving up.
template <class Rec>
int TableDeleteRows(const TableView<Rec>& t, int n, int length, GridList grids = {}) {
    if (!t.IsPosition(n) || length < 1 || n + length - 1 > t.count) return -1;
    for (int k = 0; k < length; ++k) RotateGridRows(grids, n, t.count - k, true);
    std::move(t.rows + n - 1 + length, t.rows + t.count, t.rows + n - 1);
    t.count -= length;
    t.Touch();
    return 0;
}

template <class Rec>
int TableDelete(const TableView<Rec>& t, int n, GridList grids = {}) {
    return TableDeleteRows(t, n, 1, grids);
}

// Deletes record n and zeroes the grid rows the last record left behind, so
// that nothing of the deleted entity stays in the grids.
template <class Rec>
int TableDeleteClearing(const TableView<Rec>& t, int n, GridList grids) {
    if (TableDelete(t, n, grids) != 0) return -1;
    ZeroGridRow(grids, t.count + 1);
    return 0;
}

// Makes room for a record at position at (1..count + 1): the rows from at on
// move down one and the count grows. The caller has made sure the table has
// room, and fills the row.
template <class Rec>
void OpenRow(const TableView<Rec>& t, int at) {
    std::move_backward(t.rows + at - 1, t.rows + t.count, t.rows + t.count + 1);
    ++t.count;
}

// Rows of the block whose head stands at n: the head and the continuation
// rows directly below it.
template <class Rec, class IsCont>
int BlockLength(const TableView<Rec>& t, int n, IsCont isCont) {
    int end = n + 1;
    while (end <= t.count && isCont(t.At(end))) ++end;
    return end - n;
}

// Grouped kinds: removes the head at n with its continuation rows; the
// number of rows removed, or -1.
template <class Rec, class IsCont>
int TableDeleteBlock(const TableView<Rec>& t, int n, IsCont isCont) {
    if (!t.IsPosition(n)) return -1;
    const int length = BlockLength(t, n, isCont);
    TableDeleteRows(t, n, length);
    return length;
}

template <class Rec>
int TableFindByCode(const TableView<Rec>& t, const char* code) {
    for (int n = 1; n <= t.count && t.rows != nullptr; ++n) {
        if (CodesEqual(t.At(n).code, code)) return n;
    }
    return -1;
}

// -1 when some record has the code, 0 when none has.
template <class Rec>
int TableIsCodeUsed(const TableView<Rec>& t, const char* code) {
    return TableFindByCode(t, code) > 0 ? -1 : 0;
}

// Row of the n-th head (n from 1); 0 when there are fewer heads; -1 for n
// below 1 or above the row count.
template <class Rec, class IsHead>
int TableNthHead(const TableView<Rec>& t, int n, IsHead isHead) {
    if (n < 1 || n > t.count) return -1;
    int seen = 0;
    for (int row = 1; row <= t.count; ++row) {
        if (isHead(t.At(row)) && ++seen == n) return row;
    }
    return 0;
}

template <class Rec>
void SwapRecords(const TableView<Rec>& t, int a, int b, GridList grids = {}) {
    if (a == b) return;
    std::swap(t.At(a), t.At(b));
    SwapGridRows(grids, a, b);
}

// Exchanges the records at 0-based positions a and b, their grid rows with
// them; the table counts as modified even when a is b.
template <class Rec>
int SwapZeroBased(const TableView<Rec>& t, int a, int b, GridList grids = {}) {
    if (!t.IsPosition(a + 1) || !t.IsPosition(b + 1)) return -1;
    SwapRecords(t, a + 1, b + 1, grids);
    t.Touch();
    return 0;
}

// Exchange sort: order 0 ascending, 1 descending, any other order changes
// nothing. compare(a, b) is negative, 0 or positive; equal keys are never
// exchanged, so the sort is not stable.
template <class Rec, class Compare>
int ExchangeSort(const TableView<Rec>& t, int order, Compare compare, GridList grids = {}) {
    if (order != 0 && order != 1) return 0;
    bool changed = false;
    for (int i = 1; i < t.count; ++i) {
        for (int k = i + 1; k <= t.count; ++k) {
            const int cmp = compare(t.At(i), t.At(k));
            if ((order == 0 && cmp > 0) || (order == 1 && cmp < 0)) {
                SwapRecords(t, i, k, grids);
                changed = true;
            }
        }
    }
    if (changed) t.Touch();
    return 0;
}

// Moves the block whose head stands at from (with its continuation rows) to
// position to < from; the rows from to on shift back by the block's length.
template <class Rec, class IsCont>
int BlockMove(const TableView<Rec>& t, int to, int from, IsCont isCont) {
    if (!t.IsPosition(to) || !t.IsPosition(from) || to >= from) return -1;
    const int length = BlockLength(t, from, isCont);
    std::rotate(t.rows + to - 1, t.rows + from - 1, t.rows + from - 1 + length);
    t.Touch();
    return 0;
}

// Exchange sort over the heads only, carrying every head with its rows.
template <class Rec, class IsHead, class IsCont, class Compare>
int BlockSort(const TableView<Rec>& t, int order, IsHead isHead, IsCont isCont, Compare compare) {
    if (order != 0 && order != 1) return 0;
    for (int i = 1; i < t.count; ++i) {
        for (int k = i + 1; k <= t.count; ++k) {
            if (!isHead(t.At(i)) || !isHead(t.At(k))) continue;
            const int cmp = compare(t.At(i), t.At(k));
            if ((order == 0 && cmp > 0) || (order == 1 && cmp < 0)) BlockMove(t, i, k, isCont);
        }
    }
    return 0;
}

// Exchanges the block of the n-th head (0-based ordinal) with the block of
// the next head. Refused (-1) for n below 0 or not below count - reserve;
// with no next head nothing moves.
template <class Rec, class IsHead>
int SwapWithNextBlock(const TableView<Rec>& t, int n, int reserve, IsHead isHead) {
    if (n < 0 || n >= t.count - reserve) return -1;
    const int a = TableNthHead(t, n + 1, isHead);
    if (a <= 0) return 0;
    int b = a + 1;
    while (b <= t.count && !isHead(t.At(b))) ++b;
    if (b > t.count) return 0;
    int end = b + 1;
    while (end <= t.count && !isHead(t.At(end))) ++end;
    std::rotate(t.rows + a - 1, t.rows + b - 1, t.rows + end - 1);
    t.Touch();
    return 0;
}

// Moves record from to stand before position to (1..count + 1), its grid
// rows with it. Nothing moves when to is from or from + 1.
template <class Rec>
int MoveRecord(const TableView<Rec>& t, int from, int to, GridList grids = {}) {
    if (!t.IsPosition(from) || to < 1 || to > t.count + 1) return -1;
    if (to == from || to == from + 1) return 0;
    if (from < to) {
        std::rotate(t.rows + from - 1, t.rows + from, t.rows + to - 1);
        RotateGridRows(grids, from, to - 1, true);
    } else {
        std::rotate(t.rows + to - 1, t.rows + from - 1, t.rows + from);
        RotateGridRows(grids, to, from, false);
    }
    t.Touch();
    return 0;
}

// Selection sort by code: the first of equal codes wins each round.
template <class Rec>
int SelectionSortByCode(const TableView<Rec>& t, GridList grids = {}) {
    bool changed = false;
    for (int p = 1; p < t.count; ++p) {
        int min = p;
        for (int q = p + 1; q <= t.count; ++q) {
            if (CompareCodes(t.At(q).code, t.At(min).code) < 0) min = q;
        }
        if (min != p) {
            SwapRecords(t, p, min, grids);
            changed = true;
        }
    }
    if (changed) t.Touch();
    return 0;
}

}  // namespace kvr
