// The two records of a print template: what a timetable sheet shows and how
// its character grid is divided (also the on-screen layout of the timetable
// screens and boards), and the page it is printed on.
#pragma once

#include <cstdint>
#include <string>

namespace kvr {

struct SheetLayoutRec {
    std::int32_t pat = 0;   // tens 1 all entities, 2 one; units 1 class .. 4 student; +100 printing
    std::int32_t mm = 0;    // characters of one cell item
    std::int32_t mc = 0;    // characters of the entity name
    std::int32_t ml = 0;    // gap before each column: 0, 1 half, 2 one character
    std::int32_t ksu = 0;   // item lines per cell, 1-3
    std::int32_t kno1 = 0;  // item of cell line 1-3: 0 none, 1 subject, 2 class, 3 teacher, 4 room
    std::int32_t kno2 = 0;
    std::int32_t kno3 = 0;
    std::int32_t gouc = 0;  // joint lesson: 0 none, 1 all, 2 first, 3 run (classes only)
    std::int32_t gout = 0;
    std::int32_t gour = 0;
    std::int32_t xx = 0;  // columns shown
    std::int32_t yy = 0;  // rows shown
    std::int32_t xsu = 0;
    std::int32_t ysu = 0;
    std::int32_t xds = 0;
    std::int32_t yds = 0;
    std::int32_t hou = 0;   // transposed headings: 1 across, 2 down
    std::int32_t ty = 0;    // 1 entities down, 2 entities across
    std::int32_t flgl = 0;  // name forms: 0 name, 1 abbreviation, 2 abbreviation when joint
    std::int32_t flgt = 0;
    std::int32_t flgc = 0;
    std::int32_t flgr = 0;
    std::int32_t flgs = 0;
    std::int32_t prn = 0;  // print options, bits
    std::int32_t mch = 0;  // width (height when transposed) of the entity heading
    std::int32_t mcf = 0;  // teacher heading extras, bits
    std::int32_t sx = 0;   // first column shown
    std::int32_t sy = 0;   // first row shown
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    // Rule-line styles: 1 solid, 2 dotted, 3 thick, 4 double.
    std::int8_t kei1 = 0;
    std::int8_t kei2 = 0;
    std::int8_t kei3 = 0;
    std::int8_t kei4 = 0;
    std::int8_t kei5 = 0;
    std::int8_t kei6 = 0;
    std::int8_t kei7 = 0;
    std::int8_t kei8 = 0;
    std::int8_t kei9 = 0;

    // The styles by their number less one. They are nine fields, not an
    // array: reaching the n-th through the first one's address is undefined,
    // and an optimiser may read or write the wrong byte.
    std::int8_t& Kei(int i) { return this->*KeiField(i); }
    std::int8_t Kei(int i) const { return this->*KeiField(i); }
    static std::int8_t SheetLayoutRec::*KeiField(int i) {
        static constexpr std::int8_t SheetLayoutRec::*kFields[] = {
            &SheetLayoutRec::kei1, &SheetLayoutRec::kei2, &SheetLayoutRec::kei3,
            &SheetLayoutRec::kei4, &SheetLayoutRec::kei5, &SheetLayoutRec::kei6,
            &SheetLayoutRec::kei7, &SheetLayoutRec::kei8, &SheetLayoutRec::kei9};
        return kFields[i];
    }

    friend bool operator==(const SheetLayoutRec&, const SheetLayoutRec&) = default;
};

struct PageSetupRec {
    std::int32_t siz = 0;  // 0 A4, 1 B5, 2 B4, 3 A3, 4 user size
    std::int32_t ang = 0;  // 0 portrait, 1 landscape
    std::int32_t yln = 0;  // paper height, mm
    std::int32_t xln = 0;  // paper width, mm
    std::int32_t lin = 0;  // grid lines per page
    std::int32_t col = 0;  // grid characters per line
    std::int32_t uma = 0;  // margins, mm
    std::int32_t dma = 0;
    std::int32_t lma = 0;
    std::int32_t rma = 0;
    std::int32_t fno = 0;
    std::int32_t fsz = 0;
    std::int32_t til = 0;  // printed title: 0 every page, 1 first page, 2 none
    // The print font as the platform's font description holds it.
    std::int32_t lfHeight = 0;  // stored positive, screen pixels
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::string lfFaceName;  // at most kFaceNameBytes
    std::string ctl;         // printed title, at most kPrintedTitleBytes
    std::string title;       // template title, at most kTemplateTitleChars characters
    std::int32_t type = 2;   // TemplateType

    static constexpr int kFaceNameBytes = 31;
    static constexpr int kPrintedTitleBytes = 50;
    static constexpr int kTemplateTitleChars = 128;

    friend bool operator==(const PageSetupRec&, const PageSetupRec&) = default;
};

enum TemplateType {
    TEMPLATE_TYPE_STANDARD = 0,
    TEMPLATE_TYPE_AUTO = 1,  // computed to fit the paper; never saved over
    TEMPLATE_TYPE_USER = 2,  // saved by the user; the only kind that may be deleted
};

}  // namespace kvr
