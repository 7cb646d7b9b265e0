/*
 * Composes list lines in byte-column buffers and sends them to a device, counting lines to place
 * them and to break pages. A line is cleared, filled with fields and numbers, cut with
 * EndListLineAfter and handed to OutputListLine, which copies it to g_listLine and draws it. The
 * line number and the page-used flag are shared by all output calls, and ResetListOutput sets both
 * back. Line height, character width and lines per page are only read here, so they must be set
 * before output starts.
 */
#include "display/list_output.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/date_stamp.h"
#include "base/dbcs.h"
#include "base/fixed_number.h"
#include "base/paint_globals.h"
#include "data/settings.h"

namespace kvr {

char g_printText[kPrintTextSize];
char g_listLine[kListLineColumns + 1];
char g_listTitle[kShortLineSize];
char g_listHeader1[kShortLineSize];
char g_listHeader2[kShortLineSize];
int g_listLineHeight = 0;
int g_listCharWidth = 0;
int g_listLinesPerPage = 0;
int g_listLineNo = 0;
int g_listRowsPerPage = 0;
int g_printAborted = 0;
const std::tm* g_listStampTime = nullptr;

namespace {

// Whether anything was drawn on the current page: a break asked for on a
// page that holds nothing yet would only add an empty sheet.
bool g_pageUsed = false;

void BlankListLine() {
    std::memset(g_listLine, ' ', kListLineColumns);
    g_listLine[kListLineColumns] = '\0';
}

// The counters return to the top even when the device fails; only the result tells.
bool StartNewPage(ListDevice& device) {
    const bool ok = device.NewPage();
    g_listLineNo = 0;
    g_pageUsed = false;
    return ok;
}

// Box-drawing characters: drawn by no font in its column, so their columns
// stay empty and the text behind them starts at its own column.
bool IsSpecialChar(unsigned code) {
    if (code >= 0x849F && code <= 0x84A9) return true;
    switch (code) {
        case 0x86A2:
        case 0x86A4:
        case 0x86AE:
        case 0x86B2:
        case 0x86B6:
        case 0x86BA:
        case 0x86BE:
        case 0x86C6:
        case 0x86CE:
        case 0x86D6:
        case 0x86DE:
            return true;
        default:
            return false;
    }
}

// Draws line piece by piece; whether the device took every piece. Only
// character starts are tested: a trail byte never begins a special character.
bool DrawPieces(ListDevice& device, int x, int y, std::string_view line) {
    bool ok = true;
    auto piece = [&](std::size_t from, std::size_t to) {
        if (to > from) {
            // The call stands before "&& ok", so later pieces are still drawn after one fails. The
            // byte offset serves as the column: in "AB", a box character and "CD", the second
            // piece starts at column 4.
            ok = device.Text(x + g_listCharWidth * static_cast<int>(from), y,
                             line.substr(from, to - from)) &&
                 ok;
        }
    };
    std::size_t pieceStart = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        const auto b = static_cast<unsigned char>(line[i]);
        std::size_t width = 1;
        bool special = b == 0xFE;
        if (IsDbcsLeadByte(b) && i + 1 < line.size()) {
            width = 2;
            special = IsSpecialChar((b << 8) | static_cast<unsigned char>(line[i + 1]));
        }
        if (special) {
            piece(pieceStart, i);
            pieceStart = i + width;
        }
        i += width;
    }
    piece(pieceStart, line.size());
    return ok;
}

}  // namespace

void ClearListLine(char* buffer) {
    // While an export format is set, the buffer must hold kPrintTextSize bytes; otherwise
    // kListLineColumns are enough.
    const int last = g_exportFormat != 0 ? kPrintTextSize - 1 : kListLineColumns - 1;
    std::memset(buffer, ' ', static_cast<std::size_t>(last));
    buffer[last] = '\0';
}

void ClearShortLine(char* buffer) {
    std::memset(buffer, ' ', 79);
    std::memset(buffer + 79, '\0', kShortLineSize - 79);
}

// Fills exactly width bytes, padding a shorter text with blanks; a negative width means the whole
// text. Nothing checks the buffer's end, so col plus width must lie within it.
void PutListField(char* line, int col, std::string_view text, int width) {
    if (width < 0) width = static_cast<int>(text.size());
    const std::size_t n = DbcsSafeLength(text, static_cast<std::size_t>(width));
    std::memcpy(line + col, text.data(), n);
    std::memset(line + col + n, ' ', static_cast<std::size_t>(width) - n);
}

// Aligns to the right: 7 in width 4 gives three blanks and the digit. The value must fit the
// width, because PutListField keeps just the leading bytes.
void PutListNumber(char* line, int col, int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%*d", width, value);
    PutListField(line, col, text, width);
}

// col is the last column kept: 94 leaves a line of 95 bytes.
void EndListLineAfter(char* line, int col) {
    line[col + 1] = '\0';
}

void ComposeListStampLine(char* line, const char* date10, const char* time5, int page) {
    ClearListLine(line);
    PutListField(line, 0, "☆　  Kavelo　");
    PutListField(line, 35, "日付 ");
    PutListField(line, 40, "XX/XX/XX   時刻 XX:XX       　　頁 XXXX ");
    // Skips the first two of the ten date bytes to fit the eight places at 40. The time goes to 56
    // and the page number to 75, over the X places of the template.
    std::memcpy(line + 40, date10 + 2, 8);
    std::memcpy(line + 56, time5, 5);
    IntToFixed(page, 4, line + 75);
    EndListLineAfter(line, 78);
}

// Takes eight lines of the page, blank ones and an empty second heading included. The lines per
// page must leave room for them besides the entries, or OutputListLine breaks the page in the
// middle of the list.
int PrintListPageHeader(ListDevice& device, int page, const char* title, const char* header1,
                        const char* header2) {
    char date[10];
    char time[5];
    if (g_listStampTime != nullptr) {
        FormatDateTime(*g_listStampTime, date, time);
    } else {
        FormatNowDateTime(date, time);
    }
    ComposeListStampLine(g_printText, date, time, page);
    if (OutputListLine(g_printText, device) == -1) return -1;
    if (OutputListLine("", device) == -1) return -1;

    ClearListLine(g_printText);
    PutListField(g_printText, 0, g_schoolName,
                 static_cast<int>(std::min<std::size_t>(g_schoolName.size(), 40)));
    EndListLineAfter(g_printText, 39);
    if (OutputListLine(g_printText, device) == -1) return -1;
    if (OutputListLine("", device) == -1) return -1;

    ClearListLine(g_printText);
    const std::string_view titleText(title);
    PutListField(g_printText, 25, titleText, static_cast<int>(DbcsSafeLength(titleText, 50)));
    EndListLineAfter(g_printText, 74);
    if (OutputListLine(g_printText, device) == -1) return -1;
    if (OutputListLine("", device) == -1) return -1;
    if (OutputListLine(header1, device) == -1) return -1;
    if (OutputListLine(header2, device) == -1) return -1;
    return 0;
}

int OutputListLine(const char* text, ListDevice& device) {
    // The break comes before a line that no longer fits, not after the last one that does, so a
    // list that exactly fills its page adds no empty sheet.
    if (device.BreaksPages() && g_listLinesPerPage > 0 && g_listLineNo >= g_listLinesPerPage) {
        if (!StartNewPage(device)) return -1;
    }
    // text must not be g_listLine itself, which is blanked here before the copy.
    BlankListLine();
    const std::string_view all(text);
    const std::size_t length = DbcsSafeLength(all, kListLineColumns);
    std::size_t last = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (all[i] == ' ') continue;
        g_listLine[i] = all[i];
        // Ends up just behind the last non-blank byte, which drops trailing blanks.
        last = i + 1;
    }
    g_listLine[last] = '\0';
    const int y = g_listLineHeight * g_listLineNo;
    // Counted before the tests below, so a blank line takes its space although nothing is drawn.
    ++g_listLineNo;
    g_pageUsed = true;
    if (g_printAborted != 0) return -1;
    if (last == 0) return 0;
    const bool drawn = DrawPieces(device, 0, y, std::string_view(g_listLine, last));
    return drawn ? 0 : -1;
}

// Unlike OutputListLine, this breaks as soon as the count reaches the page's limit, without
// waiting for another line.
void FlushListLine(ListDevice& device) {
    ++g_listLineNo;
    if (device.BreaksPages() && g_listLinesPerPage > 0 && g_listLineNo >= g_listLinesPerPage) {
        StartNewPage(device);
    }
    BlankListLine();
}

// The count returns to zero even when the device breaks no pages.
void FlushListLineNewPage(ListDevice& device) {
    if (device.BreaksPages() && g_pageUsed) StartNewPage(device);
    g_listLineNo = 0;
    g_pageUsed = false;
    BlankListLine();
}

int DrawFixedPitchText(ListDevice& device, int x, int y, const char* text, int length) {
    const std::string_view all(text);
    // A negative length draws nothing. text still needs its terminator, because its full size is
    // measured first.
    const std::size_t n = std::min<std::size_t>(all.size(), length < 0 ? 0 : length);
    DrawPieces(device, x, y, all.substr(0, n));
    return 0;
}

void ResetListOutput() {
    g_listLineNo = 0;
    g_pageUsed = false;
    BlankListLine();
}

}  // namespace kvr
