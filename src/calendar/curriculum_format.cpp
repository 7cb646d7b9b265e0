/*
 * Turns the format records, their spare blocks and the item settings into one byte image and back,
 * and works out how much fits on a page. Reading goes from the file through FromStoredText to
 * ApplyCurriculumFormatImage, which checks most numbers against the range in their table; writing
 * goes through CurriculumFormatImage and ToStoredText. Both directions use the same offset tables
 * and the same three global blocks, so a change to the layout must reach both. ComputeFormatRanges
 * stands apart from the file: it derives limits from paper, margins and font, and also adjusts the
 * record it is given.
 */
#include "calendar/curriculum_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/fixed_field.h"
#include "calendar/calendar_file_write.h"
#include "data/data_paths.h"
#include "data/native_path.h"

namespace kvr {

std::array<CurriculumPrintFormatRec, 6> g_curriculumFormats{};
std::array<std::array<char, kFormatSpareBytes>, 6> g_curriculumFormatSpare{};
CurriculumItemSettings g_curriculumItems;

namespace {

constexpr int kDefaultCharset = 1;
constexpr double kInchPerMm = 0.03937007874015748;

// Stores the low byte first whatever the machine's own order: 297 (0x129) becomes 29 01 00 00. The
// caller must leave room for four bytes from at.
void PutInt(std::string& image, std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int n = 0; n < 4; ++n)
        image[at + static_cast<std::size_t>(n)] = static_cast<char>((bits >> (8 * n)) & 0xFF);
}

std::int32_t GetInt(std::string_view image, std::size_t at) {
    // The cast to unsigned char below keeps a byte of 0x80 or more from being sign-extended over
    // the higher bytes.
    std::uint32_t bits = 0;
    for (int n = 0; n < 4; ++n)
        bits |= static_cast<std::uint32_t>(
                    static_cast<unsigned char>(image[at + static_cast<std::size_t>(n)]))
                << (8 * n);
    return static_cast<std::int32_t>(bits);
}

// The fields of a record in image order: offset and member.
struct IntField {
    std::size_t offset;
    std::int32_t CurriculumPrintFormatRec::*member;
    int low, high;
};
// The offsets fix the file layout independently of how the compiler lays out the struct. The gaps
// belong to the parts copied separately: reserved at 40, the faces at 64 and 100, the title at 140
// and the fonts at 192 and 252. The two bytes after each face and after the title are not written
// and stay zero. Both limits are inclusive.
constexpr IntField kIntFields[] = {
    {0, &CurriculumPrintFormatRec::paper, 0, 4},
    {4, &CurriculumPrintFormatRec::orientation, 0, 1},
    {8, &CurriculumPrintFormatRec::paperHeight, 1, 999},
    {12, &CurriculumPrintFormatRec::paperWidth, 1, 999},
    {16, &CurriculumPrintFormatRec::linesPerPage, 1, 999},
    {20, &CurriculumPrintFormatRec::columnsPerPage, 1, 250},
    {24, &CurriculumPrintFormatRec::marginTop, 1, 249},
    {28, &CurriculumPrintFormatRec::marginBottom, 1, 249},
    {32, &CurriculumPrintFormatRec::marginLeft, 1, 249},
    {36, &CurriculumPrintFormatRec::marginRight, 1, 249},
    {56, &CurriculumPrintFormatRec::monthsPerPage, 1, 12},
    {60, &CurriculumPrintFormatRec::classesPerPage, 1, 100},
    {96, &CurriculumPrintFormatRec::fontPoints1, 1, 999},
    {132, &CurriculumPrintFormatRec::fontPoints2, 1, 999},
    {136, &CurriculumPrintFormatRec::titleMode, 0, 2},
    {312, &CurriculumPrintFormatRec::reservedEnd, INT32_MIN, INT32_MAX},
};

struct ItemField {
    std::int32_t CurriculumItemSettings::*member;
    int low, high;
};
// An entry's position is also its place in the image, four bytes each, so the order here must not
// change. weekLength, the third entry, lies 8 bytes into the item block.
constexpr ItemField kItemFields[] = {
    {&CurriculumItemSettings::showWeekHeading, 0, 1},
    {&CurriculumItemSettings::showDayHeading, 0, 1},
    {&CurriculumItemSettings::weekLength, 5, 20},
    {&CurriculumItemSettings::classLength, 5, 8},
    {&CurriculumItemSettings::reserved, INT32_MIN, INT32_MAX},
    {&CurriculumItemSettings::continuous, 0, 1},
    {&CurriculumItemSettings::showTermHours, 0, 1},
    {&CurriculumItemSettings::showHours, 0, 1},
    {&CurriculumItemSettings::unitLabel, 0, 2},
};

void PutRecord(std::string& image, std::size_t at, const CurriculumPrintFormatRec& rec) {
    for (const IntField& field : kIntFields) PutInt(image, at + field.offset, rec.*field.member);
    for (int n = 0; n < 4; ++n)
        PutInt(image, at + 40 + 4 * static_cast<std::size_t>(n),
               rec.reserved[static_cast<std::size_t>(n)]);
    std::memcpy(&image[at + 64], rec.fontFace1, 30);
    std::memcpy(&image[at + 100], rec.fontFace2, 30);
    std::memcpy(&image[at + 140], rec.title, 50);
    std::memcpy(&image[at + 192], rec.printFont.data(), 60);
    std::memcpy(&image[at + 252], rec.secondFont.data(), 60);
}

// rec from a whole record image, each field checked against its default.
CurriculumPrintFormatRec GetRecord(std::string_view image,
                                   const CurriculumPrintFormatRec& defaults) {
    // Starting from the defaults means a rejected number or font simply leaves the default in
    // place.
    CurriculumPrintFormatRec rec = defaults;
    for (const IntField& field : kIntFields) {
        const std::int32_t value = GetInt(image, field.offset);
        if (value >= field.low && value <= field.high) rec.*field.member = value;
    }
    for (int n = 0; n < 4; ++n)
        rec.reserved[static_cast<std::size_t>(n)] =
            GetInt(image, 40 + 4 * static_cast<std::size_t>(n));
    std::memcpy(rec.fontFace1, image.data() + 64, 30);
    std::memcpy(rec.fontFace2, image.data() + 100, 30);
    std::memcpy(rec.title, image.data() + 140, 50);
    // The title is copied raw, so the last byte is forced to zero to give it an end.
    rec.title[49] = '\0';
    StoredFont font{};
    std::memcpy(font.data(), image.data() + 192, 60);
    // Each font is tried in a separate copy first, so an unusable one never overwrites the
    // default.
    if (StoredFontUsable(font)) rec.printFont = font;
    std::memcpy(font.data(), image.data() + 252, 60);
    if (StoredFontUsable(font)) rec.secondFont = font;
    return rec;
}

}  // namespace

StoredFont MakeStoredFont(std::string_view face, int points, int dpiY) {
    StoredFont font{};
    std::string bytes(60, '\0');
    // A point is 1/72 inch, so 12 points at 96 dpi give a height of 16 pixels. The division drops
    // the fraction: 10 points give 13.
    PutInt(bytes, 0, points * dpiY / 72);
    bytes[23] = static_cast<char>(kDefaultCharset);
    StoreTerminatedText(&bytes[28], 32, face);
    std::memcpy(font.data(), bytes.data(), 60);
    return font;
}

std::string StoredFontFace(const StoredFont& font) {
    return std::string(TerminatedFieldText(font.data() + 28, 32));
}

int StoredFontHeight(const StoredFont& font) {
    return GetInt(std::string_view(font.data(), 60), 0);
}

bool StoredFontUsable(const StoredFont& font) {
    return StoredFontHeight(font) != 0 && std::memchr(font.data() + 28, '\0', 32) != nullptr;
}

CurriculumPrintFormatRec DefaultCurriculumFormat(std::string_view face, int dpiY) {
    CurriculumPrintFormatRec rec{};
    rec.paper = 0;
    rec.orientation = 0;
    rec.paperHeight = 297;
    rec.paperWidth = 210;
    rec.linesPerPage = 52;
    rec.columnsPerPage = 84;
    rec.marginTop = rec.marginBottom = rec.marginLeft = rec.marginRight = 10;
    rec.reserved = {3, 3, 3, 3};
    rec.monthsPerPage = 3;
    rec.classesPerPage = 5;
    StoreTerminatedText(rec.fontFace1, 30, face);
    StoreTerminatedText(rec.fontFace2, 30, face);
    rec.fontPoints1 = rec.fontPoints2 = 12;
    rec.titleMode = 1;
    // The height in pixels depends on dpiY, so the defaults hold for the display they were made
    // for.
    rec.printFont = rec.secondFont = MakeStoredFont(face, 12, dpiY);
    rec.reservedEnd = 0;
    return rec;
}

std::string CurriculumFormatImage() {
    // The image is 6 × (316 + 140) + 36 = 2772 bytes, and starts zeroed so that the gaps in the
    // records have a fixed content.
    std::string image(kFormatImageBytes, '\0');
    std::size_t at = 0;
    for (std::size_t n = 0; n < 6; ++n) {
        PutRecord(image, at, g_curriculumFormats[n]);
        at += kFormatRecordBytes;
        std::memcpy(&image[at], g_curriculumFormatSpare[n].data(), kFormatSpareBytes);
        at += kFormatSpareBytes;
    }
    std::int32_t items[9];
    for (std::size_t n = 0; n < 9; ++n) items[n] = g_curriculumItems.*kItemFields[n].member;
    for (std::size_t n = 0; n < 9; ++n) PutInt(image, at + 4 * n, items[n]);
    return image;
}

void ApplyCurriculumFormatImage(std::string_view image, std::string_view face, int dpiY) {
    const CurriculumPrintFormatRec defaults = DefaultCurriculumFormat(face, dpiY);
    std::size_t at = 0;
    for (std::size_t n = 0; n < 6; ++n) {
        // Each block is taken only when it is there in full. An image of 500 bytes fills the first
        // record and its spare block (456 bytes) and stops here, since the second record would end
        // at 772. The later blocks keep their contents, so a caller who wants defaults there must
        // set them beforehand.
        if (image.size() < at + kFormatRecordBytes) return;
        g_curriculumFormats[n] = GetRecord(image.substr(at, kFormatRecordBytes), defaults);
        at += kFormatRecordBytes;
        if (image.size() < at + kFormatSpareBytes) return;
        std::memcpy(g_curriculumFormatSpare[n].data(), image.data() + at, kFormatSpareBytes);
        at += kFormatSpareBytes;
    }
    if (image.size() < at + kFormatItemBytes) return;
    // The fallback is the struct's initial value, not the current setting: a weekLength of 30 in
    // the file becomes 5.
    const CurriculumItemSettings itemDefaults;
    for (std::size_t n = 0; n < 9; ++n) {
        const ItemField& field = kItemFields[n];
        const std::int32_t value = GetInt(image, at + 4 * n);
        g_curriculumItems.*field.member =
            value >= field.low && value <= field.high ? value : itemDefaults.*field.member;
    }
}

std::string ToStoredText(std::string_view image) {
    std::string stored;
    stored.reserve(image.size() + 64);
    for (char c : image) {
        if (c == '\n') stored += '\r';
        stored += c;
    }
    return stored;
}

std::string FromStoredText(std::string_view stored) {
    std::string image;
    image.reserve(stored.size());
    for (std::size_t n = 0; n < stored.size(); ++n) {
        // Only a CR directly before an LF is dropped, which exactly undoes ToStoredText. An
        // image's own CR LF is stored as CR CR LF; here the first CR stays, the second goes, and
        // CR LF comes back.
        if (stored[n] == '\r' && n + 1 < stored.size() && stored[n + 1] == '\n') continue;
        image += stored[n];
    }
    return image;
}

bool ReadCurriculumPrintFormat(std::string_view folder, std::string_view name,
                               std::string_view face, int dpiY) {
    // Binary mode keeps the C library from converting line ends itself; FromStoredText must see
    // the stored bytes.
    std::FILE* file = OpenFile(JoinFolder(folder, name), "rb");
    if (file == nullptr) return false;
    std::string stored;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        stored.append(buffer, got);
    std::fclose(file);
    ApplyCurriculumFormatImage(FromStoredText(stored), face, dpiY);
    // True tells that the file could be opened, not that it was complete.
    return true;
}

bool WriteCurriculumPrintFormat(std::string_view folder, std::string_view name) {
    return WriteCalendarFile(folder, name, ToStoredText(CurriculumFormatImage()));
}

void PaperSize(int paper, int orientation, std::int32_t* height, std::int32_t* width) {
    // Landscape swaps the sides: A3 (3) gives height 297 and width 420. A number outside 0-3 is
    // measured as A4.
    static constexpr int kSides[4][2] = {{297, 210}, {257, 182}, {364, 257}, {420, 297}};
    const int n = paper >= 0 && paper < 4 ? paper : 0;
    *height = kSides[n][orientation == 1 ? 1 : 0];
    *width = kSides[n][orientation == 1 ? 0 : 1];
}

FormatRanges ComputeFormatRanges(CurriculumPrintFormatRec& rec, int dpiX, int dpiY, int lineHeight,
                                 int charWidth, int weekLength, bool results) {
    // Millimetres to hundredths of an inch, rounded: 297 gives 1169 and 10 gives 39.
    const auto hundredths = [](int mm) { return static_cast<int>(mm * kInchPerMm * 100 + 0.5); };
    const int height = hundredths(rec.paperHeight), width = hundredths(rec.paperWidth);
    FormatRanges ranges;
    // The usable height is cut to whole inches before the dots are counted. A4 upright with 10 mm
    // margins leaves 1169 - 39 - 39 = 1091, so 10 inches; at 600 dpi and a line height of 100 that
    // is 6000 / 101 = 59 lines, and at least 29.
    ranges.maxLines = ((height - hundredths(rec.marginTop) - hundredths(rec.marginBottom)) / 100) *
                      dpiY / std::max(lineHeight + 1, 1);
    ranges.minLines = ranges.maxLines / 2;
    ranges.maxColumns =
        std::min(((width - hundredths(rec.marginLeft) - hundredths(rec.marginRight)) / 100) * dpiX /
                     std::max(charWidth, 1),
                 250);
    ranges.minColumns = ranges.maxColumns / 2;
    rec.linesPerPage = std::min(std::max(rec.linesPerPage, ranges.minLines), ranges.maxLines);
    rec.columnsPerPage =
        std::min(std::max(rec.columnsPerPage, ranges.minColumns), ranges.maxColumns);
    // These two limits use the lines and columns just clamped, so they must come last. A month
    // counts as five weeks: 84 columns at week length 5 allow 84 / 25 = 3 months. 52 lines allow
    // 45 / 3 = 15 classes, or 7 with results. The record's own months and classes are not adjusted
    // here.
    ranges.maxMonths = std::max(rec.columnsPerPage / (std::max(weekLength, 1) * 5), 1);
    ranges.maxClasses = std::max((rec.linesPerPage - 7) / (results ? 6 : 3), 1);
    return ranges;
}

PrintArea PrintAreaOf(const CurriculumPrintFormatRec& rec) {
    // Right and bottom are positions measured from the paper's left and top edges, not margins:
    // width 210 with margin 10 gives 200.
    return {rec.marginLeft, rec.marginTop, rec.paperWidth - rec.marginRight,
            rec.paperHeight - rec.marginBottom};
}

}  // namespace kvr
