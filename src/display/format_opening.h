// How a timetable sheet screen opens its print-format dialog: on copies of
// its layout and page setup, prepared as its command opens them, that the
// screen takes only when the teacher confirms.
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

// The records the dialog edits. The dialog always opens on the first day;
// the all-entities sheets' plain command and their comparison also drop
// the gaps between tables.
struct FormatDraft {
    FormatDraft(const SheetLayoutRec& screenLayout, const PageSetupRec& screenPage,
                const FormatOpening& opening);

    // OK hands the edited records to the screen; anything else leaves the
    // screen's as they were, whatever the dialog did to the draft (a
    // cancelled format must never reach a template the screen writes
    // later). Returns whether the screen's records were replaced.
    bool CloseInto(bool confirmed, SheetLayoutRec& screenLayout, PageSetupRec& screenPage) const;

    SheetLayoutRec layout;
    PageSetupRec page;
};

}  // namespace kvr
