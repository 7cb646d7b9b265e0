// A record table as the shared operations see it: the block, the number of
// records in use, the capacity and the modified flag (none for work rows).
#pragma once

namespace kvr {

template <class Rec>
struct TableView {
    Rec*& rows;
    int& count;
    int& capacity;
    int* modified;

    bool IsPosition(int n) const { return rows != nullptr && n >= 1 && n <= count; }
    Rec& At(int n) const { return rows[n - 1]; }
    void Touch() const {
        if (modified != nullptr) *modified = 1;
    }
};

}  // namespace kvr
