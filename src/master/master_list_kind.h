// What one kind of master list does: its columns and rows, what each cell
// does when it is double-clicked or typed into, and how its records are
// made, deleted, moved and sorted. One object per kind holds all of it, so a
// new list is one more object; the list commands only ask it. A hook left
// out does nothing (a command on it gives false).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "master/master_cell_edit.h"
#include "master/master_rows.h"

namespace kvr {

class ListDevice;

// The kinds whose records' names live in the name dictionary: a new record
// is made from the typed name, its name and abbreviation are edited in two
// neighbouring columns, and its table is kept in step with the dictionary.
struct NamedTable {
    int nameColumn = 0;  // the abbreviation's is the next
    const char* nameFailure = nullptr;
    const char* addFailure = nullptr;
    bool (*isFull)() = nullptr;
    // Appends the record of a code new to the dictionary and marks what a
    // new record changes.
    void (*append)(const char* code) = nullptr;
    bool wholeYearOnly = false;  // no span hears of its new records
    // Deleting: the references to the code go first, then the record.
    void (*clearRefs)(const char* code) = nullptr;
    void (*drop)(int record, const char* code) = nullptr;
    // Moving: two records trade places (0-based); 0 when they did.
    int (*swap)(int a, int b) = nullptr;
    bool noneStaysLast = false;  // the none record is never moved up past
};

struct MasterListKind {
    int screen = 0;
    std::vector<MasterColumn> (*columns)() = nullptr;
    std::vector<MasterRow> (*rows)() = nullptr;
    // The code of the record at a 1-based position, nullptr past the table.
    const char* (*recordCode)(int record) = nullptr;
    CellAction (*cellAction)(int record, int column) = nullptr;
    // A typed value of a column other than the dictionary name's.
    bool (*storeText)(int record, int column, std::string_view text) = nullptr;
    // A new record from the name typed into a new row; the named tables
    // leave it out and make theirs through the dictionary.
    bool (*create)(std::string_view text) = nullptr;
    bool (*comboItems)(int record, int column, ComboChoice* choice) = nullptr;
    bool (*storeChoice)(int record, int column, const ComboChoice& choice, int index) = nullptr;
    bool (*toggle)(int record, int column) = nullptr;
    // The whole deletion, question and cascade included; a named table
    // leaves it out and deletes through its NamedTable hooks.
    bool (*remove)(int record, bool byKey) = nullptr;
    bool deletesInAnySpan = false;  // asked before the span check
    // The whole move; a named table leaves it out and swaps.
    bool (*move)(int record, int other, bool up, int* moved) = nullptr;
    void (*sort)(int column, int order) = nullptr;
    // Marks what a changed order of the records changes; nullptr: the sort
    // itself did.
    void (*orderChanged)() = nullptr;
    const NamedTable* named = nullptr;
    // The subject attribute a row's attribute dialog edits (nullptr past the
    // table) and the flag of the table that holds it.
    std::int32_t* (*subjectAttribute)(int record) = nullptr;
    int* subjectAttributeTableModified = nullptr;
    // What the list's own table marks when a record's attribute grid closes.
    void (*attributeGridClosed)() = nullptr;
    // Printing: the pages the list fills (nullptr: one row a record of the
    // printed info list) and one page, from 1 (1 printed, 0 not).
    int (*pageCount)(int rowsPerPage) = nullptr;
    int (*printPage)(ListDevice& device, int page) = nullptr;
};

// The kind of a screen type, nullptr for a screen that is no master list.
const MasterListKind* FindMasterListKind(int screenType);
// Every master list kind, in the order of the screen types.
std::span<const MasterListKind* const> MasterListKinds();

// The column a new row's name is typed into.
int MasterNameColumn(int screenType);

}  // namespace kvr
