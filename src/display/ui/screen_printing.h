// The print run and the preview a list screen starts from its File menu
// with a printer and a preview of its own: both belong to the main frame,
// and "プリンタが利用できません。" answers when no printer can be reached.
#pragma once

#include <windows.h>

#include "framework/print_preview.h"
#include "framework/print_protocol.h"

namespace kvr::display {

// The print run with the print dialog first.
void PrintScreen(HWND view, fw::Printable& printer, const wchar_t* documentName);
// Nothing when the preview is open already. The preview's 印刷 asks
// question first, when there is one.
void PreviewScreen(HWND view, fw::PrintPreview& preview, fw::Printable& printer,
                   const wchar_t* documentName, fw::PrintQuestion* question = nullptr);

}  // namespace kvr::display
