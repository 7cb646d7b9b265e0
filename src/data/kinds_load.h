// Several master-data kinds of one folder read as the start reads them: a
// file that is there but cannot be opened or read whole is never taken for
// a missing one, and its kind, with every kind naming its records, is kept
// off the disk until it is read whole. Used wherever a span's files are
// read after the start: a switch, the carrying of the whole year's edits,
// the lessons a change of the week reads back, the hours over the spans.
#pragma once

#include <vector>

#include "data/checked_load.h"

namespace kvr {

struct KindNotLoaded {
    int loadNumber = 0;
    LoadTrouble trouble = LoadTrouble::kNone;
};

struct KindsLoad {
    // The reader's result of each kind, in the order read (3: not opened).
    std::vector<int> results;
    // In the order read; a kind whose records were passed over only because
    // a kind it names did not load is kept off the disk with it, not listed.
    std::vector<KindNotLoaded> notLoaded;
    // Some kind was kept off the disk for naming the records of one listed.
    bool namingKept = false;
    // Data files taken back from their backup and temporary files of an
    // interrupted save left unused, as LoadMasterDataChecked found them.
    CheckedLoad recoveries;

    bool Whole() const { return notLoaded.empty(); }
    bool Recovered() const {
        return !recoveries.recovered.empty() || !recoveries.leftoverTemps.empty();
    }
};

// Loads the kinds (load numbers, in order) from g_spanDir with
// LoadMasterDataChecked. keepOff: the kinds are saved again as loaded
// whole, those that were not and those naming their records are kept from
// being saved, and so stay the kinds naming a kind kept off the disk
// before and not read here. A kind whose file could not be opened keeps in
// its table what was there before: the caller does not use it.
KindsLoad LoadKindsChecked(const std::vector<int>& kinds, bool keepOff);

}  // namespace kvr
