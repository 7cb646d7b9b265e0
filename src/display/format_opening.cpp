#include "display/format_opening.h"

namespace kvr {

bool PrepareFormatLayout(SheetLayoutRec& layout, const FormatOpening& opening) {
    layout.dx = 0;
    if (opening.allEntities && (!opening.ownCommand || opening.comparison)) {
        layout.xds = 0;
        layout.yds = 0;
    }
    // A comparison has no template to keep apart: its format is its own.
    return opening.ownCommand || opening.comparison;
}

}  // namespace kvr
