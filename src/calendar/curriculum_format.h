// The print format of the two curriculum charts (print1.dat for the plan,
// prinr1.dat for plan and results): six format records with their spare
// blocks and the chart's item settings, kept as one record image whose
// 0x0A bytes the file stores as CR LF.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvr {

// A font description as the platform keeps it (60 bytes: five integers,
// eight bytes, a 32-byte face).
using StoredFont = std::array<char, 60>;

// Zero until a file or the sheet gives it values.
struct CurriculumPrintFormatRec {
    std::int32_t paper;        // 0 A4, 1 B5, 2 B4, 3 A3, 4 user size
    std::int32_t orientation;  // 0 portrait, 1 landscape
    std::int32_t paperHeight;
    std::int32_t paperWidth;
    std::int32_t linesPerPage;
    std::int32_t columnsPerPage;
    std::int32_t marginTop;
    std::int32_t marginBottom;
    std::int32_t marginLeft;
    std::int32_t marginRight;
    std::array<std::int32_t, 4> reserved{3, 3, 3, 3};
    std::int32_t monthsPerPage;
    std::int32_t classesPerPage;
    char fontFace1[30];
    std::int32_t fontPoints1;
    char fontFace2[30];
    std::int32_t fontPoints2;
    std::int32_t titleMode;  // 0 every page, 1 the first, 2 none
    char title[50];
    StoredFont printFont{};
    StoredFont secondFont{};
    std::int32_t reservedEnd;
};

struct CurriculumItemSettings {
    std::int32_t showWeekHeading = 1;
    std::int32_t showDayHeading = 1;
    std::int32_t weekLength = 5;   // 5-20
    std::int32_t classLength = 8;  // 5-8
    std::int32_t reserved = 0;
    std::int32_t continuous = 1;
    std::int32_t showTermHours = 1;
    std::int32_t showHours = 1;
    std::int32_t unitLabel = 1;  // 0 number, 1 abbreviation, 2 name
};

inline constexpr int kFormatRecordBytes = 316;
inline constexpr int kFormatSpareBytes = 140;
inline constexpr int kFormatItemBytes = 36;
inline constexpr int kFormatImageBytes =
    6 * (kFormatRecordBytes + kFormatSpareBytes) + kFormatItemBytes;
inline constexpr char kPlanFormatFile[] = "print1.dat";
inline constexpr char kResultsFormatFile[] = "prinr1.dat";

extern std::array<CurriculumPrintFormatRec, 6> g_curriculumFormats;
extern std::array<std::array<char, kFormatSpareBytes>, 6> g_curriculumFormatSpare;
extern CurriculumItemSettings g_curriculumItems;

// The font of face at points on a screen of dpiY pixels per inch.
StoredFont MakeStoredFont(std::string_view face, int points, int dpiY);
std::string StoredFontFace(const StoredFont& font);
int StoredFontHeight(const StoredFont& font);
// A font whose face is not terminated or whose height is 0 is no font.
bool StoredFontUsable(const StoredFont& font);
// The defaults, their fonts from the display font.
CurriculumPrintFormatRec DefaultCurriculumFormat(std::string_view face, int dpiY);

// The image of the three blocks, and the blocks from an image: a short image
// fills what it holds, and a field out of range takes its default.
std::string CurriculumFormatImage();
void ApplyCurriculumFormatImage(std::string_view image, std::string_view face, int dpiY);
// Each 0x0A stored as 0x0D 0x0A, and back.
std::string ToStoredText(std::string_view image);
std::string FromStoredText(std::string_view stored);

// From folder\name over the blocks: false, blocks unchanged, when missing.
bool ReadCurriculumPrintFormat(std::string_view folder, std::string_view name,
                               std::string_view face, int dpiY);
// False when it could not be written (the file of before stays).
bool WriteCurriculumPrintFormat(std::string_view folder, std::string_view name);

// Paper sizes in mm (long side, short side) of paper 0-3.
void PaperSize(int paper, int orientation, std::int32_t* height, std::int32_t* width);

// The limits of the sheet's boxes.
struct FormatRanges {
    int minLines = 0, maxLines = 0;
    int minColumns = 0, maxColumns = 0;
    int maxMonths = 1, maxClasses = 1;
};
// lineHeight and charWidth of the print font on the printer (dpi x, y);
// results: the results chart's rows are twice as high. Clamps the lines and
// columns of rec into their ranges.
FormatRanges ComputeFormatRanges(CurriculumPrintFormatRec& rec, int dpiX, int dpiY, int lineHeight,
                                 int charWidth, int weekLength, bool results);

// The printed area in mm: left from marginLeft, right from marginRight.
struct PrintArea {
    int left = 0, top = 0, right = 0, bottom = 0;
};
PrintArea PrintAreaOf(const CurriculumPrintFormatRec& rec);

}  // namespace kvr
