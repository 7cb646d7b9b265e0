// What a double click, a typed value or a combo choice does to a row of the
// master-data lists 202-209: the rules, messages and modified flags, applied
// straight to the global tables. The record is a 1-based table position.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

enum class CellAction {
    kNone,
    kEditBox,
    kCombo,
    kAttributeDialog,
    kSubjectAttributeDialog,
    kToggle,
    // Hands the row over to its detail screen.
    kDetailScreen,
};

// What a double click on an existing cell opens; a refusal (a whole-year cell
// inside a span) is shown and gives kNone.
CellAction MasterCellAction(int screenType, int record, int column);

// Whether a new row may start on the screen; a refusal inside a span is shown.
bool MayStartNewRow(int screenType);

// Stores typed text into an existing cell. A refused value shows its message
// and changes nothing; returns whether the value was stored.
bool StoreMasterCellText(int screenType, int record, int column, std::string_view text);

// A new record from the name typed into a new row.
bool CreateMasterRecord(int screenType, std::string_view text);

struct ComboChoice {
    std::vector<std::string> items;  // the last is the none item where there is one
    int selected = -1;
    std::vector<std::string> codes;  // the code each item stands for
};

// The items of a cell's combo; false (with the message shown) when the
// referenced table is empty.
bool MasterComboItems(int screenType, int record, int column, ComboChoice* choice);
// Stores the chosen item (an index past the items stores the none code).
bool StoreMasterComboChoice(int screenType, int record, int column, const ComboChoice& choice,
                            int index);

// The subject names a new subject row offers: every 'L' entry but the none
// entry, in table order; codes hold their codes.
ComboChoice NewSubjectChoices();
// A new subject (with its continuation rows) from the chosen subject name.
bool CreateSubjectRecord(const ComboChoice& choice, int index);

// 208 column 13: the part-time flag. True when the record changed.
bool ToggleMasterCell(int screenType, int record, int column);

// A record's attribute grid was closed: the attributes, and on the rooms
// list the rooms as well, are saved again whatever the grid did.
void NoteAttributeGridClosed(int screenType);

// The attribute of a row of the subjects list or of the special-subject
// list (kSpecialSubjectScreen); 0 for a row that does not exist.
std::int32_t MasterSubjectAttribute(int screenType, int record);
// Stores it and marks that table for saving; false for a row that does not exist.
bool StoreMasterSubjectAttribute(int screenType, int record, std::int32_t value);

// The caption the editor's messages carry.
std::string MasterScreenTitle(int screenType);

}  // namespace kvr
