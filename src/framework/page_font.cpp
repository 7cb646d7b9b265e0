/*
 * Builds a Shift-JIS font from the weight, face and scaled height of a page setup.
 */
#include "framework/page_font.h"

#include <cmath>
#include <string>

#include "framework/gdi_making.h"
#include "framework/sjis_text.h"

namespace kvr::fw {

Font PageSetupFont(const PageSetupRec& page, double scale) {
    LOGFONTW description{};
    const int height = page.lfHeight > 0 ? page.lfHeight : 16;
    // Rounded to the nearest unit: 16 at a scale of 1.5 gives 24. A positive lfHeight asks for the
    // cell height, not the character height.
    description.lfHeight = static_cast<LONG>(std::lround(height * scale));
    description.lfWeight = page.lfWeight;
    description.lfCharSet = SHIFTJIS_CHARSET;
    const std::wstring face = ToWide(page.lfFaceName);
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    return FontFrom(description);
}

}  // namespace kvr::fw
