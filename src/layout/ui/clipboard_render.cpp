/*
 * Draws one sheet page into a memory bitmap of fixed resolution and puts it on the clipboard. The
 * sheet kind and the bitmap are checked before the user is asked, so nobody agrees to a picture
 * that cannot be made. Drawing starts only after the user agrees. Each outcome is reported, except
 * a declined question, which returns false silently.
 */
#include "layout/ui/clipboard_render.h"

#include "app/program_settings.h"
#include "base/host.h"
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
                   int week, int fontDpi) {
    // The font height is given at fontDpi and has to be scaled to the bitmap: at 3 pixels per
    // millimetre and 96 dpi the factor is 76.2 / 96, about 0.79.
    fw::Font font = fw::PageSetupFont(page, kBitmapDpi / fontDpi);
    fw::SelectGuard selected(dc, font.get());
    fw::GdiCanvas canvas(dc);
    PageDevice device;
    device.referenceDpiX = device.referenceDpiY = kBitmapDpi;
    device.targetDpiX = device.targetDpiY = kBitmapDpi;
    device.font = canvas.Metrics();
    fw::SetTextSpacing(dc, StretchPageGrid(page, device).charExtra);
    fw::DcOps(dc).SetTransparent();
    DrawClipboardPage(layout, page, sheetKind, week, device, canvas, app::g_companyName);
    fw::SetTextSpacing(dc, 0);
}

}  // namespace

bool CopySheetPageToClipboard(HWND owner, const SheetLayoutRec& layout, const PageSetupRec& page,
                              int sheetKind, int week, int fontDpi) {
    // Any other kind would give a blank picture.
    if (!IsClipboardSheetKind(sheetKind)) {
        CurrentHost().ShowText("この時間割はクリップボードに編集できません。", kCaption,
                               MessageIcon::kInformation);
        return false;
    }
    const ClipboardPage size = ClipboardPageSize(page);
    fw::ClientDC screen(owner);
    fw::MemoryDC memory(screen.get());
    // Made from the screen context: a new memory context holds a monochrome bitmap, and one
    // compatible with it would lose the colours.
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
        // The inner block ends this selection before the clipboard call, because a bitmap still
        // selected into a context must not be handed over.
        fw::SelectGuard selected(memory.get(), bitmap.get());
        fw::DcOps(memory.get()).FillSolid({0, 0, size.width, size.height}, RGB(255, 255, 255));
        // A resolution of zero or less is taken as 96, which also keeps the font scale from
        // dividing by zero.
        DrawFirstPage(memory.get(), layout, page, sheetKind, week, fontDpi > 0 ? fontDpi : 96);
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
