/*
 * Hands out one shared set of dialog slots, made at the first call.
 */
#include "app/data_set_dialogs.h"

namespace kvr::app {

DataSetDialogSlots& DataSetDialogs() {
    static DataSetDialogSlots slots;
    return slots;
}

}  // namespace kvr::app
