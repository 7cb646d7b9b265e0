// The canvases a painted screen draws and measures on: over its client area
// outside a paint, or on the paint's context, in the font it shows its
// tables in, text on a transparent background.
#pragma once

#include <windows.h>

#include <functional>

#include "base/canvas.h"
#include "framework/gdi_canvas.h"

namespace kvr::app {

// The display font the user chose, else the view's own.
HGDIOBJ DisplayFont(HWND view);
// Runs draw on a canvas over the window's client area.
void WithClientCanvas(HWND window, HGDIOBJ font, const std::function<void(Canvas&)>& draw);
// Runs draw on the window's paint context, the update region validated.
// The few screens that hand the context on (tooltips, bitmaps) take the
// GDI canvas itself.
void PaintCanvas(HWND window, HGDIOBJ font, const std::function<void(fw::GdiCanvas&)>& draw);

}  // namespace kvr::app
