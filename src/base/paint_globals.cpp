/*
 * Defines the shared drawing state with screen defaults: an 8 by 16 grid and no printing.
 */
#include "base/paint_globals.h"

namespace kvr {

int g_printPageMode = 0;
Colour g_btnFaceColour = MakeColour(192, 192, 192);

double g_sheetCharWidth = 8;
double g_sheetLineHeight = 16;
double g_printHeadingOffset = 0;
int g_drawForPrinter = 0;
int g_printColorMode = 0;
int g_exportFormat = 0;
int g_filingType = 0;

}  // namespace kvr
