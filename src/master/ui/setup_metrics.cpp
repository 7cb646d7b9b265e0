#include "master/ui/setup_metrics.h"

#include "framework/gdi.h"
#include "master/ui/view_canvas.h"

namespace kvr::master_ui {

HFONT SetupFont(HWND dialog) {
    return reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
}

SetupMetrics MeasureSetupFont(HWND dialog) {
    fw::ClientDC dc(dialog);
    fw::SelectGuard font(dc.get(), SetupFont(dialog));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    SetupMetrics m;
    m.charWidth = metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : 8;
    const int row = metrics.tmHeight + metrics.tmExternalLeading;
    m.rowHeight = row > 0 ? row + 4 : 16;
    return m;
}

void SizeClientArea(HWND dialog, int width, int height) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
}

void PlaceBottomButtons(HWND dialog, const SetupMetrics& m, std::initializer_list<int> ids) {
    RECT client{};
    GetClientRect(dialog, &client);
    const int width = m.charWidth * 14;
    const int gap = m.charWidth * 2;
    const int count = static_cast<int>(ids.size());
    const int all = count * width + (count - 1) * gap;
    int x = (client.right - all) / 2;
    const int height = m.rowHeight + 4;
    const int y = client.bottom - height - m.rowHeight / 2;
    for (int id : ids) {
        MoveWindow(GetDlgItem(dialog, id), x, y, width, height, TRUE);
        x += width + gap;
    }
}

void WithSetupCanvas(HWND dialog, const std::function<void(Canvas&)>& draw) {
    WithClientCanvas(dialog, SetupFont(dialog), draw);
}

}  // namespace kvr::master_ui
