/*
 * Converts between the bytes of a LOGFONTA and a LOGFONTW by copying the numeric fields as one
 * block and converting only the face name.
 */
#include "framework/narrow_font_record.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "base/dbcs.h"
#include "framework/sjis_text.h"

namespace kvr::fw {

static_assert(sizeof(LOGFONTA) == sizeof(NarrowFontRecord));

LOGFONTW WideFontOf(const NarrowFontRecord& record) {
    LOGFONTA narrow;
    std::memcpy(&narrow, record.data(), sizeof narrow);
    LOGFONTW font{};
    // Both structures have the same layout up to lfFaceName, the first field whose size differs.
    std::memcpy(&font, &narrow, offsetof(LOGFONTA, lfFaceName));
    // A face filling the whole field has no terminator, so the search stops at the field's end.
    const std::size_t faceBytes = strnlen(narrow.lfFaceName, LF_FACESIZE);
    const std::wstring face = ToWide(std::string_view(narrow.lfFaceName, faceBytes));
    // font was zeroed, so a copy of at most 31 characters leaves the terminator in place.
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

NarrowFontRecord NarrowFontOf(const LOGFONTW& font) {
    LOGFONTA narrow{};
    std::memcpy(&narrow, &font, offsetof(LOGFONTA, lfFaceName));
    const std::string face = ToSjis(font.lfFaceName);
    face.copy(narrow.lfFaceName, DbcsSafeLength(face, LF_FACESIZE - 1));
    NarrowFontRecord record;
    std::memcpy(record.data(), &narrow, sizeof narrow);
    return record;
}

}  // namespace kvr::fw
