#include "display/ui/sheet_page_drawing.h"

#include <string>

#include "app/display_fonts.h"
#include "display/entity_pages.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/gdi_making.h"
#include "framework/page_mapping.h"
#include "framework/sjis_text.h"

namespace kvr::display {

void PaintPageOnDc(HDC dc, const PageSetupRec& page, const PagePaint& paint) {
    const int rx = app::g_screenDpiX > 0 ? app::g_screenDpiX : 96;
    const int ry = app::g_screenDpiY > 0 ? app::g_screenDpiY : 96;
    const fw::PageMapping mapping(dc, rx, ry);
    LOGFONTW description{};
    description.lfHeight = page.lfHeight > 0 ? page.lfHeight : 16;
    description.lfWeight = page.lfWeight;
    description.lfCharSet = SHIFTJIS_CHARSET;
    const std::wstring face = fw::ToWide(page.lfFaceName);
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    fw::Font font = fw::FontFrom(description);
    fw::SelectGuard selected(dc, font.get());
    const TEXTMETRICW metrics = fw::DcOps(dc).TextMetrics();
    PageDevice device;
    device.referenceDpiX = rx;
    device.referenceDpiY = ry;
    device.targetDpiX = fw::DcOps(dc).DeviceCaps(LOGPIXELSX);
    device.targetDpiY = fw::DcOps(dc).DeviceCaps(LOGPIXELSY);
    device.font = {static_cast<int>(metrics.tmHeight), static_cast<int>(metrics.tmExternalLeading),
                   static_cast<int>(metrics.tmAveCharWidth)};
    mapping.SetCharacterExtra(StretchPageGrid(page, device).charExtra);
    fw::DcOps(dc).SetTransparent();
    fw::GdiCanvas canvas(dc);
    paint(canvas, device);
}

void DrawSheetPageOnDc(HDC dc, const SheetLayoutRec& layout, const PageSetupRec& page, int week,
                       int pageNumber, int sheetKind, int entityKind, SheetTableDrawer drawTable) {
    PaintPageOnDc(dc, page, [&](Canvas& canvas, const PageDevice& device) {
        PrintAllSheetPage(layout, page, week, pageNumber, sheetKind, entityKind, device, canvas,
                          drawTable);
    });
}

int CountEntitySheetPagesOnDc(HDC dc, const SheetLayoutRec& layout, const PageSetupRec& page,
                              int week, int sheetKind) {
    int pages = 1;
    PaintPageOnDc(dc, page, [&](Canvas&, const PageDevice& device) {
        pages = CountEntitySheetPages(layout, page, week, sheetKind, device);
    });
    return pages;
}

void DrawEntitySheetPageOnDc(HDC dc, const SheetLayoutRec& layout, const PageSetupRec& page,
                             int week, int pageNumber, int sheetKind) {
    PaintPageOnDc(dc, page, [&](Canvas& canvas, const PageDevice& device) {
        PrintEntitySheetPage(layout, page, week, pageNumber, sheetKind, device, canvas);
    });
}

}  // namespace kvr::display
