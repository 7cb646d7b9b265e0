// The measures the set-up dialogs lay themselves out by: their font's
// character width and row height, the client size, the bottom row of
// buttons, and a canvas on the dialog for drawing outside a paint.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>

#include "base/canvas.h"

namespace kvr::master_ui {

struct SetupMetrics {
    int charWidth = 8;
    int rowHeight = 16;
};

HFONT SetupFont(HWND dialog);
SetupMetrics MeasureSetupFont(HWND dialog);
// Sizes the dialog so that its client area is width by height.
void SizeClientArea(HWND dialog, int width, int height);
// The buttons side by side, centred in the bottom row.
void PlaceBottomButtons(HWND dialog, const SetupMetrics& m, std::initializer_list<int> ids);
// Runs draw on a canvas over the dialog's client area in its font.
void WithSetupCanvas(HWND dialog, const std::function<void(Canvas&)>& draw);

}  // namespace kvr::master_ui
