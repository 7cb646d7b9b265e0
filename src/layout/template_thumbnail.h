// The picture of a template on its button in the manager: its title and a
// small sheet whose headings and cell lines name what the template shows.
#pragma once

#include <string>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"

namespace kvr {

inline constexpr int kThumbnailWidth = 125;
inline constexpr int kThumbnailHeight = 115;

// The caption of a cell line's item with its name form ("科目(略号)"), ""
// for none.
std::string ThumbnailItemCaption(const SheetLayoutRec& layout, int item);
// The title shown: the first 20 bytes, trailing blanks dropped, or
// "タイトルなし".
std::string ThumbnailTitle(const PageSetupRec& page);

void DrawTemplateThumbnail(Canvas& canvas, const SheetLayoutRec& layout, const PageSetupRec& page,
                           int sheetKind);

}  // namespace kvr
