/*
 * Shows the print templates of one sheet kind as a strip of thumbnails with a preview of the
 * current page, and prints, edits or deletes the selected one. The list, the selection and the
 * page number live in manager_, while the dialog owns the bitmaps, the strip position and the
 * zoom. FillTemplateList reads the templates and draws their thumbnails; RefreshCurrentTemplate
 * must follow it, since it selects a template, has its pages worked out and renders the preview.
 * OnPaint only copies the finished bitmap, so a change of page goes through RenderPreview first.
 * The preview and the printer use the same painter callback.
 */
#include "layout/ui/template_manager_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "app/app_message_box.h"
#include "app/show_message.h"
#include "base/paint_globals.h"
#include "data/grids.h"
#include "data/settings.h"
#include "framework/client_area_size.h"
#include "framework/dc_ops.h"
#include "framework/gdi_canvas.h"
#include "framework/gdi_making.h"
#include "framework/image_painting.h"
#include "framework/message_box.h"
#include "framework/owned_dc.h"
#include "framework/print_job.h"
#include "framework/printer.h"
#include "framework/scroll_bar_control.h"
#include "framework/scroll_request.h"
#include "framework/window_ops.h"
#include "layout/entity_selection.h"
#include "layout/page_grid.h"
#include "layout/preview_zoom.h"
#include "layout/template_pages.h"
#include "layout/template_thumbnail.h"
#include "layout/ui/device_printer.h"
#include "layout/ui/print_format_dlg.h"
#include "print_format_ids.h"

namespace kvr::layout_ui {

namespace {

// Templates visible at once. With the offset and step below, the left edges run from 25 to 25 + 4
// * 129 = 541.
constexpr int kSlots = 5;
constexpr int kSlotX = 25;
constexpr int kSlotStep = 129;
// The template buttons' top in the client area. The dialog's height
// follows from it and from the buttons' own height, the pictures' size,
// and keeps the dialog and its bottom row on a 768-pixel screen.
constexpr int kSlotTop = 530;
// The picture's distance from its frame and its buttons, and the zoom bars'
// from the picture.
constexpr int kPreviewInset = 8;
constexpr int kZoomBarGap = 2;
constexpr int kLastFirst = kMaxListedTemplates - kSlots;  // 11

// The null window asks for the context of the whole screen, so this can be called without a dialog
// window.
int ScreenDpi(int index) {
    const fw::ClientDC screen(nullptr);
    return fw::DcOps(screen.get()).DeviceCaps(index);
}

}  // namespace

CPrintTemplateManagerDlg::CPrintTemplateManagerDlg() : fw::Dialog(IDD_TEMPLATE_MANAGER) {}

void CPrintTemplateManagerDlg::Message(std::string_view text, UINT flags) const {
    app::AppMessageBox(text, flags);
}

// Collects what manager_ needs for fitting the current template. It is built anew on each call,
// because the selected entities and the printer may have changed. Without a template or a readable
// printer the metrics keep their defaults; otherwise only the resolution is filled in and the cell
// size is zero.
ManagedSheet CPrintTemplateManagerDlg::Sheet() const {
    ManagedSheet sheet;
    const int kind = manager_.SheetKind();
    DevicePrinter printer;
    PrinterPage device;
    PrintGridMetrics metrics;
    if (const TemplateEntry* e = manager_.Current();
        e != nullptr && printer.ReadPage(e->page, &device))
        metrics = {device.dpiX, device.dpiY, 0, 0};
    sheet.context = SheetFitContext(kind, manager_.Week(), metrics, 1);
    sheet.selected = SelectedEntities(kind);
    sheet.registered = RegisteredEntities(kind);
    return sheet;
}

// The folder and the default counts must be in manager_ before FillTemplateList, which reads the
// templates with them. The layout is done before the first refresh, as the preview area is
// measured from the moved frames.
bool CPrintTemplateManagerDlg::OnInitDialog() {
    manager_.folder = folder;
    manager_.defaults.days = g_daysPerCycle;
    manager_.defaults.periods = g_periodsPerDay;
    if (hideDelete_) fw::WindowRef(Item(IDC_TM_DELETE)).Hide();
    // The position is the index of the leftmost visible template, so the range ends at kLastFirst
    // and not at the number of templates.
    fw::ScrollBarControl(Item(IDC_TM_STRIP)).SetRangePageAndPosition(0, kLastFirst, 1, 0);
    tips_.Create(hwnd());
    tips_.SetDelays(500, 1000, 10000);
    tips_.SetMaxWidth(500);
    LayOutAroundTheStrip();
    for (int i = 0; i < kMaxListedTemplates; ++i) {
        const fw::WindowRef button(Item(IDC_TM_TEMPLATE_1 + i));
        // A starting place only: template 7 goes to column 7 % 5 = 2, at x = 25 + 258 = 283. The
        // buttons overlap in five columns until ShowStrip hides those outside the visible window.
        button.Move(kSlotX + kSlotStep * (i % kSlots), kSlotTop, kThumbnailWidth, kThumbnailHeight);
    }
    FillTemplateList();
    RefreshCurrentTemplate(false);
    return true;
}

// Rereads the printer's margins and the template files, then redraws the thumbnails. The margins
// come first so that they are in manager_ when the list is made. It leaves the selection and the
// buttons to RefreshCurrentTemplate, so the two are called as a pair.
void CPrintTemplateManagerDlg::FillTemplateList() {
    DevicePrinter printer;
    ReadPrinterMargins(printer, &manager_.margins);
    if (manager_.EnumerateTemplates() != 0) Message("メニュー番号が不正です。");
    const fw::ClientDC screen(hwnd());
    // Runs over the thumbnail slots and not over the list, so that pictures left from a longer
    // list are released, for example after a deletion.
    for (std::size_t i = 0; i < thumbnails_.size(); ++i) {
        thumbnails_[i].Reset();
        if (i >= manager_.Entries().size()) continue;
        const TemplateEntry& e = manager_.Entries()[i];
        // Made from the window's context: a new memory context holds a monochrome bitmap, and a
        // bitmap made to match it would have no colours.
        thumbnails_[i] = fw::CompatibleBitmap(screen.get(), kThumbnailWidth, kThumbnailHeight);
        const fw::MemoryDC memory(screen.get());
        // Declared after the memory context and so destroyed before it, which puts the old bitmap
        // back while the context still exists.
        const fw::SelectGuard keep(memory.get(), thumbnails_[i].get());
        fw::GdiCanvas canvas(memory.get());
        DrawTemplateThumbnail(canvas, e.layout, e.page, manager_.SheetKind());
    }
}

// Puts the templates from first_ to first_ + 4 into the five slots and hides the others. With
// first_ at 3, template 5 stands in slot 2. It reads the selection and the thumbnails, so it has
// to run after either has changed.
void CPrintTemplateManagerDlg::ShowStrip() {
    const int listed = static_cast<int>(manager_.Entries().size());
    for (int i = 0; i < kMaxListedTemplates; ++i) {
        const fw::WindowRef button(Item(IDC_TM_TEMPLATE_1 + i));
        if (i < first_ || i >= first_ + kSlots) {
            button.Hide();
            continue;
        }
        button.Move(kSlotX + kSlotStep * (i - first_), kSlotTop, kThumbnailWidth, kThumbnailHeight);
        button.Show();
        // Slots past the end of the list stay visible but disabled, with no picture and an empty
        // tip. The same bound protects the access to Entries() below.
        button.Enable(i < listed);
        fw::SetButtonImage(button.hwnd(),
                           i < listed ? thumbnails_[static_cast<std::size_t>(i)].get() : nullptr);
        tips_.SetTip(button.hwnd(),
                     i < listed
                         ? TemplateTooltip(manager_.Entries()[static_cast<std::size_t>(i)].page,
                                           ScreenDpi(LOGPIXELSY))
                         : "");
        // Keeps the selected template's button looking pressed. The state is set for each visible
        // button, so the previous selection pops up again.
        button.Send(BM_SETSTATE, i == manager_.SelectedIndex() ? TRUE : FALSE);
    }
    fw::ScrollBarControl(Item(IDC_TM_STRIP)).SetPosition(first_);
}

// Brings the whole dialog in line with the current template. With keepStrip false the template is
// looked up by its file name and the strip is moved to it; with true, after a click on a
// thumbnail, selection and strip stay as they are.
void CPrintTemplateManagerDlg::RefreshCurrentTemplate(bool keepStrip) {
    SetZoom(false);
    // Zooming is off until Refresh has accepted the template; it is enabled again below only when
    // there is no refusal.
    fw::WindowRef(Item(IDC_TM_ZOOM)).Enable(false);
    if (!keepStrip) manager_.SelectTemplateByFileName();
    // Puts the selection in the middle slot where possible: index 7 gives 5, so 5 to 9 are shown.
    // Index 1 would give -1 and becomes 0, and index 15 would give 13 and becomes 11.
    if (!keepStrip) first_ = std::clamp(manager_.SelectedIndex() - 2, 0, kLastFirst);
    const TemplateEntry* entry = manager_.Current();
    SetItemText(IDC_TM_TITLE, entry != nullptr ? CutTitleBytes(entry->page.title, 1024) : "");
    DevicePrinter printer;
    const std::string refusal = manager_.Refresh(Sheet(), printer);
    // Has to come after Refresh, which works out the layout of such a template, and before
    // ShowStrip, which hands the thumbnail to the button.
    if (entry != nullptr && entry->page.type == TEMPLATE_TYPE_AUTO) {
        // The computed template gets its picture again.
        const std::size_t i = static_cast<std::size_t>(manager_.SelectedIndex());
        const fw::ClientDC screen(hwnd());
        const fw::MemoryDC memory(screen.get());
        const fw::SelectGuard keep(memory.get(), thumbnails_[i].get());
        fw::GdiCanvas canvas(memory.get());
        DrawTemplateThumbnail(canvas, entry->layout, entry->page, manager_.SheetKind());
    }
    // A refusal with no template selected is not reported, so an empty list opens without a
    // message.
    if (!refusal.empty() && entry != nullptr) Message(refusal, MB_OK | MB_ICONINFORMATION);
    if (refusal.empty()) fw::WindowRef(Item(IDC_TM_ZOOM)).Enable(true);
    ShowStrip();
    // Depends on the page and page count that Refresh has just set. When there are no pages it
    // clears the old preview.
    RenderPreview();
    ShowPageFields();
    Invalidate();
}

void CPrintTemplateManagerDlg::ShowPageFields() {
    SetItemText(IDC_TM_PAGE, std::to_string(manager_.Page()));
    SetItemText(IDC_TM_PAGES, "/" + std::to_string(manager_.PageCount()));
}

// Moves the frames, the strip's scroll bar and the bottom buttons vertically around the fixed
// kSlotTop, then sizes the dialog to match. Each position builds on the one before it, so the
// order of the blocks matters.
void CPrintTemplateManagerDlg::LayOutAroundTheStrip() {
    // The strip's caption stands above the buttons in whatever font the
    // dialog has; the rest keeps its place across.
    const fw::ClientDC dc(hwnd());
    // The dialog's font must be selected before the metrics are read; a fresh context would
    // measure the system font instead.
    const fw::SelectGuard font(dc.get(),
                               reinterpret_cast<HFONT>(fw::WindowRef(hwnd()).Send(WM_GETFONT)));
    const int caption = fw::DcOps(dc.get()).TextMetrics().tmHeight + kPreviewInset / 2;
    const int barHeight = fw::SystemMetric(SM_CYHSCROLL);
    const int barTop = kSlotTop + kThumbnailHeight + kPreviewInset / 2;

    const fw::WindowRef stripBox(Item(IDC_TM_STRIP_BOX));
    RECT frame = stripBox.RectInParent();
    // Measured upwards from the buttons: a caption 16 pixels high plus 8 / 2 puts the frame's top
    // at 530 - 20 = 510.
    frame.top = kSlotTop - caption;
    frame.bottom = barTop + barHeight + kPreviewInset;
    stripBox.Move(frame);

    const fw::WindowRef bar(Item(IDC_TM_STRIP));
    const RECT across = bar.RectInParent();
    bar.Move(across.left, barTop, across.right - across.left, barHeight);

    const fw::WindowRef imageBox(Item(IDC_TM_IMAGE_BOX));
    RECT image = imageBox.RectInParent();
    // Only the bottom edge moves, so the image frame grows or shrinks to end just above the
    // strip's frame.
    image.bottom = frame.top - kZoomBarGap;
    imageBox.Move(image);

    const int buttonsTop = frame.bottom + kPreviewInset;
    int buttonsBottom = buttonsTop;
    // The buttons share one top edge but keep their own heights, and the tallest decides where the
    // dialog ends.
    for (int id : {IDC_TM_PRINT, IDC_TM_EDIT, IDC_TM_DELETE, IDCANCEL}) {
        const fw::WindowRef button(Item(id));
        const RECT at = button.RectInParent();
        button.Move(at.left, buttonsTop, at.right - at.left, at.bottom - at.top);
        buttonsBottom = std::max<int>(buttonsBottom, buttonsTop + (at.bottom - at.top));
    }
    fw::SizeForClientArea(hwnd(), ClientRect().right, buttonsBottom + kPreviewInset);
}

RECT CPrintTemplateManagerDlg::PreviewArea() const {
    // Inside the frame of 印刷イメージ, under its buttons, with room right
    // of it and below it for the zoom bars: the picture never reaches the
    // template strip or its caption, whatever the dialog's font makes of
    // the frames.
    const RECT frame = fw::WindowRef(Item(IDC_TM_IMAGE_BOX)).RectInParent();
    const RECT buttons = fw::WindowRef(Item(IDC_TM_ZOOM)).RectInParent();
    // The same bar thickness is taken off the width and the height. SetZoom uses this value for
    // both bars, so they fit into the space left free here.
    const int bar = fw::SystemMetric(SM_CXVSCROLL) + kZoomBarGap;
    const RECT room{frame.left + kPreviewInset, buttons.bottom + kPreviewInset,
                    frame.right - kPreviewInset - bar, frame.bottom - kPreviewInset - bar};
    const int maxWidth = room.right - room.left;
    const int maxHeight = room.bottom - room.top;
    RECT area{room.left, room.top, room.left, room.top};
    // With no preview or no room the result is an empty rectangle at the corner of the room. The
    // test also keeps zero out of the divisions below.
    if (previewSize_.cx <= 0 || previewSize_.cy <= 0 || maxWidth <= 0 || maxHeight <= 0)
        return area;
    // The page keeps its proportions inside the room there is.
    if (static_cast<long long>(previewSize_.cy) * maxWidth >
        static_cast<long long>(previewSize_.cx) * maxHeight) {
        // Here the height is the limit. A page of 794 by 1123 in a room of 400 by 300 compares
        // 1123 * 400 = 449200 with 794 * 300 = 238200, so it is drawn 300 high and 238200 / 1123 =
        // 212 wide. The products use long long so that large sizes cannot overflow.
        area.bottom = area.top + maxHeight;
        area.right = area.left + static_cast<int>(static_cast<long long>(previewSize_.cx) *
                                                  maxHeight / previewSize_.cy);
    } else {
        area.right = area.left + maxWidth;
        area.bottom = area.top + static_cast<int>(static_cast<long long>(previewSize_.cy) *
                                                  maxWidth / previewSize_.cx);
    }
    return area;
}

// Draws the current page at the screen's full resolution into preview_. PreviewArea and SetZoom
// read previewSize_, so bitmap and size are always changed together.
void CPrintTemplateManagerDlg::RenderPreview() {
    // Cleared before the early return, so that a template without pages shows nothing and not the
    // picture of the one before.
    preview_.Reset();
    previewSize_ = {};
    TemplateEntry* entry = manager_.Current();
    if (entry == nullptr || manager_.PageCount() == 0) return;
    // Paper sizes are in millimetres: 210 at 96 dpi gives 210 * 96 / 25.4 = 793 pixels, the
    // fraction being dropped.
    previewSize_.cx = static_cast<int>(entry->page.xln * ScreenDpi(LOGPIXELSX) / 25.4);
    previewSize_.cy = static_cast<int>(entry->page.yln * ScreenDpi(LOGPIXELSY) / 25.4);
    const fw::ClientDC screen(hwnd());
    preview_ = fw::CompatibleBitmap(screen.get(), previewSize_.cx, previewSize_.cy);
    const fw::MemoryDC memory(screen.get());
    const fw::SelectGuard keep(memory.get(), preview_.get());
    const fw::DcOps ops(memory.get());
    const RECT page{0, 0, previewSize_.cx, previewSize_.cy};
    // Black first, then white two pixels inside it, which leaves a black border round the page.
    ops.FillSolid(page, kBlack);
    ops.FillSolid({2, 2, page.right - 2, page.bottom - 2}, kWhite);
    // Written into the manager's own entry and not a copy, so a later PrintPages passes the same
    // value to the painter.
    entry->page.lfCharSet = 128;
    // The painter lays the page out for the printer, as printing does.
    if (painter) {
        fw::GdiCanvas canvas(memory.get());
        painter(canvas, entry->layout, entry->page, manager_.Week(), manager_.Page(),
                manager_.SheetKind());
    }
}

bool CPrintTemplateManagerDlg::OnPaint() {
    // Must be created even when there is nothing to draw: beginning the paint validates the
    // window, and without that Windows would keep sending WM_PAINT.
    const fw::PaintDC paint(hwnd());
    const fw::DcOps ops(paint.get());
    if (manager_.DidNotFit()) {
        // The notice stands out in a face of its own, whatever the dialog's.
        const fw::Font notice = fw::FaceFont("MS P明朝", 14, true);
        const fw::SelectGuard keep(paint.get(), notice.get());
        ops.SetTransparent();
        ops.SetTextColour(RGB(255, 0, 0));
        ops.TextAt(260, 83, "自動計算の結果、テンプレートの設定に納まりませんでした。");
    }
    if (!preview_) return true;
    const fw::MemoryDC memory(paint.get());
    const fw::SelectGuard keep(memory.get(), preview_.get());
    // Picks the part of the bitmap to show from the zoom state and the two scroll positions. The
    // target rectangle stays the same, so zooming stretches a smaller source over it.
    const CanvasRect shown =
        PreviewSource(previewSize_.cx, previewSize_.cy, zoomed_, zoomAcross_, zoomDown_);
    const RECT source{shown.left, shown.top, shown.right, shown.bottom};
    fw::StretchCopy(paint.get(), PreviewArea(), memory.get(), source);
    return true;
}

// Turns to a page and redraws the preview. With no pages it does nothing, and a refused page
// number is reported while the present page stays on show.
void CPrintTemplateManagerDlg::GoTo(int page) {
    if (manager_.PageCount() == 0) return;
    const std::string refusal = manager_.GoToPage(page);
    if (!refusal.empty()) {
        Message(refusal);
        return;
    }
    RenderPreview();
    ShowPageFields();
    // Another page starts from the zoom's top left.
    zoomAcross_ = zoomDown_ = 0;
    // The bars are set along with the two members, or they would show the old position until the
    // next scroll.
    for (int id : {IDC_TM_ZOOM_VSCROLL, IDC_TM_ZOOM_HSCROLL})
        fw::ScrollBarControl(Item(id)).SetPosition(0);
    Invalidate();
}

// Prints the pages of the current template. The checks run before the question, so the user is not
// asked to confirm something that cannot be printed, and the device context is made only after a
// yes.
void CPrintTemplateManagerDlg::PrintPages() {
    TemplateEntry* entry = manager_.Current();
    if (entry == nullptr) {
        Message("不正なテンプレートが指定されました。");
        return;
    }
    const std::string_view refusal = CheckPrintable(entry->layout, manager_.SheetKind(),
                                                    RegisteredEntities(manager_.SheetKind()));
    if (!refusal.empty()) {
        Message(refusal, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (fw::MessageBoxSjis(hwnd(), "印字してもよろしいですか", "印字",
                           MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    fw::Printer& printer = fw::ApplicationPrinter();
    // The context is created for the template's own paper. If the printer has no defaults to start
    // from, a null context leads to the message below.
    const fw::OwnedDC dc(printer.EnsureDefaults() ? printer.CreateDc(PaperChoiceOf(entry->page))
                                                  : nullptr);
    if (!dc) {
        Message("プリンタドライバが見つかりませんでした。", MB_OK | MB_ICONINFORMATION);
        return;
    }
    fw::PrintJob job(dc.get());
    // printed carries the outcome of each step, and the first failure ends the loop before another
    // page is started.
    bool printed = job.Start("Kavelo時間割", nullptr);
    // The painter lays every page out for the printer.
    for (int page = 1; printed && page <= manager_.PageCount(); ++page) {
        printed = job.StartPage();
        if (printed && painter) {
            fw::GdiCanvas canvas(dc.get());
            painter(canvas, entry->layout, entry->page, manager_.Week(), page,
                    manager_.SheetKind());
        }
        // The short circuit matters: EndPage is called only for a page whose StartPage succeeded.
        printed = printed && job.EndPage();
    }
    // A printer or spooler that refused any step made no print: said so.
    if (!job.End() || !printed) app::ShowMessage(app::kMsgPrinterUnavailable);
}

// Opens the format dialog on a copy of the current template, or on a default one when there is
// none. The listed entry is not changed directly: edits come back through the file, which
// FillTemplateList reads again.
void CPrintTemplateManagerDlg::EditTemplate() {
    TemplateEntry edited;
    if (const TemplateEntry* entry = manager_.Current())
        edited = *entry;
    else
        edited = DefaultTemplateEntry(manager_.SheetKind(), manager_.defaults);
    // The shift is made on the copy, so the margins of the listed entry keep their values.
    ShiftMargins(edited.page, manager_.margins, -1);
    CPrintFormatDlg format(edited.layout, edited.page);
    // These must be set before DoModal, as the format dialog picks its captions, items and limits
    // from them while opening.
    format.sheetKind = manager_.SheetKind();
    format.week = manager_.Week();
    format.weekMode = g_weekMode;
    format.templateFileName = manager_.TemplateFileName();
    format.folder = folder;
    format.printerMinimum = manager_.margins;
    const INT_PTR result = format.DoModal(hwnd());
    // The user may save under a new name and then cancel; the new template then becomes the
    // selected one. The name comes back without its extension, which is added here. After IDOK the
    // edited template stays selected.
    if (result == IDCANCEL && !format.NewTemplateName().empty())
        manager_.SetTemplateFileName(format.NewTemplateName() + ".DAT");
    // Done for either result, since a save under a new name may have added a file even when the
    // dialog was cancelled.
    FillTemplateList();
    RefreshCurrentTemplate(false);
}

void CPrintTemplateManagerDlg::DeleteTemplate() {
    // The answer holds either a message saying why the template cannot be deleted or the question
    // to put to the user.
    const TemplateManager::Deletion ask = manager_.AskDelete();
    if (!ask.message.empty()) {
        Message(ask.message);
        return;
    }
    if (fw::MessageBoxSjis(hwnd(), ask.question, "Kavelo", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const std::string failure = manager_.Delete();
    if (!failure.empty()) Message(failure);
    // The list is read again even after a failure, so that it shows what is in the folder now.
    FillTemplateList();
    RefreshCurrentTemplate(false);
}

bool CPrintTemplateManagerDlg::OnCommand(int id, int code, HWND control) {
    if (code != BN_CLICKED) return fw::Dialog::OnCommand(id, code, control);
    // The sixteen button IDs must be consecutive, because the distance from the first is the index
    // into the list.
    if (id >= IDC_TM_TEMPLATE_1 && id <= IDC_TM_TEMPLATE_16) {
        const int k = id - IDC_TM_TEMPLATE_1;
        if (k >= static_cast<int>(manager_.Entries().size())) {
            Message("不正なテンプレートが指定されました。");
            return true;
        }
        manager_.SelectIndex(k);
        // Passing true keeps the strip from moving under the mouse, and keeps the index just
        // selected from being replaced by the lookup by file name.
        RefreshCurrentTemplate(true);
        return true;
    }
    switch (id) {
        case IDC_TM_FIRST:
            GoTo(1);
            return true;
        case IDC_TM_PREVIOUS:
            if (manager_.Page() > 1) GoTo(manager_.Page() - 1);
            return true;
        case IDC_TM_NEXT:
            if (manager_.Page() < manager_.PageCount()) GoTo(manager_.Page() + 1);
            return true;
        case IDC_TM_LAST:
            // With no pages this passes 0, which GoTo ignores because it tests the page count
            // first.
            GoTo(manager_.PageCount());
            return true;
        case IDC_TM_SHOW:
            // atoi gives 0 for a text that is not a number, and GoToPage decides whether a number
            // is accepted.
            GoTo(std::atoi(ItemText(IDC_TM_PAGE).c_str()));
            return true;
        case IDC_TM_ZOOM:
            SetZoom(!zoomed_);
            Invalidate();
            return true;
        case IDC_TM_PRINT:
            PrintPages();
            return true;
        case IDC_TM_EDIT:
            EditTemplate();
            return true;
        case IDC_TM_DELETE:
            DeleteTemplate();
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

// Switches the zoom and starts from the top left. The bars are placed again on each call because
// the preview area follows the page's proportions. It does not repaint, so callers invalidate the
// window themselves.
void CPrintTemplateManagerDlg::SetZoom(bool zoomed) {
    zoomed_ = zoomed;
    zoomAcross_ = zoomDown_ = 0;
    SetItemText(IDC_TM_ZOOM, zoomed_ ? "縮小" : "拡大");
    const RECT area = PreviewArea();
    const int bar = fw::SystemMetric(SM_CXVSCROLL);
    fw::WindowRef vertical(Item(IDC_TM_ZOOM_VSCROLL)), horizontal(Item(IDC_TM_ZOOM_HSCROLL));
    vertical.Move(area.right + kZoomBarGap, area.top, bar, area.bottom - area.top);
    horizontal.Move(area.left, area.bottom + kZoomBarGap, area.right - area.left, bar);
    for (int id : {IDC_TM_ZOOM_VSCROLL, IDC_TM_ZOOM_HSCROLL}) {
        // Without zoom the range collapses to 0, which leaves the hidden bars nothing to scroll.
        fw::ScrollBarControl(Item(id)).SetRange(0, zoomed_ ? kZoomSteps : 0);
        fw::ScrollBarControl(Item(id)).SetPosition(0);
    }
    if (zoomed_) {
        vertical.Show();
        horizontal.Show();
    } else {
        vertical.Hide();
        horizontal.Hide();
    }
}

void CPrintTemplateManagerDlg::ScrollZoom(bool vertical, int code, int position) {
    // A reference, so the assignment below updates zoomDown_ or zoomAcross_ directly.
    int& at = vertical ? zoomDown_ : zoomAcross_;
    // No value means the scroll code asks for no move. The result is clamped below, since a step
    // from either end could leave the range.
    const std::optional<int> moved = fw::ScrollRequestPosition(code, at, 1, position);
    if (!zoomed_ || !moved) return;
    at = std::clamp(*moved, 0, kZoomSteps);
    fw::ScrollBarControl(Item(vertical ? IDC_TM_ZOOM_VSCROLL : IDC_TM_ZOOM_HSCROLL))
        .SetPosition(at);
    Invalidate();
}

bool CPrintTemplateManagerDlg::OnVScroll(int code, int position, HWND control) {
    if (control != Item(IDC_TM_ZOOM_VSCROLL)) return false;
    ScrollZoom(true, code, position);
    return true;
}

bool CPrintTemplateManagerDlg::OnHScroll(int code, int position, HWND control) {
    if (control == Item(IDC_TM_ZOOM_HSCROLL)) {
        ScrollZoom(false, code, position);
        return true;
    }
    // A bar this dialog does not handle is reported as not processed.
    if (control != Item(IDC_TM_STRIP)) return false;
    switch (code) {
        // Line and page scrolling both move the strip by one template.
        case SB_LINELEFT:
        case SB_PAGELEFT:
            --first_;
            break;
        case SB_LINERIGHT:
        case SB_PAGERIGHT:
            ++first_;
            break;
        // A dragged thumb gives the leftmost template directly, because the bar's range counts
        // templates.
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            first_ = position;
            break;
        // Other codes, such as the end of a scroll, are taken as handled without redrawing the
        // strip.
        default:
            return true;
    }
    // One clamp serves all the cases above: -1 becomes 0, and 12 becomes 11.
    first_ = std::clamp(first_, 0, kLastFirst);
    ShowStrip();
    return true;
}

void CPrintTemplateManagerDlg::OnCancel() {
    manager_.Close();
    EndDialog(IDCANCEL);
}

}  // namespace kvr::layout_ui
