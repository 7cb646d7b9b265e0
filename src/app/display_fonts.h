// The two fonts every screen draws with and the metrics derived from them,
// made by the main frame at creation and measured again after the
// environment dialog.
#pragma once

#include <windows.h>

#include <string>

#include "base/paint_globals.h"
#include "framework/gdi.h"

namespace kvr::app {

// Environment settings of the display font: face (a face beginning with
// "SYSTEM" in any case means the system's fixed font) and size in points.
extern std::string g_displayFontName;
extern int g_displayFontSize;
// Faces of the print font index and of the small font ("ＭＳ ゴシック", "ＭＳ 明朝").
extern const char* const g_fontFaceNames[2];
// Sizes of the print font size index, in points.
inline constexpr int g_fontSizes[7] = {8, 9, 10, 11, 12, 14, 16};
// The print font the environment names: its face and its size in points
// (an index out of range takes the nearest entry).
std::string PrintFontFace();
int PrintFontPoints();

extern HFONT g_displayFont;
extern HFONT g_smallFont;
extern int g_charWidth;   // average character width of the display font
extern int g_rowHeight;   // its height plus external leading
extern int g_cellHeight;  // g_rowHeight + 2
// The sheet grid lives with the portable drawing state.
using kvr::g_sheetCharWidth;
using kvr::g_sheetLineHeight;
extern int g_scrollBarSize;  // width of a vertical scroll bar
extern int g_hScrollHeight;  // height of a horizontal scroll bar
extern int g_screenDpiX;
extern int g_screenDpiY;
// Filled by the font routines before each font is made.
extern LOGFONTW g_logFont;

// The program's print font (the one g_logFont describes) for a printer of
// vertical resolution dpiY: its face and its height scaled from the screen.
struct PrinterFont {
    std::string face;
    int height = 0;
};
PrinterFont PrintFontOf(int dpiY);
// The whole description of the print font for such a printer.
LOGFONTW PrintLogFontFor(int dpiY);

// Makes (or makes again) both fonts and takes the metrics from frame's client area.
void InitDisplayFonts(HWND frame);
// Leaves the print font's description in g_logFont, in window's resolution,
// as every print takes it.
void DescribePrintFont(HWND window);
// Replaces the display font (the display-font dialog, a board's 拡大 and 縮小)
// and measures it again; a font replaced earlier stays made only while a
// window still has it.
void ReplaceDisplayFont(fw::Font font, HWND frame);
// Measures the display font's metrics again (after the environment dialog).
void MeasureDisplayFontMetrics(HWND frame);
// Deletes both fonts (the frame's destruction).
void FreeDisplayFonts();

// A font of face at points in window's vertical resolution, described in
// logFont; shows message 111 and gives none when it cannot be made. The face is
// cut to the description's 31 characters.
fw::Font CreatePointFont(HWND window, LOGFONTW& logFont, const std::string& face, int points);
// The same with the logical height given directly.
fw::Font CreateHeightFont(HWND window, LOGFONTW& logFont, const std::string& face, int height);

// A client context with the display (or small) font and a transparent
// background; released when it goes. No font is made per call.
fw::ClientDC GetStdDC(HWND window);
fw::ClientDC GetSmallFontDC(HWND window);

void SetControlDisplayFont(HWND window, int controlId);
void SetControlSmallFont(HWND window, int controlId);

}  // namespace kvr::app
