/*
 * Finds the list kind of a screen type and returns what its recordCode hook gives for n, or
 * nullptr when the kind or the hook is absent.
 */
#include "master/master_record_code.h"

#include "master/master_list_kind.h"

namespace kvr {

const char* MasterRecordCode(int screenType, int n) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    return kind != nullptr && kind->recordCode != nullptr ? kind->recordCode(n) : nullptr;
}

}  // namespace kvr
