// The list font of a print run the print protocol drives: made once in the
// printer's context, so its lines are printer pixels, and selected for each
// page so the page printers measure with it.
#pragma once

#include <windows.h>

namespace kvr::display {

// The program's print font (what g_logFont describes) at the context's
// density; null when the context cannot make it.
HFONT MakeListFont(HDC dc);

class PrinterListFont {
  public:
    PrinterListFont() = default;
    ~PrinterListFont() { Release(); }
    PrinterListFont(const PrinterListFont&) = delete;
    PrinterListFont& operator=(const PrinterListFont&) = delete;

    // Makes the font anew in the printer's context and takes its metrics,
    // leaving the context's own font selected.
    void Make(HDC dc);
    // Selects the font and takes its metrics for the page printers; returns
    // the font it replaced, null when there is none to put back.
    HGDIOBJ Use(HDC dc);
    void Release();

  private:
    HFONT font_ = nullptr;
};

}  // namespace kvr::display
