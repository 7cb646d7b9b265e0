// One elective group as its detail screen and its prints show it: the head's
// values, a row per member subject with its chooser count and state, the
// frame toggling, the settings dialog's checks and store, and the pages.
// Groups are 0-based head ordinals; a number naming no group gives an empty
// group and changes nothing.
#pragma once

#include <string>
#include <vector>

namespace kvr {

class ListDevice;

// The group shown by the detail screen and the selection list; -1 at start.
extern int g_currentElectiveGroup;

struct ElectiveGroupHeadValues {
    bool present = false;
    std::string name;         // 20 bytes
    std::string memberCount;  // "%4d"
    std::string totalUnits;   // "%4d"
    int frames = 0;
    int members = 0;
    int boundaryMask = 0;
};

struct ElectiveMemberRow {
    bool present = false;  // false: the subject no longer exists, the row is empty
    std::string name;
    std::string teachers;  // 8 characters, teachers only
    std::string units;     // "%6d"
    std::string students;  // "%8d"
    int choosers = 0;
    int unitsValue = 0;
    // 0 plain, 1 set frames differ from the units, 2 a chooser's choices clash.
    int state = 0;
    int mask = 0;
};

ElectiveGroupHeadValues ElectiveGroupHead(int group);
std::vector<ElectiveMemberRow> ElectiveGroupMemberRows(int group);
// The text of frame cell bit (0-based) of a member row: "●" or two blanks.
std::string ElectiveFrameCellText(const ElectiveMemberRow& row, int bit);

// Flips bit (0-based) of the member's frame mask (member from 1), or with
// member 0 the head's boundary bit between frames bit + 1 and bit + 2. 1 when
// flipped, 0 when there is no such row or bit.
int ToggleElectiveFrame(int group, int member, int bit);
// Hands a hit of the subject table to the toggling: hit -i (i > 3) is the
// heading boundary after frame column i, hit >= 0 a table row, which flips
// that member's frame when the column is a frame column. 1 when something
// flipped.
int ApplyElectiveTableHit(int group, int hit, int column, int firstFrame);

// The units spin: value + step, held within 1..32.
int StepElectiveGroupUnits(int value, int step);

// The settings dialog's checks, in its order. 0 when the edit may be
// stored (units receives the value), else the number of the refusal:
// 1 a field is empty, 2 the units are not 1..32 (the units box takes the
// focus again), 3 no class is chosen.
int CheckElectiveGroupEdit(const std::string& name, const std::string& unitsText, int chosenClasses,
                           int* units);
const char* ElectiveGroupEditMessage(int refusal);
// Stores name (cut between characters to 20 bytes), units and the chosen
// classes of the group. The head needs no new row, so only classes that do
// not fit refuse: -2 then, with nothing changed; -1 for no such group.
int StoreElectiveGroupEdit(int group, const std::string& name, int units,
                           const std::vector<std::string>& classCodes);

// Rows per printed page are at least 1. Pages of the detail print of one
// group (at least one) and the page table of the list print (every group
// at least one page; it grows with the groups).
int ElectiveGroupDetailPageCount(int group, int rowsPerPage);
int BuildElectiveGroupPageTable(int rowsPerPage);
extern std::vector<int> g_electiveGroupPageTable;
// One page; 1 printed, 0 when the device stopped. detail selects the
// detail screen's title.
int PrintElectiveGroupPage(ListDevice& device, int group, int pageWithin, int page, bool detail);
int PrintElectiveGroupListPage(ListDevice& device, int page);

}  // namespace kvr
