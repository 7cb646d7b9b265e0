// The progress map of the creation console: a miniature of every class,
// day and period of a week, one coloured rectangle per cell, drawn on a
// canvas so that the screen and the tests paint the same thing.
#pragma once

#include "base/canvas.h"

namespace kvr {

// The map area, stored when its frame is drawn.
extern CanvasRect g_progressMapRect;

// Days drawn for a week (0 or 1), and the day offset of week 2 in the
// variable two-week mode.
int ProgressMapDays(int week);

// The rectangle of cell (class, day, period) in the map area; day is the
// cycle's day (a week-2 day of the variable two-week mode is drawn at its
// place in its own week).
CanvasRect ProgressCellRect(const CanvasRect& map, int week, int cls, int day, int period);
// The fill of a cell in this state (kRepaintEmptyState: the background).
Colour ProgressCellColour(int state, Colour background);

// Stores the area and draws its sunken frame, outline, day separators and
// the lines between grades.
int DrawProgressMapFrame(Canvas& canvas, const CanvasRect& map, int week, Colour background);
// Every cell of the week that holds a piece or a state.
int DrawProgressMap(Canvas& canvas, int week, Colour background);
int DrawProgressCell(Canvas& canvas, int week, int cls, int day, int period, int state,
                     Colour background);

}  // namespace kvr
