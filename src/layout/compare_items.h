// The item a comparison sheet compares (kno1 0-2), and the names the print
// format offers for it by the entity the sheet shows.
#pragma once

#include <array>
#include <string_view>

namespace kvr {

// The six comparison screens' sheet kinds.
bool IsComparisonSheetKind(int sheetKind);
// "科目" and the two entities the sheet's own is compared with.
std::array<std::string_view, 3> CompareItemLabels(int sheetKind);

}  // namespace kvr
