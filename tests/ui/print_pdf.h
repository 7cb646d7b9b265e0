// The test run's PDF printer (its own print server's queue, the default
// printer of the prefix): the PDFs its jobs wrote, read back with the poppler
// tools, which run as the Linux programs they are.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "linux_tool.h"
#include "ui_driver.h"

namespace kvr::uitest {

// The queue's output folder (a Unix path); empty without a print server.
std::string PdfFolder();
// Whether the run is a CI run (CI set, as CI services do, to anything but
// false or 0): there the harness must have started the print server.
bool UnderCi();
inline constexpr const char* kNoPdfPrinter =
    "the run has no PDF printer (cupsd, cups-pdf and root are needed)";
std::vector<std::string> PdfFiles();
// Unless KVR_KEEP_PDF is set.
void RemovePdfs();
// Once the queue holds no job.
void WaitForIdleQueue(int timeoutMs = kDefaultTimeoutMs);
// The latest job's PDF once all of it is written; empty when none came.
std::string WaitForPdf(int timeoutMs = kDefaultTimeoutMs);
// Before a test ends: the jobs it started have reached their PDFs.
void SettleQueue();
// UTF-8 of Shift-JIS text, as the tools print it.
std::string Utf8(std::string_view sjis);
int PdfPages(const std::string& pdf);
// The page a device context of the application's printer gets, tenths of
// a millimetre.
SIZE NextPrinterPage();
std::string PdfText(const std::string& pdf, int page);

struct Word {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};
// One page's words with their boxes in points (pdftotext -bbox).
std::vector<Word> PageWords(const std::string& pdf, int page);
const Word* FindWord(const std::vector<Word>& words, const std::string& utf8);
// The width in points of the "日付" of a list page's header, the stamp line
// with "Kavelo" standing on the page too; -1 when either is missing.
double HeaderDateWidth(const std::vector<Word>& words);

// The points a double-byte character of the face measures across on paper
// for a font of `points` made as the program makes its point fonts: a
// character cell of points x the screen's pixels an inch / 72 whole pixels.
double DoubleByteWidthPoints(std::string_view face, int points);

// A page of a PDF as grey levels (one byte a pixel) at 100 pixels an inch,
// drawn without smoothing so that a rule keeps its own grey.
struct GreyPage {
    int width = 0, height = 0;
    std::string pixels;
    int At(int x, int y) const {
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y * width + x)]);
    }
};
GreyPage RasterPage(const std::string& pdf, int page);
// Columns that hold a vertical rule of the grey (within 12 levels) at least
// atLeast pixels long: for each, the pixels of that grey it holds and the
// gaps between them (a dotted rule has many).
struct VerticalRule {
    int x, pixels, gaps;
};
std::vector<VerticalRule> VerticalRules(const GreyPage& page, int grey, int atLeast);
// Rows that hold a horizontal rule of the grey at least atLeast pixels long.
int HorizontalRules(const GreyPage& page, int grey, int atLeast);

}  // namespace kvr::uitest

// Ends a printing test (or its fixture's SetUp) when the run has no PDF
// printer: under CI that is a failure, since a skipped test would pass
// unseen; elsewhere a skip that says why.
#define KVR_NEED_PDF_PRINTER()                                                      \
    do {                                                                            \
        if (!::kvr::uitest::PdfFolder().empty()) break;                             \
        if (::kvr::uitest::UnderCi()) GTEST_FAIL() << ::kvr::uitest::kNoPdfPrinter; \
        GTEST_SKIP() << ::kvr::uitest::kNoPdfPrinter;                               \
    } while (false)
