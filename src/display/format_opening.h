// How a timetable sheet screen opens its print-format dialog: on copies of
// its layout and page setup that only OK keeps, or on the records
// themselves, and what of the layout goes back to its start before.
#pragma once

#include "base/sheet_layout_rec.h"

namespace kvr {

// The screen's kind of 書式設定 command.
struct FormatOpening {
    // The Prinalto and one-entity screens' own command (491, 489) rather
    // than the plain one (490).
    bool ownCommand = false;
    bool allEntities = true;  // an all-entities sheet, not a one-entity one
    bool comparison = false;
};

// The dialog always opens on the first day; the all-entities sheets' plain
// command and their comparison also drop the gaps between tables. Returns
// whether the dialog works on the screen's own records.
bool PrepareFormatLayout(SheetLayoutRec& layout, const FormatOpening& opening);

}  // namespace kvr
