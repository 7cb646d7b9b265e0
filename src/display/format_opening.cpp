/*
 * Gives the dialog copies of a screen's layout and page to edit and writes them back only on
 * confirmation.
 */
#include "display/format_opening.h"

namespace kvr {

FormatDraft::FormatDraft(const SheetLayoutRec& screenLayout, const PageSetupRec& screenPage,
                         const FormatOpening& opening)
    : layout(screenLayout), page(screenPage) {
    layout.dx = 0;
    // One-entity sheets keep their gaps, and so does the own command of an all-entities sheet
    // without comparison.
    if (opening.allEntities && (!opening.ownCommand || opening.comparison)) {
        layout.xds = 0;
        layout.yds = 0;
    }
}

bool FormatDraft::CloseInto(bool confirmed, SheetLayoutRec& screenLayout,
                            PageSetupRec& screenPage) const {
    if (!confirmed) return false;
    screenLayout = layout;
    screenPage = page;
    return true;
}

}  // namespace kvr
