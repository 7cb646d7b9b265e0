// The first page of a sheet as a picture for the clipboard: its size at
// three pixels per millimetre of paper and the checks before it is drawn.
#pragma once

#include <string>
#include <string_view>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "display/sheet_pages.h"
#include "layout/content_fit.h"

namespace kvr {

inline constexpr int kClipboardPixelsPerMm = 3;

struct ClipboardPage {
    int width = 0;
    int height = 0;
};
// The paper of the page setup (a standard paper in its orientation, the
// user's own size) at three pixels per millimetre.
ClipboardPage ClipboardPageSize(const PageSetupRec& page);

// The message that refuses the copy, "" when the tables fit: none across
// or down, or more than fit across or down.
std::string ClipboardFitMessage(const SheetLayoutRec& layout, const TablesFit& fit);

// Whether a sheet kind has a first page to copy: the all-entities sheets
// and the one-entity sheets with their comparisons.
bool IsClipboardSheetKind(int sheetKind);

// Draws the first page of the kind as it prints, with the whole title block
// (stamp, the school's name and the title) where the page keeps its title,
// the printing globals set for the page and given back; false, with nothing
// drawn, for another kind. The caller sets the grid's character extra on
// the target first.
bool DrawClipboardPage(const SheetLayoutRec& layout, const PageSetupRec& page, int sheetKind,
                       int week, const PageDevice& device, Canvas& canvas,
                       std::string_view companyName);

}  // namespace kvr
