/*
 * Derives the layout measures and the drawing canvas of the set-up dialogs from the font their
 * window currently uses. Measures taken before a font change no longer fit what is drawn after it,
 * so they are taken afresh for each layout.
 */
#include "master/ui/setup_metrics.h"

#include "app/view_canvas.h"
#include "framework/client_area_size.h"
#include "framework/window_ops.h"

namespace kvr::master_ui {

HFONT SetupFont(HWND dialog) {
    return fw::WindowRef(dialog).CurrentFont();
}

SetupMetrics MeasureSetupFont(HWND dialog) {
    SetupMetrics m;
    WithSetupCanvas(dialog, [&](Canvas& canvas) {
        const FontMetrics metrics = canvas.Metrics();
        m.charWidth = metrics.averageCharWidth > 0 ? metrics.averageCharWidth : 8;
        const int row = metrics.height + metrics.externalLeading;
        // Four pixels of spacing are added to the font's height and leading, so 15 + 1 gives 20. A
        // font that reports no height falls back to 16.
        m.rowHeight = row > 0 ? row + 4 : 16;
    });
    return m;
}

void SizeClientArea(HWND dialog, int width, int height) {
    fw::SizeForClientArea(dialog, width, height);
}

void PlaceBottomButtons(HWND dialog, const SetupMetrics& m, std::initializer_list<int> ids) {
    const RECT client = fw::WindowRef(dialog).ClientRect();
    const int width = m.charWidth * 14;
    const int gap = m.charWidth * 2;
    const int count = static_cast<int>(ids.size());
    const int all = count * width + (count - 1) * gap;
    // With a character width of 8, two buttons are 112 wide with a gap of 16, 240 in all; in a
    // client 400 wide they start at 80 and 208.
    int x = (client.right - all) / 2;
    const int height = m.rowHeight + 4;
    const int y = client.bottom - height - m.rowHeight / 2;
    for (int id : ids) {
        fw::WindowRef(dialog).Item(id).Move(x, y, width, height);
        x += width + gap;
    }
}

void WithSetupCanvas(HWND dialog, const std::function<void(Canvas&)>& draw) {
    app::WithClientCanvas(dialog, SetupFont(dialog), draw);
}

}  // namespace kvr::master_ui
