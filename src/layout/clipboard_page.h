// The first page of a sheet as a picture for the clipboard: its size at
// three pixels per millimetre of paper and the checks before it is drawn.
#pragma once

#include <string>

#include "base/sheet_layout_rec.h"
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

}  // namespace kvr
