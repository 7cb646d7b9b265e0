// The shared-entry import: the data set rebuilt from a folder of an export,
// the chosen kinds from there and the other shareable kinds as they were,
// with a backup of the data folder to come back to.
#pragma once

#include <string_view>

#include "datasets/shared_export.h"

namespace kvr {

// Asks, checks and rebuilds as 読込 does, telling every refusal and the
// result; the master data are read again afterwards. 1 imported, 0 not (the
// data folder is then as it was).
int ImportSharedKinds(std::string_view dataFolder, std::string_view source,
                      const SharedKindChoice& chosen);

}  // namespace kvr
