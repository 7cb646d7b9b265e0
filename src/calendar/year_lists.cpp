/*
 * Loads the units and then the results, and afterwards shows a warning for each file that came in
 * short. The reads must come first, because they set the load states from which the texts are
 * made.
 */
#include "calendar/year_lists.h"

#include "base/host.h"
#include "calendar/actual_results.h"
#include "calendar/unit_list.h"
#include "calendar/year_file_read.h"

namespace kvr {

void ReadYearLists(std::string_view folder) {
    ReadUnitFile(folder);
    ReadActualFile(folder);
    const std::string units = YearFileShortText(kUnitFileName, kUnitFileWhat, g_unitFileLoad);
    if (!units.empty()) CurrentHost().ShowText(units, kUnitFileWhat, MessageIcon::kWarning);
    const std::string results =
        YearFileShortText(kActualFileName, kActualCaption, g_actualFileLoad);
    if (!results.empty()) CurrentHost().ShowText(results, kActualCaption, MessageIcon::kWarning);
}

}  // namespace kvr
