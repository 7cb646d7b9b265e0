// What a print run that made nothing tells the user: a printer that could
// not be used, or a document the printer or its spooler refused part-way
// (a stopped print server), both leave no print behind.
#pragma once

#include <windows.h>

#include "framework/print_preview.h"
#include "framework/print_protocol.h"
#include "framework/print_question.h"

namespace kvr::app {

// Message 106 when the run made no print; the result passed on.
fw::PrintResult TellUnprinted(fw::PrintResult result);

// The preview opened over frame, told as a print run is, and so is the run
// of its 印刷 button.
fw::PrintResult OpenPreview(fw::PrintPreview& preview, HWND frame, fw::Printable& view,
                            const wchar_t* documentName, fw::PrintQuestion* question = nullptr);

}  // namespace kvr::app
