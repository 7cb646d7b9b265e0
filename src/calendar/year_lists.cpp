#include "calendar/year_lists.h"

#include "calendar/actual_results.h"
#include "calendar/unit_list.h"

namespace kvr {

void ReadYearLists(std::string_view folder) {
    ReadUnitFile(folder);
    ReadActualFile(folder);
}

}  // namespace kvr
