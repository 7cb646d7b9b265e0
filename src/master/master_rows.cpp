/*
 * Both functions find the screen's list kind and let its hook build a new vector; an unknown
 * screen or a kind without the hook gives an empty vector, not an error.
 */
#include "master/master_rows.h"

#include "master/master_list_kind.h"

namespace kvr {

std::vector<MasterColumn> MasterColumns(int screenType) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    return kind != nullptr && kind->columns != nullptr ? kind->columns()
                                                       : std::vector<MasterColumn>{};
}

std::vector<MasterRow> MasterRows(int screenType) {
    const MasterListKind* kind = FindMasterListKind(screenType);
    return kind != nullptr && kind->rows != nullptr ? kind->rows() : std::vector<MasterRow>{};
}

}  // namespace kvr
