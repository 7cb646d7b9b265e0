/*
 * Copies the print font fields between a page record and a LOGFONTW, one for one in each
 * direction. Only the face name needs work: it is a Shift-JIS string in the record and a fixed
 * array of UTF-16 units in LOGFONTW, so each direction converts it and cuts it to the room
 * available.
 */
#include "framework/template_font.h"

#include <cwchar>

#include "base/dbcs.h"
#include "framework/sjis_text.h"

namespace kvr::fw {

LOGFONTW TemplateLogFont(const PageSetupRec& p) {
    LOGFONTW f{};
    f.lfHeight = p.lfHeight;
    f.lfWidth = p.lfWidth;
    f.lfEscapement = p.lfEscapement;
    f.lfOrientation = p.lfOrientation;
    f.lfWeight = p.lfWeight;
    f.lfItalic = p.lfItalic;
    f.lfUnderline = p.lfUnderline;
    f.lfStrikeOut = p.lfStrikeOut;
    f.lfCharSet = p.lfCharSet;
    f.lfOutPrecision = p.lfOutPrecision;
    f.lfClipPrecision = p.lfClipPrecision;
    f.lfQuality = p.lfQuality;
    f.lfPitchAndFamily = p.lfPitchAndFamily;
    const std::wstring face = ToWide(p.lfFaceName);
    // At most 31 units are copied; f started zeroed, so the last of its 32 stays the terminator.
    wcsncpy(f.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return f;
}

void StoreTemplateLogFont(const LOGFONTW& f, PageSetupRec& p) {
    p.lfHeight = f.lfHeight;
    p.lfWidth = f.lfWidth;
    p.lfEscapement = f.lfEscapement;
    p.lfOrientation = f.lfOrientation;
    p.lfWeight = f.lfWeight;
    p.lfItalic = f.lfItalic;
    p.lfUnderline = f.lfUnderline;
    p.lfStrikeOut = f.lfStrikeOut;
    p.lfCharSet = f.lfCharSet;
    p.lfOutPrecision = f.lfOutPrecision;
    p.lfClipPrecision = f.lfClipPrecision;
    p.lfQuality = f.lfQuality;
    p.lfPitchAndFamily = f.lfPitchAndFamily;
    const std::string face = ToSjis(f.lfFaceName);
    // The limit counts bytes while a Shift-JIS character can take two, so the cut length comes
    // from DbcsSafeLength.
    p.lfFaceName = face.substr(0, DbcsSafeLength(face, PageSetupRec::kFaceNameBytes));
}

}  // namespace kvr::fw
