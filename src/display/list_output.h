// The text-list printer's portable half: the shared line buffers, the page
// header, line output in exact character columns and the line counter with
// its page breaks. A stand-alone job (src/display/ui) or a screen's page
// printer hands it the device the lines go to.
#pragma once

#include <ctime>
#include <string_view>

#include "base/canvas.h"
#include "base/paint_globals.h"

namespace kvr {

// Where list lines go. A stand-alone job breaks pages itself; inside the
// print protocol the pages are the framework's, and a page's lines simply
// run on.
class ListDevice {
  public:
    virtual ~ListDevice() = default;
    // One piece of a line at (x, y) in device units; false when the device
    // no longer takes output.
    virtual bool Text(int x, int y, std::string_view sjis) = 0;
    // A rule one pixel wide from (x1, y1) to (x2, y2) in device units; false
    // when the device no longer takes output. A device of text alone leaves
    // it out.
    virtual bool Rule(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) {
        (void)x1, (void)y1, (void)x2, (void)y2, (void)colour, (void)style;
        return true;
    }
    // Ends the page and starts the next one; false when that fails.
    virtual bool NewPage() { return true; }
    virtual bool BreaksPages() const { return false; }
};

inline constexpr int kListLineColumns = 300;
inline constexpr int kPrintTextSize = 2048;
inline constexpr int kShortLineSize = 152;

extern char g_printText[kPrintTextSize];
extern char g_listLine[kListLineColumns + 1];
extern char g_listTitle[kShortLineSize];
extern char g_listHeader1[kShortLineSize];
extern char g_listHeader2[kShortLineSize];
extern int g_listLineHeight;
extern int g_listCharWidth;
extern int g_listLinesPerPage;
extern int g_listLineNo;
extern int g_listRowsPerPage;
extern int g_printAborted;
// When set, the stamp line shows this moment instead of the clock's (tests).
extern const std::tm* g_listStampTime;

// 299 blanks and a terminator (2047 while an export runs).
void ClearListLine(char* buffer);
// A heading buffer (kShortLineSize bytes): 79 blanks and terminators to its
// end, so a heading written up to column 79 ends there, whatever a longer
// heading left in the buffer before.
void ClearShortLine(char* buffer);
// Copies text into line at column col, cut between characters to at most
// width bytes and blank-padded to width; width < 0 copies the whole text.
void PutListField(char* line, int col, std::string_view text, int width = -1);
// A "%<width>d" number at col, cut to width bytes when wider.
void PutListNumber(char* line, int col, int value, int width);
// Terminates line after column col.
void EndListLineAfter(char* line, int col);

// The page header's first line (the stamp) for a date "YYYY/MM/DD", a time
// "HH:MM" and a page number; 79 columns.
void ComposeListStampLine(char* line, const char* date10, const char* time5, int page);

// Eight lines: stamp, blank, school name, blank, title, blank, header1,
// header2. 0, or -1 as soon as a line cannot be output.
int PrintListPageHeader(ListDevice& device, int page, const char* title, const char* header1,
                        const char* header2);
// Overlays the text's non-blank characters (its first 300 columns, cut
// between characters) on the output line and draws it at the current line,
// which then advances. -1 when the line was not drawn or the job was
// stopped. A stand-alone job whose page is full goes on on a new page.
int OutputListLine(const char* text, ListDevice& device);
// Ends a line; a full page ends the page.
void FlushListLine(ListDevice& device);
// Ends the page; a page that holds nothing yet is not ended again.
void FlushListLineNewPage(ListDevice& device);
// Draws one line so that each piece starts in its character column: the
// box-drawing characters are left out and the text around them placed by
// column. 0.
int DrawFixedPitchText(ListDevice& device, int x, int y, const char* text, int length);

// A new job or page printer starts at the top of an empty page.
void ResetListOutput();

}  // namespace kvr
