// The print preview over a frame's client area: the frame's bars and
// windows are hidden meanwhile. Each page is recorded once, when it is first
// shown, as an enhanced metafile against the printer's context by the same
// step that prints it, and played back scaled to the paper's proportions.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "framework/print_protocol.h"
#include "framework/print_question.h"
#include "framework/window.h"

namespace kvr::fw {

class PrintPreview final : public Window {
  public:
    enum Button {
        kPrint = 1,
        kNextPage,
        kPreviousPage,
        kTwoPages,
        kZoomIn,
        kZoomOut,
        kClose,
    };

    PrintPreview() = default;
    ~PrintPreview() override;

    // Shows the first page of view over frame. kNoPrinter without a
    // printer, kNothingToPrint for a document without pages (nothing is
    // shown then). The 印刷 button asks question first, when there is one.
    PrintResult Open(HWND frame, Printable& view, const wchar_t* documentName,
                     PrintQuestion* question = nullptr);
    // Who hears how the print run of the 印刷 button ended (a run that
    // made nothing is told to the user there).
    void TellPrintsTo(std::function<void(PrintResult)> tell) { tellPrint_ = std::move(tell); }
    // End-preview: the view's end steps, the frame's windows back.
    void Close();
    bool IsOpen() const { return IsAlive(); }

    int CurrentPage() const { return info_.currentPage; }
    int PagesShown() const { return info_.previewPages; }
    int LastPage() const { return info_.maxPage; }
    int ZoomLevel() const { return zoom_; }
    // Where page slot 0 or 1 stands in the client area (empty when not shown).
    RECT PageRect(int slot) const;
    // The paper's width and height in device units of the printer.
    SIZE PaperSize() const { return paper_; }

  protected:
    bool OnPaint() override;
    bool OnEraseBackground(HDC) override { return true; }
    bool OnSize(UINT, int, int) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnKeyDown(UINT key, LPARAM) override;
    bool PreTranslateMessage(MSG& message) override;

  private:
    HENHMETAFILE PageMetafile(int page);
    void Layout();
    void UpdateButtons();
    void EndPreview();

    HWND frame_ = nullptr;
    Printable* view_ = nullptr;
    const wchar_t* documentName_ = L"";
    PrintQuestion* question_ = nullptr;
    std::function<void(PrintResult)> tellPrint_;
    HDC printerDc_ = nullptr;
    PrintInfo info_;
    SIZE paper_{};
    SIZE dpi_{};
    int zoom_ = 0;  // 0 the whole page, then larger
    std::map<int, HENHMETAFILE> pages_;
    std::vector<HWND> hidden_;
    std::vector<HWND> buttons_;
};

}  // namespace kvr::fw
