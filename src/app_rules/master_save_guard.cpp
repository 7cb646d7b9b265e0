/*
 * Passes save blocks on to the data layer, which holds them, and keeps beside them a mark for
 * blocks the user chose, which counts only while the block itself stands.
 */
#include "app_rules/master_save_guard.h"

#include "data/master_data_files.h"

namespace kvr {

namespace {

bool g_keptOffByChoice[21] = {};

bool InRange(int saveNumber) {
    return saveNumber >= 0 && saveNumber <= 20;
}

}  // namespace

void BlockMasterDataSave(int saveNumber) {
    SetMasterDataSaveBlock(saveNumber, true);
}

bool IsMasterDataSaveBlocked(int saveNumber) {
    return MasterDataSaveBlocked(saveNumber);
}

void KeepMasterDataOffDisk(int saveNumber) {
    // An existing block stays as it is: marking it as chosen would make IsMasterDataLoadedWhole
    // answer true for a kind whose file was not read whole.
    if (MasterDataSaveBlocked(saveNumber) || !InRange(saveNumber)) return;
    SetMasterDataSaveBlock(saveNumber, true);
    g_keptOffByChoice[saveNumber] = true;
}

bool IsMasterDataKeptOffByChoice(int saveNumber) {
    return InRange(saveNumber) && g_keptOffByChoice[saveNumber] &&
           MasterDataSaveBlocked(saveNumber);
}

bool IsMasterDataLoadedWhole(int saveNumber) {
    return !MasterDataSaveBlocked(saveNumber) || IsMasterDataKeptOffByChoice(saveNumber);
}

void UnblockMasterDataSave(int saveNumber) {
    SetMasterDataSaveBlock(saveNumber, false);
    if (InRange(saveNumber)) g_keptOffByChoice[saveNumber] = false;
}

void ClearMasterDataSaveBlocks() {
    for (int n = 0; n <= 20; ++n) UnblockMasterDataSave(n);
}

}  // namespace kvr
