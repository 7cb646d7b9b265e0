// The pieces the master list kinds build their cells and edits from: a
// referenced record's name as a list shows it, the attribute mark, a
// number refused out of its range, the combo of a referenced table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/code.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "master/master_cell_edit.h"
#include "master/master_rows.h"

namespace kvr {

// A list shows at most this many rows of a named table.
inline constexpr int kMaxMasterListRows = 999;

// The name of a code as its column shows it: ten bytes, or eight cut where
// a double-byte character would be split, so no half shows.
std::string ListName10(const char* code);
std::string ListName8(const char* code);
std::string ListAbbreviation3(const char* code);
std::string ListNumber(const char* format, int value);
// The attribute column's mark.
std::string AttributeMark(bool set);

void ShowListStop(std::string_view text, std::string_view caption);
void ShowListInfo(std::string_view text, std::string_view caption);

// The whole-year columns: editable, unless a span is shown (told).
CellAction WholeYearEditBox();

// Stores a typed number within [low, high]; out of it the message shows.
bool StoreListNumber(std::int32_t* field, std::string_view text, int low, int high,
                     std::string_view message, std::string_view caption);

// The record at a 1-based position, nullptr past the table.
template <class Rec>
Rec* ListRecord(Rec* rows, int count, int record) {
    return rows != nullptr && record >= 1 && record <= count ? &rows[record - 1] : nullptr;
}

// The code at a 1-based position of a global table.
template <auto& rows, auto& count>
const char* TableCodeAt(int record) {
    const auto* rec = ListRecord(rows, count, record);
    return rec != nullptr ? rec->code : nullptr;
}

template <auto& count, auto& max>
bool TableIsFull() {
    return count >= max;
}

// Whether any slot of an entity's row of an attribute grid holds a value
// the predicate picks.
template <class Pred>
bool GridRowHas(const int* grid, int entity, Pred pred) {
    if (grid == nullptr) return false;
    for (int day = 1; day <= g_daysPerCycle; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            if (pred(grid[GridIndex(entity, day, period) - 1])) return true;
        }
    }
    return false;
}

// Records of a name-dictionary kind whose code has an entry that is not the
// kind's none entry.
template <class Rec, class Cells>
std::vector<MasterRow> NamedListRows(Rec* rows, int count, char kind, Cells cells) {
    std::vector<MasterRow> out;
    for (int n = 1; n <= count && rows != nullptr; ++n) {
        const char* code = rows[n - 1].code;
        if (code[0] != kind || IsNoneCode(code, kind) || !HasNameEntry(code)) continue;
        if (static_cast<int>(out.size()) >= kMaxMasterListRows) break;
        out.push_back({n, cells(n, rows[n - 1])});
    }
    return out;
}

// Adds the named records of a table to a combo.
template <class Rec>
void AddNamedChoices(ComboChoice* choice, Rec* rows, int count) {
    for (int n = 1; n <= count && rows != nullptr; ++n) {
        if (!HasNameEntry(rows[n - 1].code)) continue;
        char name[21] = {};
        GetNameByCode(rows[n - 1].code, name);
        choice->items.push_back(std::string(name, 8));
        choice->codes.push_back(std::string(CodeText(rows[n - 1].code)));
    }
}

// What a reference column's combo offers beside the referenced records.
struct ReferenceCombo {
    const char* current = nullptr;  // the code the cell holds
    std::string none = "　　＊　　";
    const char* emptyMessage = nullptr;  // shown when the referenced table is empty
    int tableCount = 0;
};

// Ends a reference combo: refused (told) when the referenced table is
// empty, else the none item goes last and the current record is selected.
bool FinishReferenceCombo(const ReferenceCombo& combo, std::string_view caption,
                          ComboChoice* choice);

// Stores a combo choice into a code field: the chosen record's code, or
// the kind's none code for an index past the records.
void PutChosenCode(char* field, char kind, const ComboChoice& choice, int index);

}  // namespace kvr
