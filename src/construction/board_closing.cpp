#include "construction/board_closing.h"

#include "construction/console_operations.h"
#include "data/span_list.h"

namespace kvr {

int SaveWorkTimetableOnClose() {
    // A board leaves the way the console's 終了 does: the copy it writes is
    // not saved under a name.
    return SaveWorkCopyOnLeave(WorkCopyFolder()) ? 0 : -1;
}

}  // namespace kvr
