// The record functions of a kind whose records each own a row of three
// grids (classes, teachers, rooms), written once: the kind names its table
// and its grids, and the rows of the grids travel with the records.
#pragma once

#include "data/table_ops.h"
#include "data/table_view.h"

namespace kvr {

template <class Rec>
struct GriddedTable {
    TableView<Rec> (*table)();
    // The grids are allocated as the data set opens: read when used.
    int* const* grids[3];

    int Get(int n, Rec* out) const { return TableGet(table(), n, out); }
    int Set(int n, const Rec& rec) const { return TableSet(table(), n, rec); }
    int Append(const Rec& rec) const {
        return TableAppend(table(), rec, {*grids[0], *grids[1], *grids[2]});
    }
    // Deleting leaves the vacated last grid rows as they were; clearing
    // zeroes them.
    int Delete(int n) const { return TableDelete(table(), n, {*grids[0], *grids[1], *grids[2]}); }
    int DeleteClearing(int n) const {
        return TableDeleteClearing(table(), n, {*grids[0], *grids[1], *grids[2]});
    }
    int FindByCode(const char* code) const { return TableFindByCode(table(), code); }
    int IsCodeUsed(const char* code) const { return TableIsCodeUsed(table(), code); }
    int Swap(int a, int b) const {
        return SwapZeroBased(table(), a, b, {*grids[0], *grids[1], *grids[2]});
    }
    int Move(int from, int to) const {
        return MoveRecord(table(), from, to, {*grids[0], *grids[1], *grids[2]});
    }
    // Exchanges records a and b (1-based) with their grid rows.
    void SwapRows(int a, int b) const {
        SwapRecords(table(), a, b, {*grids[0], *grids[1], *grids[2]});
    }
    template <class Compare>
    int Sort(int order, Compare compare) const {
        return ExchangeSort(table(), order, compare, {*grids[0], *grids[1], *grids[2]});
    }
};

}  // namespace kvr
