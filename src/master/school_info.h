// 学校情報設定: what the school holds, the school-wide time marks and, in the
// fixed two-week mode, the pairing slots that close one cell for every
// period of the first week's Saturday.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kvr {

struct SchoolCount {
    std::string label;  // empty for the empty row
    std::string value;
};
// Three groups of five rows, side by side; taken once when the screen opens.
using SchoolCountTable = std::array<std::array<SchoolCount, 5>, 3>;
SchoolCountTable SchoolInfoCounts();

// The value after a left click: empty → × → 学 → 道 → 総 → 選 → 裁 → empty,
// CB → 集 → 総; anything else becomes empty.
int NextSchoolCellValue(int value);
// The mark a school-wide cell shows, "" for none.
std::string SchoolCellMark(int value);

// The slot (1-based) that designates the cell, 0 for none.
int SlotOfCell(int day, int period);
// Every closed-by-pairing mark cleared, then every designated cell marked.
void RefreshPairingMarks();

// A left click on a grid cell (a designated cell ignores it) and a right
// click. True when the cell changed; the flags are set then.
bool ClickSchoolCell(int day, int period);
bool ClearSchoolCell(int day, int period);

// Steps slot p to the next free cell by day (byDay) or by period. False when
// none is found: the slot keeps its cell and, when it was empty, "設定でき
// ませんでした" is shown.
bool StepPairingSlot(int slot, bool byDay);
// Empties slot p.
void ClearPairingSlot(int slot);
// The three texts of slot p's row: "１週目"/"２週目", the day's label and the
// period's label; empty texts for an empty slot.
std::array<std::string, 3> PairingSlotTexts(int slot);

// In the fixed two-week mode, when a designated cell's partner is neither
// marked nor designated: shows the partners to fill in and answers true.
bool RefuseUnpairedClosing();

enum class SchoolInfoClosing {
    kClosed,
    // A designated cell lacks its partner: the message was shown and the
    // screen must open again; nothing was written.
    kReopen,
    // The basic settings could not be written: said so, the flag stays set.
    kWriteFailed,
};
// What closing the screen does: the pairing check, the marks refreshed, the
// basic settings written when they changed.
SchoolInfoClosing CloseSchoolInfo(std::string_view folder, std::string_view baseName);

}  // namespace kvr
