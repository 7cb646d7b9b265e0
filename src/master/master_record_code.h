// The code field of a record of the kind a master-data list screen shows.
#pragma once

namespace kvr {

// The code of record n (1-based) of the kind screen type 202-209 lists, or
// nullptr for another type or a position outside the table.
const char* MasterRecordCode(int screenType, int n);

}  // namespace kvr
