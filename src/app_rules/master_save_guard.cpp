#include "app_rules/master_save_guard.h"

#include "data/master_data_files.h"

namespace kvr {

void BlockMasterDataSave(int saveNumber) {
    SetMasterDataSaveBlock(saveNumber, true);
}

bool IsMasterDataSaveBlocked(int saveNumber) {
    return MasterDataSaveBlocked(saveNumber);
}

void UnblockMasterDataSave(int saveNumber) {
    SetMasterDataSaveBlock(saveNumber, false);
}

void ClearMasterDataSaveBlocks() {
    for (int n = 0; n <= 20; ++n) SetMasterDataSaveBlock(n, false);
}

}  // namespace kvr
