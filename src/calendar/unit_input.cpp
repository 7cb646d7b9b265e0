/*
 * Turns the screen's row numbers into edits of the shared g_unitList. Row n is the nth node of the
 * run UnitRun finds for the chosen teacher and subject; the run is looked up anew in each call, so
 * rows stay right after insertions, deletions and moves. Edits stay in memory until Close writes
 * the file.
 */
#include "calendar/unit_input.h"

#include <cstdio>
#include <cstring>

#include "base/host.h"
#include "calendar/calendar_fields.h"
#include "calendar/unit_list.h"
#include "data/data_paths.h"

namespace kvr {

namespace {

// ParseUnitHours returns 0 for text it refuses, so one test covers both unreadable and
// out-of-range hours.
bool ValidHours(std::string_view text, int* hours, Host& host) {
    *hours = ParseUnitHours(text);
    if (*hours > 0) return true;
    host.ShowText(kUnitHoursError, kUnitCaption, MessageIcon::kInformation);
    return false;
}

}  // namespace

void UnitInput::Open() {
    OpenChoice();
    currentRow = 0;
}

bool UnitInput::ChooseTeacher(int index) {
    // A refused choice leaves the current row where it was.
    if (!PairChoice::ChooseTeacher(index)) return false;
    currentRow = 0;
    return true;
}

bool UnitInput::ChooseSubject(int index) {
    if (!PairChoice::ChooseSubject(index)) return false;
    currentRow = 0;
    return true;
}

int UnitInput::Rows() const {
    if (!HasChoice()) return 0;
    return static_cast<int>(UnitRun(TeacherCode(), SubjectCode()).size());
}

// Without a choice, or for a row outside the run, the five texts come back empty. The totals are
// built over the same run, so one row index serves both lists.
std::array<std::string, 5> UnitInput::RowTexts(int row) const {
    std::array<std::string, 5> texts;
    if (!HasChoice()) return texts;
    const std::vector<int> run = UnitRun(TeacherCode(), SubjectCode());
    if (row < 0 || row >= static_cast<int>(run.size())) return texts;
    const UnitNode& unit = g_unitList[static_cast<std::size_t>(run[static_cast<std::size_t>(row)])];
    const std::vector<int> totals = UnitRunTotals(TeacherCode(), SubjectCode());
    char number[16];
    std::snprintf(number, sizeof number, "%2d", row + 1);
    texts[0] = number;
    texts[1] = TrimmedField(unit.name, 30);
    texts[2] = TrimmedField(unit.abbrev, 2);
    texts[3] = std::to_string(unit.hours);
    texts[4] = std::to_string(totals[static_cast<std::size_t>(row)]);
    return texts;
}

// The pointer goes straight into the vector: adding or deleting a unit can invalidate it, and a
// move can put another unit behind it.
UnitNode* UnitInput::Unit(int row) {
    if (!HasChoice()) return nullptr;
    const std::vector<int> run = UnitRun(TeacherCode(), SubjectCode());
    if (row < 0 || row >= static_cast<int>(run.size())) return nullptr;
    return &g_unitList[static_cast<std::size_t>(run[static_cast<std::size_t>(row)])];
}

bool UnitInput::Register(std::string_view name, std::string_view abbrev, std::string_view hours,
                         Host& host) {
    if (!HasChoice()) return false;
    int value = 0;
    if (!ValidHours(hours, &value, host)) return false;
    AddUnit(TeacherCode(), SubjectCode(), name, abbrev, value);
    // AddUnit puts the unit at the end of its run, so the last row is the new one.
    currentRow = Rows() - 1;
    return true;
}

bool UnitInput::Change(int row, std::string_view name, std::string_view abbrev,
                       std::string_view hours, Host& host) {
    UnitNode* unit = Unit(row);
    if (unit == nullptr) return false;
    int value = 0;
    // The hours are checked before any field is written, so a refusal leaves the unit unchanged.
    if (!ValidHours(hours, &value, host)) return false;
    unit->hours = value;
    StoreField(unit->abbrev, 2, abbrev);
    StoreField(unit->name, 30, name);
    return true;
}

void UnitInput::SetColour(int row, int red, int green, int blue) {
    if (UnitNode* unit = Unit(row)) {
        unit->red = red;
        unit->green = green;
        unit->blue = blue;
    }
}

bool UnitInput::Delete(Host& host) {
    if (Rows() == 0) return false;
    if (!host.AskYesNo("この単元を削除してもよろしいですか。", kUnitCaption)) return false;
    DeleteUnit(TeacherCode(), SubjectCode(), currentRow);
    // Deleting the last of 5 rows moves currentRow from 4 to 3; deleting the sole row leaves it at
    // 0.
    if (currentRow >= Rows()) currentRow = Rows() > 0 ? Rows() - 1 : 0;
    return true;
}

bool UnitInput::Drop(int source, int target) {
    if (!HasChoice()) return false;
    if (!MoveUnit(TeacherCode(), SubjectCode(), source, target)) return false;
    // The unit lands in front of the target. Dragged down from row 1 to row 4 it ends at 3,
    // because its old place closes up; dragged up from 4 to 1 it ends at 1.
    currentRow = target > source ? target - 1 : target;
    return true;
}

bool UnitInput::Close(Host& host) {
    return WriteUnitFile(g_baseDir, host);
}

}  // namespace kvr
