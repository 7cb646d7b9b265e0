#include "app_rules/master_save_guard.h"

namespace kvr {

namespace {
constexpr int kSaveNumbers = 21;
bool g_blocked[kSaveNumbers] = {};
}  // namespace

void BlockMasterDataSave(int saveNumber) {
    if (saveNumber >= 0 && saveNumber < kSaveNumbers) g_blocked[saveNumber] = true;
}

bool IsMasterDataSaveBlocked(int saveNumber) {
    return saveNumber >= 0 && saveNumber < kSaveNumbers && g_blocked[saveNumber];
}

void UnblockMasterDataSave(int saveNumber) {
    if (saveNumber >= 0 && saveNumber < kSaveNumbers) g_blocked[saveNumber] = false;
}

void ClearMasterDataSaveBlocks() {
    for (bool& blocked : g_blocked) blocked = false;
}

}  // namespace kvr
