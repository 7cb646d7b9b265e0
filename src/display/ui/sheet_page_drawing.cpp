#include "display/ui/sheet_page_drawing.h"

#include "app/display_fonts.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/page_font.h"
#include "framework/page_mapping.h"

namespace kvr::display {

void DrawSheetPageOnDc(HDC dc, const SheetLayoutRec& layout, const PageSetupRec& page, int week,
                       int pageNumber, int sheetKind, int entityKind, SheetTableDrawer drawTable) {
    const int rx = app::g_screenDpiX > 0 ? app::g_screenDpiX : 96;
    const int ry = app::g_screenDpiY > 0 ? app::g_screenDpiY : 96;
    const fw::PageMapping mapping(dc, rx, ry);
    fw::Font font = fw::PageSetupFont(page);
    fw::SelectGuard selected(dc, font.get());
    fw::GdiCanvas canvas(dc);
    PageDevice device;
    device.referenceDpiX = rx;
    device.referenceDpiY = ry;
    device.targetDpiX = fw::DcOps(dc).DeviceCaps(LOGPIXELSX);
    device.targetDpiY = fw::DcOps(dc).DeviceCaps(LOGPIXELSY);
    device.font = canvas.Metrics();
    mapping.SetCharacterExtra(StretchPageGrid(page, device).charExtra);
    fw::DcOps(dc).SetTransparent();
    PrintAllSheetPage(layout, page, week, pageNumber, sheetKind, entityKind, device, canvas,
                      drawTable);
}

}  // namespace kvr::display
