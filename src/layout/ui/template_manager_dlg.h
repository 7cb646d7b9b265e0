// "書式テンプレート管理": the templates of a sheet kind with their pictures,
// the pages of the current one previewed and printed, editing in the
// print-format dialog and deleting user templates.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "framework/dialog.h"
#include "framework/gdi.h"
#include "framework/tool_tips.h"
#include "layout/template_manager.h"

namespace kvr::layout_ui {

// Draws page `page` (from 1) of a sheet from a template on a canvas the
// size of the paper (device units of the canvas).
using SheetPagePainter =
    std::function<void(Canvas& canvas, const SheetLayoutRec& layout, const PageSetupRec& page,
                       int week, int pageNumber, int sheetKind)>;

class CPrintTemplateManagerDlg : public fw::Dialog {
  public:
    CPrintTemplateManagerDlg();

    // Set before DoModal.
    int SetSheetKind(int sheetKind, int prinaltoMode) {
        return manager_.SetSheetKind(sheetKind, prinaltoMode);
    }
    void SetHideDelete(int hide) { hideDelete_ = hide == 1; }
    void SetTemplateFileName(std::string name) { manager_.SetTemplateFileName(std::move(name)); }
    int SetWeekMode(int week) { return manager_.SetWeekMode(week); }
    // A sheet screen's kind, template and week: "" or why its command stops.
    std::string SetUpForSheet(int sheetKind, int prinaltoMode, std::string file, int week) {
        return SetUpManagerForSheet(manager_, sheetKind, prinaltoMode, std::move(file), week);
    }
    std::string folder;
    SheetPagePainter painter;  // none: the pages show blank

    // The template chosen when the dialog closed.
    std::string GetTemplateFileName() const { return manager_.TemplateFileName(); }
    const TemplateManager& Manager() const { return manager_; }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnPaint() override;
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnVScroll(int code, int position, HWND control) override;
    void OnCancel() override;

  private:
    void FillTemplateList();
    void RefreshCurrentTemplate(bool keepStrip);
    void ShowStrip();
    void RenderPreview();
    void ShowPageFields();
    void GoTo(int page);
    void PrintPages();
    void EditTemplate();
    void DeleteTemplate();
    ManagedSheet Sheet() const;
    RECT PreviewArea() const;
    // The strip's frame, its bar, the picture's frame above it, the buttons
    // under it and the dialog's height, laid out from the template buttons'
    // fixed top.
    void LayOutAroundTheStrip();
    // The zoom and its two bars: whole page, or a third moved by the bars.
    void SetZoom(bool zoomed);
    void ScrollZoom(bool vertical, int code, int position);
    void Message(std::string_view text, UINT flags = MB_OK | MB_ICONEXCLAMATION) const;

    TemplateManager manager_;
    bool hideDelete_ = false;
    fw::ToolTips tips_;
    std::array<fw::Bitmap, kMaxListedTemplates> thumbnails_;
    fw::Bitmap preview_;
    SIZE previewSize_{};
    int first_ = 0;
    bool zoomed_ = false;
    int zoomAcross_ = 0;
    int zoomDown_ = 0;
};

}  // namespace kvr::layout_ui
