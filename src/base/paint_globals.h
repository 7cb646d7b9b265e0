// Program-wide drawing state that painting code of every screen reads.
#pragma once

#include "base/canvas.h"

namespace kvr {

// 1 while a sheet is laid out for a printed page, 0 when drawing on screen.
extern int g_printPageMode;
// The system's button-face colour, read by the main frame at start-up.
extern Colour g_btnFaceColour;

// The character grid of timetable sheets in device units: the display
// font's metrics on screen, the print font's while a page is drawn.
extern double g_sheetCharWidth;
extern double g_sheetLineHeight;
// How far the heading texts of a per-entity table are lowered on a printed
// page (half the room a grid line leaves above the print font), in device
// units; set by the page renderer, not read on screen.
extern double g_printHeadingOffset;
// 1 while a sheet is drawn with the printer's metrics (lines are then one
// unit lower than on screen).
extern int g_drawForPrinter;
// What the environment file asks of printed sheets: 0 black, 1 colour.
extern int g_printColorMode;
// What the sheet routines do with a cell: 0 draw, 1 CSV or text filing,
// 2 XML; the filing separator: 0 CSV, otherwise text.
extern int g_exportFormat;
extern int g_filingType;

}  // namespace kvr
