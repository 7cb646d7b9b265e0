// Reading back what the test run's PDF printer wrote.
#include "print_pdf.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "framework/printer.h"
#include "framework/sjis_text.h"
#include "ui_driver.h"

namespace kvr::uitest {

std::string PdfFolder() {
    const char* dir = std::getenv("KVR_PDF_DIR");
    // A std::string must not be built from a null pointer, so an unset variable becomes the empty
    // string that callers test for.
    return dir != nullptr ? dir : "";
}

bool UnderCi() {
    const char* ci = std::getenv("CI");
    if (ci == nullptr) return false;
    const std::string value = ci;
    // The comparison is exact: "FALSE" in capitals still counts as a CI run.
    return !value.empty() && value != "false" && value != "0";
}

std::vector<std::string> PdfFiles() {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const std::wstring pattern = fw::ToWide(Local(PdfFolder() + "/*.pdf"));
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    // A folder without a match gives no search handle, so there is nothing to close and the list
    // is empty.
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        // The names get the Unix folder back in front, as the Linux tools need it; Windows calls
        // pass them through Local first.
        names.push_back(PdfFolder() + "/" + fw::ToSjis(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

void RemovePdfs() {
    if (std::getenv("KVR_KEEP_PDF") != nullptr) return;
    for (const std::string& file : PdfFiles()) DeleteFileW(fw::ToWide(Local(file)).c_str());
}

// Once the queue holds no job: every PDF has been written.
void WaitForIdleQueue(int timeoutMs) {
    if (PdfFolder().empty()) return;
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    std::string jobs;
    // lpstat lists the waiting jobs, so empty output means an idle queue. The deadline is checked
    // only after a look, so even a timeout of 0 looks once.
    while (!(jobs = RunTool("lpstat -o")).empty()) {
        if (GetTickCount64() >= deadline) {
            // Not fatal: the test is marked as failed, but the caller goes on, so a TearDown still
            // completes its cleaning up.
            ADD_FAILURE() << "the print queue still held jobs after " << timeoutMs / 1000 << " s:\n"
                          << jobs;
            return;
        }
        PumpMessages(200);
    }
}

// The PDF of the last job, once the queue has written all of it (its page
// count can be read).
std::string WaitForPdf(int timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (GetTickCount64() < deadline) {
        PumpMessages(200);
        const std::vector<std::string> files = PdfFiles();
        if (files.empty()) continue;
        // Named "...job_N.pdf": the latest job has the longest, then greatest name.
        std::string latest = files.front();
        for (const std::string& f : files) {
            // Length goes first because plain text order would put job_9 after job_10. Among equal
            // lengths the greater wins, job_12 over job_10. This holds as long as the names differ
            // only in their number.
            if (f.size() > latest.size() || (f.size() == latest.size() && f > latest)) latest = f;
        }
        // A PDF that is only partly written has no readable page count and gives -1, so the loop
        // looks again until the deadline.
        if (PdfPages(latest) > 0) return latest;
    }
    return {};
}

// UTF-8 of a Shift-JIS literal, as the poppler tools print text.
std::string Utf8(std::string_view sjis) {
    const std::wstring wide = fw::ToWide(sjis);
    // The first call only measures. As the length is passed explicitly, no terminator is counted
    // and the string comes out at its exact size; empty text gives size 0.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

int PdfPages(const std::string& pdf) {
    const std::string info = RunTool("pdfinfo '" + pdf + "'");
    const std::size_t at = info.find("Pages:");
    // The 6 skips "Pages:", and atoi skips the blanks after it. The -1 marks output without that
    // line, such as for a file the tool could not read.
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// The words of one page with their boxes (pdftotext -bbox), in points.
std::vector<Word> PageWords(const std::string& pdf, int page) {
    const std::string html = RunTool("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                     std::to_string(page) + " '" + pdf + "' -");
    std::vector<Word> words;
    std::size_t at = 0;
    while ((at = html.find("<word ", at)) != std::string::npos) {
        Word w;
        std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">",
                    &w.xMin, &w.yMin, &w.xMax, &w.yMax);
        // The word's text runs from the end of the opening tag to the closing one, and is kept as
        // it stands in the HTML, without undoing escapes.
        const std::size_t open = html.find('>', at) + 1;
        const std::size_t close = html.find("</word>", open);
        w.text = html.substr(open, close - open);
        words.push_back(w);
        // The search goes on from the closing tag. Were that missing, the position would be npos
        // and the loop would end.
        at = close;
    }
    return words;
}

const Word* FindWord(const std::vector<Word>& words, const std::string& utf8) {
    for (const Word& w : words) {
        // The first exact match wins. The pointer leads into the caller's vector, which must stay
        // alive and unchanged while it is used.
        if (w.text == utf8) return &w;
    }
    return nullptr;
}

GreyPage RasterPage(const std::string& pdf, int page) {
    // Each call writes the same raster.pgm, so the picture is read into memory before the next one
    // replaces it.
    const std::string base = PdfFolder() + "/raster";
    RunTool("pdftoppm -r 100 -gray -aa no -aaVector no -f " + std::to_string(page) + " -l " +
            std::to_string(page) + " -singlefile '" + pdf + "' '" + base + "'");
    GreyPage grey;
    std::ifstream in(Local(base + ".pgm"), std::ios::binary);
    std::string magic;
    int most = 0;
    in >> magic >> grey.width >> grey.height >> most;
    in.get();
    // P5 is the binary grey format. Any other header, or a file that ends too early, gives an
    // empty page, on which the rule searches find nothing.
    if (magic != "P5" || grey.width <= 0 || grey.height <= 0) return GreyPage{};
    grey.pixels.resize(static_cast<std::size_t>(grey.width) * grey.height);
    in.read(grey.pixels.data(), static_cast<std::streamsize>(grey.pixels.size()));
    if (!in) return GreyPage{};
    return grey;
}

namespace {

bool IsGrey(int level, int wanted) {
    // For a wanted level of 128, the levels from 116 to 140 pass.
    return level >= wanted - 12 && level <= wanted + 12;
}

}  // namespace

std::vector<VerticalRule> VerticalRules(const GreyPage& page, int grey, int atLeast) {
    std::vector<VerticalRule> rules;
    for (int x = 0; x < page.width; ++x) {
        int pixels = 0, gaps = 0, first = -1, last = -1;
        for (int y = 0; y < page.height; ++y) {
            if (!IsGrey(page.At(x, y), grey)) continue;
            // Only breaks of 1 to 18 rows count as gaps. Pixels in rows 10, 11, 14 and 15 give one
            // gap; a next pixel in row 40 adds none, as it belongs to something further down.
            if (last >= 0 && y > last + 1 && y - last < 20) ++gaps;
            if (first < 0) first = y;
            last = y;
            ++pixels;
        }
        // The total over the column counts, not an unbroken run, so dotted rules are found too. A
        // rule two pixels wide gives two entries.
        if (pixels >= atLeast) rules.push_back({x, pixels, gaps});
    }
    return rules;
}

int HorizontalRules(const GreyPage& page, int grey, int atLeast) {
    int rows = 0;
    for (int y = 0; y < page.height; ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < page.width; ++x) {
            // Here the run must be unbroken, so a dotted rule does not reach the length. A rule
            // three pixels thick counts as three rows.
            run = IsGrey(page.At(x, y), grey) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= atLeast) ++rows;
    }
    return rows;
}

double HeaderDateWidth(const std::vector<Word>& words) {
    const bool stamped = std::any_of(words.begin(), words.end(), [](const Word& word) {
        return word.text.find("Kavelo") != std::string::npos;
    });
    const Word* date = FindWord(words, Utf8("日付"));
    if (!stamped || date == nullptr) return -1;
    return date->xMax - date->xMin;
}

double DoubleByteWidthPoints(std::string_view face, int points) {
    // The face's em against its cell, read at a large size.
    LOGFONTW description{};
    description.lfHeight = 1000;
    description.lfCharSet = DEFAULT_CHARSET;
    const std::wstring wide = fw::ToWide(face);
    // The structure starts zeroed and one place is left free, so even a cut face name ends in a
    // zero.
    wide.copy(description.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&description);
    HDC dc = CreateCompatibleDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // A font must not be deleted while a context has it selected, so the former one goes back
    // first.
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(font);
    if (metrics.tmHeight <= 0 || dpi <= 0) return 0;
    // The inner division is in integers on purpose: 10 points at 96 pixels an inch are 13 whole
    // pixels, which is 9.75 points.
    const double cellPoints = (points * dpi / 72) * 72.0 / dpi;
    // The cell without its internal leading is the em, the width of a double-byte character. A
    // cell of 1000 with a leading of 200 turns 9.75 points into 7.8.
    return cellPoints * (metrics.tmHeight - metrics.tmInternalLeading) / metrics.tmHeight;
}

std::string PdfText(const std::string& pdf, int page) {
    return RunTool("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                   pdf + "' -");
}

void SettleQueue() {
    // A job's PDF appears a moment after the job: none may be taken for the
    // next test's.
    DrainMessages();
    WaitForIdleQueue();
}

SIZE NextPrinterPage() {
    HDC dc = fw::ApplicationPrinter().CreateDc({});
    SIZE size{};
    if (dc != nullptr) {
        // An inch has 254 tenths of a millimetre. 4960 pixels at 600 an inch give 2099, about 210
        // mm. Without a context the size stays 0 x 0.
        size.cx = GetDeviceCaps(dc, PHYSICALWIDTH) * 254 / GetDeviceCaps(dc, LOGPIXELSX);
        size.cy = GetDeviceCaps(dc, PHYSICALHEIGHT) * 254 / GetDeviceCaps(dc, LOGPIXELSY);
        DeleteDC(dc);
    }
    return size;
}

}  // namespace kvr::uitest
