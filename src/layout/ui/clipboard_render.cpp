#include "layout/ui/clipboard_render.h"

#include "base/host.h"
#include "base/paint_globals.h"
#include "display/display_sheet.h"
#include "display/sheet_pages.h"
#include "framework/clipboard.h"
#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_canvas.h"
#include "framework/gdi_making.h"
#include "framework/page_font.h"
#include "framework/text_spacing.h"
#include "layout/clipboard_page.h"

namespace kvr::layout_ui {

namespace {

constexpr const char* kCaption = "書式設定";
constexpr double kBitmapDpi = kClipboardPixelsPerMm * 25.4;

// Draws the page pixel for pixel: the bitmap's resolution is both the
// page's reference and its target.
void DrawFirstPage(HDC dc, const SheetLayoutRec& layout, const PageSetupRec& page, int sheetKind,
                   int entityKind, int week, int fontDpi) {
    fw::Font font = fw::PageSetupFont(page, kBitmapDpi / fontDpi);
    fw::SelectGuard selected(dc, font.get());
    fw::GdiCanvas canvas(dc);
    PageDevice device;
    device.referenceDpiX = device.referenceDpiY = kBitmapDpi;
    device.targetDpiX = device.targetDpiY = kBitmapDpi;
    device.font = canvas.Metrics();
    fw::SetTextSpacing(dc, StretchPageGrid(page, device).charExtra);
    fw::DcOps(dc).SetTransparent();
    const int savedPrinter = g_drawForPrinter, savedPage = g_printPageMode;
    g_drawForPrinter = 1;
    g_printPageMode = 1;
    PrintAllSheetPage(layout, page, week, 1, sheetKind, entityKind, device, canvas);
    g_drawForPrinter = savedPrinter;
    g_printPageMode = savedPage;
    fw::SetTextSpacing(dc, 0);
}

}  // namespace

bool CopySheetPageToClipboard(HWND owner, const SheetLayoutRec& layout, const PageSetupRec& page,
                              int sheetKind, int week, int fontDpi) {
    const DisplaySheetKind* row = FindDisplaySheetKind(sheetKind);
    // Only the all-entities sheets have a first page drawn here: any other
    // kind would give a blank picture.
    if (row == nullptr) {
        CurrentHost().ShowText("この時間割はクリップボードに編集できません。", kCaption,
                               MessageIcon::kInformation);
        return false;
    }
    const ClipboardPage size = ClipboardPageSize(page);
    fw::ClientDC screen(owner);
    fw::MemoryDC memory(screen.get());
    fw::Bitmap bitmap = fw::CompatibleBitmap(screen.get(), size.width, size.height);
    if (memory.get() == nullptr || !bitmap) {
        CurrentHost().ShowText("メモリが足りません。", kCaption, MessageIcon::kError);
        return false;
    }
    // A declined page leaves the clipboard as it was; the bitmap goes with
    // this scope whatever happens.
    if (!CurrentHost().AskYesNo("クリップボードに編集してもよろしいですか。", kCaption))
        return false;
    {
        fw::SelectGuard selected(memory.get(), bitmap.get());
        fw::DcOps(memory.get()).FillSolid({0, 0, size.width, size.height}, RGB(255, 255, 255));
        DrawFirstPage(memory.get(), layout, page, sheetKind, row->entityKind, week,
                      fontDpi > 0 ? fontDpi : 96);
    }
    if (!fw::SetClipboardBitmap(owner, bitmap.get())) {
        CurrentHost().ShowText("クリップボードへの編集に失敗しました。", kCaption,
                               MessageIcon::kWarning);
        return false;
    }
    CurrentHost().ShowText("クリップボードへの編集が終了しました。", kCaption,
                           MessageIcon::kInformation);
    return true;
}

}  // namespace kvr::layout_ui
