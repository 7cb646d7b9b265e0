/*
 * Gives a screen its print and preview commands, both working on the Printer and DocumentTitle
 * that the derived screen supplies. Printing asks first and stops on a no; the preview opens
 * without a question.
 */
#include "master/ui/printed_screen_view.h"

#include "base/host.h"
#include "base/screen_types.h"
#include "display/ui/screen_printing.h"
#include "framework/sjis_text.h"
#include "kvr2014_ids.h"

namespace kvr::master_ui {

CPrintedScreenView::CPrintedScreenView(int templateId, int screenType)
    : CScreenView(templateId, screenType) {
    OnCommandId(ID_FILE_PRINT, [this] { OnFilePrint(); });
    OnCommandId(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
}

bool CPrintedScreenView::AskToPrint() {
    // A screen with no print caption, a null here, is asked under its document title instead.
    const char* caption = ScreenPrintCaption(ScreenType());
    return CurrentHost().AskYesNo("印字してもよろしいですか。",
                                  caption != nullptr ? caption : DocumentTitle());
}

void CPrintedScreenView::OnFilePrint() {
    if (!AskToPrint()) return;
    display::PrintScreen(hwnd(), Printer(), fw::ToWide(DocumentTitle()).c_str());
}

void CPrintedScreenView::OnFilePrintPreview() {
    display::PreviewScreen(hwnd(), preview_, Printer(), fw::ToWide(DocumentTitle()).c_str(), this);
}

}  // namespace kvr::master_ui
