// The elective-group list (screen 606) in the master grid: one row per group
// head, its name edited in place, a new group from a typed name, deletion
// with its class rows. A record is the group's 1-based head ordinal.
#pragma once

#include <string_view>
#include <vector>

namespace kvr {

struct MasterRow;

std::vector<MasterRow> ElectiveGroupListRows();
bool StoreElectiveGroupName(int record, std::string_view text);
// Refuses a full table and an empty name in Japanese; nothing changes then.
bool CreateElectiveGroup(std::string_view text);
// After the question under caption; the group's class rows go with it.
bool DeleteElectiveGroupRecord(int record, const char* caption);
// Column 0 name, 1 member count, 2 total units; order 0 ascending.
void SortElectiveGroupRecords(int column, int order);

}  // namespace kvr
