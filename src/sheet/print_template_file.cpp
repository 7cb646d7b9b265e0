/*
 * Reads and writes a print template as keyword lines, with one table of bound fields serving both
 * directions. BindFields ties a keyword to a record member and its accepted range; formatting
 * walks that table in order, while parsing takes the first field whose padded keyword begins the
 * line. Reading checks the header, then parses into copies that replace the caller's records at
 * the end. Writing passes the formatted lines to DataFileWriter and turns its outcome into a small
 * result code.
 */
#include "sheet/print_template_file.h"

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "base/dbcs.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/file_header.h"
#include "data/text_file_reader.h"

namespace kvr {

namespace {

// kLogFontNumber differs from kNumber just in its keyword, which gets one blank instead of padding
// to five. kType is parsed like a number but written without right alignment.
enum class FieldKind { kNumber, kLogFontNumber, kText, kType };

// One of the four pointers is set, by the Point overload for the member's type, and the others
// stay null; reading and writing pick the width from that. The pointers lead into the records
// given to BindFields, so a Field must not outlive them.
struct Field {
    const char* keyword;
    FieldKind kind;
    std::int32_t* i32 = nullptr;
    std::int8_t* i8 = nullptr;
    std::uint8_t* u8 = nullptr;
    std::string* text = nullptr;
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::size_t maxBytes = 0;  // texts: bytes, or characters when counted
    bool countCharacters = false;
};

// The widest bounds a 32-bit member can hold. They still refuse a number such as 3000000000,
// because values are compared in 64 bits before they are narrowed.
constexpr std::int64_t kAny = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kAnyLow = std::numeric_limits<std::int32_t>::min();

void Point(Field& f, std::int32_t& v) {
    f.i32 = &v;
}
void Point(Field& f, std::int8_t& v) {
    f.i8 = &v;
}
void Point(Field& f, std::uint8_t& v) {
    f.u8 = &v;
}
void Point(Field& f, std::string& v) {
    f.text = &v;
}

// A field of the given kind bound to a record member (the records are const
// when written, the binding is the same).
template <typename V>
Field Bound(const char* keyword, FieldKind kind, V& value, std::int64_t lo, std::int64_t hi) {
    Field f{keyword, kind};
    // With const cast away, the compiler no longer stops a store through a Field bound to a const
    // record, so the formatting path must keep to reading.
    Point(f, const_cast<std::remove_const_t<V>&>(value));
    f.min = lo;
    f.max = hi;
    return f;
}

// The fields in file order, bound to two records. A rule style of 0 is kept:
// the per-entity defaults use it for the lines they do not draw.
template <typename L, typename P>
std::vector<Field> BindFields(L& l, P& p) {
    auto n = [](const char* k, auto& v, std::int64_t lo, std::int64_t hi) {
        return Bound(k, FieldKind::kNumber, v, lo, hi);
    };
    auto kei = [](const char* k, auto& v) { return Bound(k, FieldKind::kNumber, v, 0, 4); };
    auto lf = [](const char* k, auto& v, std::int64_t lo, std::int64_t hi) {
        return Bound(k, FieldKind::kLogFontNumber, v, lo, hi);
    };
    auto lfb = [](const char* k, auto& v) {
        return Bound(k, FieldKind::kLogFontNumber, v, 0, 255);
    };
    auto t = [](const char* k, auto& v, std::size_t most, bool chars) {
        // The bounds are unused for texts, which are cut to maxBytes instead of being refused.
        Field f = Bound(k, FieldKind::kText, v, 0, 0);
        f.maxBytes = most;
        f.countCharacters = chars;
        return f;
    };
    // The member has to be 32 bits wide: the formatter writes a kType field through i32 without
    // testing it for null.
    const Field type = Bound("type", FieldKind::kType, p.type, 0, 2);
    return {
        n("pat", l.pat, 11, 124),
        n("mm", l.mm, 1, 20),
        n("mc", l.mc, 1, 20),
        n("ml", l.ml, 0, 2),
        n("ksu", l.ksu, 1, 3),
        n("kno1", l.kno1, 0, 4),
        n("kno2", l.kno2, 0, 4),
        n("kno3", l.kno3, 0, 4),
        n("gouc", l.gouc, 0, 99),
        n("gout", l.gout, 0, 99),
        n("gour", l.gour, 0, 99),
        n("xx", l.xx, 0, kAny),
        n("yy", l.yy, 0, kAny),
        n("xsu", l.xsu, 0, kAny),
        n("ysu", l.ysu, 0, kAny),
        n("xds", l.xds, 0, kAny),
        n("yds", l.yds, 0, kAny),
        n("hou", l.hou, 1, 2),
        n("ty", l.ty, 1, 2),
        n("flgl", l.flgl, 0, 2),
        n("flgt", l.flgt, 0, 2),
        n("flgc", l.flgc, 0, 2),
        n("flgr", l.flgr, 0, 2),
        n("flgs", l.flgs, 0, 2),
        n("prn", l.prn, 0, kAny),
        n("mch", l.mch, 0, kAny),
        n("mcf", l.mcf, 0, kAny),
        n("sx", l.sx, 0, kAny),
        n("sy", l.sy, 0, kAny),
        n("dx", l.dx, 0, kAny),
        n("dy", l.dy, kAnyLow, kAny),
        kei("kei1", l.kei1),
        kei("kei2", l.kei2),
        kei("kei3", l.kei3),
        kei("kei4", l.kei4),
        kei("kei5", l.kei5),
        kei("kei6", l.kei6),
        kei("kei7", l.kei7),
        kei("kei8", l.kei8),
        kei("kei9", l.kei9),
        n("siz", p.siz, 0, 4),
        n("ang", p.ang, 0, 1),
        n("yln", p.yln, 1, 999),
        n("xln", p.xln, 1, 999),
        n("lin", p.lin, 1, kAny),
        n("col", p.col, 1, kAny),
        n("uma", p.uma, 0, kAny),
        n("dma", p.dma, 0, kAny),
        n("lma", p.lma, 0, kAny),
        n("rma", p.rma, 0, kAny),
        n("fno", p.fno, kAnyLow, kAny),
        n("fsz", p.fsz, kAnyLow, kAny),
        n("til", p.til, 0, 2),
        t("ctl", p.ctl, PageSetupRec::kPrintedTitleBytes, false),
        t("FonN", p.lfFaceName, PageSetupRec::kFaceNameBytes, false),
        n("FonS", p.lfHeight, 0, kAny),
        lf("lfWidth", p.lfWidth, kAnyLow, kAny),
        lf("lfEscapement", p.lfEscapement, kAnyLow, kAny),
        lf("lfOrientation", p.lfOrientation, kAnyLow, kAny),
        lf("lfWeight", p.lfWeight, 0, 1000),
        lfb("lfItalic", p.lfItalic),
        lfb("lfUnderline", p.lfUnderline),
        lfb("lfStrikeOut", p.lfStrikeOut),
        lfb("lfCharSet", p.lfCharSet),
        lfb("lfOutPrecision", p.lfOutPrecision),
        lfb("lfClipPrecision", p.lfClipPrecision),
        lfb("lfQuality", p.lfQuality),
        lfb("lfPitchAndFamily", p.lfPitchAndFamily),
        t("title", p.title, PageSetupRec::kTemplateTitleChars, true),
        type,
    };
}

// The keyword as it is written and compared: padded to five characters, the
// font keywords and the template title followed by one blank.
std::string KeywordField(const Field& f) {
    std::string key = f.keyword;
    // The padding keeps a short keyword from matching a longer one: "ty" becomes "ty" and three
    // blanks, which does not begin the line "type 1".
    if (f.kind == FieldKind::kLogFontNumber || key == "title") return key + " ";
    while (key.size() < 5) key += ' ';
    return key;
}

// A number right-aligned in three characters; a wider one is written whole,
// so that it reads back as itself.
std::string RightAligned3(std::int64_t value) {
    // 7 becomes two blanks and "7", -5 becomes one blank and "-5", and 1234 stays four characters.
    std::string digits = std::to_string(value);
    while (digits.size() < 3) digits.insert(digits.begin(), ' ');
    return digits;
}

std::int64_t FieldValue(const Field& f) {
    if (f.i32 != nullptr) return *f.i32;
    if (f.i8 != nullptr) return *f.i8;
    return f.u8 != nullptr ? *f.u8 : 0;
}

// The leading part of text holding at most n characters.
std::size_t CharactersPrefix(std::string_view text, std::size_t n) {
    std::size_t pos = 0;
    // A lead byte at the very end counts as one byte, so pos cannot pass the end of text. With n =
    // 2, a double-byte character followed by "AB" gives 3 bytes.
    for (std::size_t chars = 0; pos < text.size() && chars < n; ++chars)
        pos += IsDbcsLeadByte(text[pos]) && pos + 1 < text.size() ? 2 : 1;
    return pos;
}

// Skips leading blanks, takes an optional sign and then digits, and ignores whatever follows them.
// Without a digit it fails and leaves *out as it was.
bool ParseNumber(std::string_view text, std::int64_t* out) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    std::size_t digits = 0;
    // Twelve digits cannot overflow 64 bits. A longer number without leading zeros is cut to at
    // least 100000000000, which is past the largest bound in the table and so is still refused.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 12; ++i, ++digits)
        value = value * 10 + (text[i] - '0');
    if (digits == 0) return false;
    *out = negative ? -value : value;
    return true;
}

}  // namespace

// Numbers and texts go out as they stand; ranges and text limits are applied on reading, in
// ParseLayoutLine.
std::vector<std::string> FormatPrintTemplateLines(const SheetLayoutRec& layout,
                                                  const PageSetupRec& page) {
    std::vector<std::string> lines;
    for (const Field& f : BindFields(layout, page)) {
        switch (f.kind) {
            case FieldKind::kNumber:
            case FieldKind::kLogFontNumber:
                lines.push_back(KeywordField(f) + RightAligned3(FieldValue(f)));
                break;
            case FieldKind::kText:
                lines.push_back(KeywordField(f) + *f.text);
                break;
            case FieldKind::kType:
                lines.push_back("type " + std::to_string(*f.i32));
                break;
        }
    }
    return lines;
}

// The table is bound to the caller's records, so a usable value is stored straight into them. The
// first matching keyword decides, and a line shorter than the padded keyword matches nothing.
bool ParseLayoutLine(std::string_view line, SheetLayoutRec& layout, PageSetupRec& page) {
    for (const Field& f : BindFields(layout, page)) {
        const std::string key = KeywordField(f);
        if (line.substr(0, key.size()) != key) continue;
        const std::string_view rest = line.substr(key.size());
        if (f.kind == FieldKind::kText) {
            // Both ways of cutting count double-byte characters whole, one by bytes and one by
            // characters. A line with nothing after its keyword empties the text.
            const std::size_t keep = f.countCharacters ? CharactersPrefix(rest, f.maxBytes)
                                                       : DbcsSafeLength(rest, f.maxBytes);
            *f.text = std::string(rest.substr(0, keep));
            return true;
        }
        std::int64_t value = 0;
        // The range is tested before the value is narrowed to the member's width. "mm" with 21
        // fails against 1 to 20, and the member keeps its old value.
        if (!ParseNumber(rest, &value) || value < f.min || value > f.max) return false;
        if (f.i32 != nullptr) *f.i32 = static_cast<std::int32_t>(value);
        if (f.i8 != nullptr) *f.i8 = static_cast<std::int8_t>(value);
        if (f.u8 != nullptr) *f.u8 = static_cast<std::uint8_t>(value);
        return true;
    }
    return false;
}

int ReadPrintTemplate(std::string_view folder, std::string_view baseName, SheetLayoutRec& layout,
                      PageSetupRec& page) {
    // This comes first because the reader opens the shared g_dataPath; no other call that makes
    // paths may come between the two.
    MakeDataFilePaths(folder, baseName);
    CTextFileReader reader;
    if (reader.Open(g_dataPath) != 0) return kTemplateMissing;
    std::string line;
    if (reader.NextLine(&line) == 0) return kTemplateEmpty;
    // A result of 0 is let through here, while CheckTimetableFile for timetables demands a
    // positive one.
    if (CheckDataFileHeader(line) < 0) return kTemplateBadVersion;
    // Fields are taken into copies first, so that a record is never left
    // half-read by something other than its own lines.
    SheetLayoutRec l = layout;
    PageSetupRec p = page;
    while (reader.NextLine(&line) != 0) {
        // A carriage return left on the line would become part of a text such as ctl or title.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The result is ignored on purpose of tolerance: a line with an unknown keyword or
        // unusable value is passed over, and of repeated keywords the last usable value stays.
        ParseLayoutLine(line, l, p);
    }
    layout = l;
    page = p;
    return kTemplateRead;
}

int WritePrintTemplate(std::string_view folder, std::string_view baseName,
                       const SheetLayoutRec& layout, const PageSetupRec& page) {
    DataFileWriter writer;
    if (writer.Begin(folder, std::string(baseName)) != kWritten) return 1;
    writer.WriteHeader();
    for (const std::string& line : FormatPrintTemplateLines(layout, page)) writer.WriteLine(line);
    // Results of the single lines are not looked at; what Finish returns decides between 0 and 2.
    const int result = writer.Finish();
    return result == kWritten ? 0 : 2;
}

int SavePrintTemplateChecked(std::string_view folder, std::string_view baseName,
                             const SheetLayoutRec& layout, const PageSetupRec& page) {
    if (page.type == TEMPLATE_TYPE_AUTO) return 1;
    // 1 already stands for the refused automatic template, so both failure codes of
    // WritePrintTemplate become 2 here.
    return WritePrintTemplate(folder, baseName, layout, page) != 0 ? 2 : 0;
}

}  // namespace kvr
