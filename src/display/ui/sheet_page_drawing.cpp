/*
 * Draws or counts the pages of a sheet on any device context, with positions given in screen
 * pixels. PaintPageOnDc prepares the mapping, font and character spacing, then calls the given
 * function once with a canvas and a description of the device. The other functions wrap one page
 * routine each in that call, so all of them work under the same set-up.
 */
#include "display/ui/sheet_page_drawing.h"

#include "app/display_fonts.h"
#include "display/entity_pages.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/page_font.h"
#include "framework/page_mapping.h"

namespace kvr::display {

void PaintPageOnDc(HDC dc, const PageSetupRec& page, const PagePaint& paint) {
    // 96 stands in while the screen's resolution is not known, so that the mapping never gets a
    // zero or negative reference.
    const int rx = app::g_screenDpiX > 0 ? app::g_screenDpiX : 96;
    const int ry = app::g_screenDpiY > 0 ? app::g_screenDpiY : 96;
    const fw::PageMapping mapping(dc, rx, ry);
    fw::Font font = fw::PageSetupFont(page);
    // Declared after the font and so destroyed before it: the font is no longer in use on the
    // context when it is deleted.
    fw::SelectGuard selected(dc, font.get());
    fw::GdiCanvas canvas(dc);
    PageDevice device;
    device.referenceDpiX = rx;
    device.referenceDpiY = ry;
    // The context's own resolution. With a 96 dpi screen and a 600 dpi printer the reference is 96
    // and the target 600; on a screen context the two can be equal.
    device.targetDpiX = fw::DcOps(dc).DeviceCaps(LOGPIXELSX);
    device.targetDpiY = fw::DcOps(dc).DeviceCaps(LOGPIXELSY);
    // Read after the page font is selected, because the metrics are those of the font on the
    // context at that moment.
    device.font = canvas.Metrics();
    // The extra spacing is computed from the finished device record, so it must come after the
    // metrics and both resolutions are filled in.
    mapping.SetCharacterExtra(StretchPageGrid(page, device).charExtra);
    fw::DcOps(dc).SetTransparent();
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
    // Set through the reference capture below; this works because paint has run by the time
    // PaintPageOnDc returns.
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
