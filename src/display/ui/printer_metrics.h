// The default printer's resolution and font metrics for a paper, and the
// test that a printer exists at all.
#pragma once

#include <windows.h>

namespace kvr::display {

extern int g_printerDpiX;
extern int g_printerDpiY;
extern int g_printerLineHeight;
extern int g_printerCharWidth;

// A page setup's paper: its code and whether it lies landscape.
struct PaperRecord {
    int paperCode = 1;
    int landscape = 0;
};

// 1 after the metrics were read, 0 ("プリンタが利用できません。" shown)
// when there is no printer; nothing changes then.
int ReadPrinterMetricsForPaper(HWND parent, const PaperRecord& paper);
// The same with an event print format's paper table.
int ReadPrinterMetricsForEventPaper(HWND parent, const PaperRecord& paper);
// 1 when a printer is there; else 0, with showMessage 1 after
// "プリンタドライバが見つかりませんでした。".
int HasDefaultPrinter(int showMessage);

}  // namespace kvr::display
