// The print run (57607) and the print preview (57609) of a printable
// screen, bound to its command target: the same pages for both, and
// "プリンタが利用できません。" when no printer can be reached.
#pragma once

#include <windows.h>

#include <string>

#include "framework/command_target.h"
#include "framework/print_preview.h"
#include "framework/print_protocol.h"

namespace kvr::display {

inline constexpr int kPrintCommand = 57607;
inline constexpr int kPrintPreviewCommand = 57609;

class PrintCommands {
  public:
    // frame: the main frame the preview covers and the print dialog belongs to.
    PrintCommands(fw::CommandTarget& target, fw::Printable& view, HWND frame,
                  std::wstring documentName);

    fw::PrintResult Print();
    fw::PrintResult Preview();
    fw::PrintPreview& PreviewWindow() { return preview_; }

  private:
    fw::Printable& view_;
    HWND frame_;
    std::wstring documentName_;
    fw::PrintPreview preview_;
};

}  // namespace kvr::display
