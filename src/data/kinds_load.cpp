#include "data/kinds_load.h"

#include <algorithm>

#include "data/master_data_files.h"
#include "data/settings.h"

namespace kvr {

namespace {

int LastKindOfEdition() {
    return g_schoolKind == kHighSchoolEdition ? 20 : 16;
}

bool Holds(const std::vector<int>& kinds, int n) {
    return std::find(kinds.begin(), kinds.end(), n) != kinds.end();
}

void Append(std::vector<std::string>* to, const std::vector<std::string>& from) {
    to->insert(to->end(), from.begin(), from.end());
}

}  // namespace

KindsLoad LoadKindsChecked(const std::vector<int>& kinds, bool keepOff) {
    KindsLoad out;
    const int last = LastKindOfEdition();
    // Kept off the disk before and not read again here: whatever names them
    // stays off too.
    std::vector<int> stillKept;
    for (int n = 2; n <= last; ++n) {
        if (!Holds(kinds, n) && MasterDataSaveBlocked(SaveNumberOfLoad(n))) stillKept.push_back(n);
    }
    if (keepOff) {
        for (const int n : kinds) SetMasterDataSaveBlock(SaveNumberOfLoad(n), false);
    }
    std::vector<int> keep;
    const auto kept = [&keep](int n) { return Holds(keep, n); };
    for (const int n : kinds) {
        const CheckedLoad load = LoadMasterDataChecked(n);
        out.results.push_back(load.result);
        Append(&out.recoveries.recovered, load.recovered);
        Append(&out.recoveries.leftoverTemps, load.leftoverTemps);
        Append(&out.recoveries.keptTemps, load.keptTemps);
        if (load.trouble == LoadTrouble::kNone) continue;
        // Records passed over because a kind they name was not read are
        // that kind's to tell of.
        if (!(kept(n) && load.trouble == LoadTrouble::kLinesNotLoaded))
            out.notLoaded.push_back({n, load.trouble});
        if (!kept(n)) keep.push_back(n);
        // A kind not read here keeps its table as it was: nothing of it
        // names what was not read.
        for (const int other : KindsNamingRecordsOf(n)) {
            if (other > last || !Holds(kinds, other) || kept(other)) continue;
            keep.push_back(other);
            out.namingKept = true;
        }
    }
    for (const int n : stillKept) {
        for (const int other : KindsNamingRecordsOf(n)) {
            if (Holds(kinds, other) && !kept(other)) keep.push_back(other);
        }
    }
    if (keepOff) {
        for (const int n : keep) SetMasterDataSaveBlock(SaveNumberOfLoad(n), true);
    }
    return out;
}

}  // namespace kvr
