/*
 * Shows a document's pages in a child window laid over a frame, with a button bar on top. Open
 * runs the view's prepare and begin steps on a printer context and keeps the page state in info_.
 * Buttons change info_ or zoom_, and UpdateButtons then repaints; OnPaint places each slot with
 * PageRect and plays the metafile that PageMetafile records or finds in pages_. EndPreview calls
 * the view's end steps before it deletes the context and forgets the view.
 */
#include "framework/print_preview.h"

#include <algorithm>

#include "framework/gdi.h"
#include "framework/printer.h"
#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

constexpr wchar_t kPrintPreviewClassName[] = L"KvrPrintPreview";
constexpr int kBarHeight = 28;
constexpr int kMargin = 12;
constexpr int kMaxZoom = 3;

struct ButtonSpec {
    int id;
    const char* label;
};
// Short labels in the style of the boards' own buttons.
constexpr ButtonSpec kButtons[] = {
    {PrintPreview::kPrint, "印刷"},        {PrintPreview::kNextPage, "次頁"},
    {PrintPreview::kPreviousPage, "前頁"}, {PrintPreview::kTwoPages, "２頁"},
    {PrintPreview::kZoomIn, "拡大"},       {PrintPreview::kZoomOut, "縮小"},
    {PrintPreview::kClose, "閉じる"},
};

// Gets the frame in the list's first entry and appends its visible direct children.
// EnumChildWindows also visits deeper descendants, which vanish with their parents and must not be
// hidden or shown on their own.
BOOL CALLBACK CollectVisible(HWND child, LPARAM param) {
    auto* list = reinterpret_cast<std::vector<HWND>*>(param);
    if (GetParent(child) == reinterpret_cast<HWND>(list->front()) && IsWindowVisible(child)) {
        list->push_back(child);
    }
    return TRUE;
}

}  // namespace

PrintPreview::~PrintPreview() {
    if (IsAlive()) Close();
    for (auto& [page, emf] : pages_) DeleteEnhMetaFile(emf);
    if (printerDc_ != nullptr) DeleteDC(printerDc_);
}

// Returns kPrinted once the preview stands, though nothing has gone to the printer yet. From
// OnBeginPrinting on, an early return calls OnEndPrinting to match it.
PrintResult PrintPreview::Open(HWND frame, Printable& view, const wchar_t* documentName,
                               PrintQuestion* question) {
    Printer& printer = ApplicationPrinter();
    if (!printer.EnsureDefaults()) return PrintResult::kNoPrinter;
    info_ = PrintInfo{};
    info_.preview = true;
    if (!view.OnPreparePrinting(info_)) return PrintResult::kCancelled;
    if (info_.maxPage < info_.minPage) return PrintResult::kNothingToPrint;
    printerDc_ = printer.CreateDc({});
    if (printerDc_ == nullptr) return PrintResult::kNoPrinter;
    paper_ = {GetDeviceCaps(printerDc_, PHYSICALWIDTH), GetDeviceCaps(printerDc_, PHYSICALHEIGHT)};
    if (paper_.cx <= 0 || paper_.cy <= 0) {
        paper_ = {GetDeviceCaps(printerDc_, HORZRES), GetDeviceCaps(printerDc_, VERTRES)};
    }
    dpi_ = {GetDeviceCaps(printerDc_, LOGPIXELSX), GetDeviceCaps(printerDc_, LOGPIXELSY)};
    info_.drawArea = PrintableArea(printerDc_);
    view.OnBeginPrinting(printerDc_, info_);
    // Checked again because OnBeginPrinting may have changed the range, and a still unknown last
    // page gives paging no end to stop at.
    if (info_.maxPage == kUnknownLastPage || info_.maxPage < info_.minPage) {
        view.OnEndPrinting(printerDc_, info_);
        DeleteDC(printerDc_);
        printerDc_ = nullptr;
        return PrintResult::kNothingToPrint;
    }
    view_ = &view;
    frame_ = frame;
    documentName_ = documentName;
    question_ = question;
    info_.currentPage = info_.minPage;
    info_.previewPages = 1;

    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterClass(instance, kPrintPreviewClassName, LoadCursor(nullptr, IDC_ARROW), nullptr);
    // The frame's own windows (bars, client area) give way to the preview.
    hidden_.assign(1, frame);
    // Done before the preview window is created, so the preview is not in the list; only windows
    // hidden here are shown again later.
    EnumChildWindows(frame, CollectVisible, reinterpret_cast<LPARAM>(&hidden_));
    hidden_.erase(hidden_.begin());
    for (HWND child : hidden_) ShowWindow(child, SW_HIDE);
    RECT client{};
    GetClientRect(frame, &client);
    if (!CreateEx(0, kPrintPreviewClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                  client.right, client.bottom, frame, nullptr, instance)) {
        for (HWND child : hidden_) ShowWindow(child, SW_SHOW);
        hidden_.clear();
        view.OnEndPrinting(printerDc_, info_);
        return PrintResult::kFailed;
    }
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    int x = 4;
    for (const ButtonSpec& spec : kButtons) {
        // The id travels in the menu parameter, which is how OnCommand and GetDlgItem recognise
        // the button.
        HWND button = CreateWindowExW(0, L"BUTTON", ToWide(spec.label).c_str(),
                                      WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 3, 56, 22, hwnd(),
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)),
                                      instance, nullptr);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        buttons_.push_back(button);
        x += 60;
    }
    UpdateButtons();
    SetFocus(hwnd());
    return PrintResult::kPrinted;
}

void PrintPreview::Close() {
    if (!IsAlive()) return;
    EndPreview();
}

// Order matters: the view's end steps need the printer context, so they come first. view_ and
// question_ are null afterwards, so a caller that still needs them copies them beforehand.
void PrintPreview::EndPreview() {
    if (view_ != nullptr) {
        view_->OnEndPrinting(printerDc_, info_);
        view_->OnEndPrintPreview();
    }
    buttons_.clear();
    DestroyWindow();
    for (HWND child : hidden_) {
        if (IsWindow(child)) ShowWindow(child, SW_SHOW);
    }
    hidden_.clear();
    if (frame_ != nullptr) {
        // The bars come back where they were.
        RECT client{};
        GetClientRect(frame_, &client);
        SendMessageW(frame_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
        InvalidateRect(frame_, nullptr, TRUE);
    }
    for (auto& [page, emf] : pages_) DeleteEnhMetaFile(emf);
    pages_.clear();
    if (printerDc_ != nullptr) DeleteDC(printerDc_);
    printerDc_ = nullptr;
    view_ = nullptr;
    question_ = nullptr;
}

// Records a page on first request and returns the kept handle afterwards; pages_ owns it until
// EndPreview or the destructor. Repainting or zooming replays the same record at another scale.
HENHMETAFILE PrintPreview::PageMetafile(int page) {
    const auto found = pages_.find(page);
    if (found != pages_.end()) return found->second;
    // The whole paper in hundredths of a millimetre.
    const RECT frame{0, 0, MulDiv(paper_.cx, 2540, dpi_.cx), MulDiv(paper_.cy, 2540, dpi_.cy)};
    // The frame gives the record its physical size: 6000 units at 600 dpi are MulDiv(6000, 2540,
    // 600) = 25400, or 254 mm.
    HDC recorder = CreateEnhMetaFileW(printerDc_, nullptr, &frame, nullptr);
    if (recorder == nullptr) return nullptr;
    // A copy, so that a prepare step clearing continuePrinting for this page does not stop later
    // pages from being recorded.
    PrintInfo info = info_;
    info.currentPage = page;
    view_->OnPrepareDC(recorder, info);
    if (info.continuePrinting) view_->OnPrint(recorder, info);
    HENHMETAFILE emf = CloseEnhMetaFile(recorder);
    pages_[page] = emf;
    return emf;
}

// Splits the client area, less the bar and margins, into equal columns and centres each page in
// its own. With a client of 824 by 652, one page and a paper of 2000 by 3000, the area is 800 by
// 600 and fit is min(0.4, 0.2) = 0.2, giving 400 by 600 at left 212, top 40. One zoom step makes
// it 600 by 900 at left 112; the top stays 40, as the offset never goes below zero.
RECT PrintPreview::PageRect(int slot) const {
    RECT empty{};
    if (!IsAlive() || slot >= info_.previewPages) return empty;
    if (info_.currentPage + slot > info_.maxPage) return empty;
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int n = info_.previewPages;
    const int areaW = std::max(1, static_cast<int>((client.right - (n + 1) * kMargin) / n));
    const int areaH = std::max(1, static_cast<int>(client.bottom - kBarHeight - 2 * kMargin));
    // The whole page fits at zoom 0; each step in makes it half as large again.
    const double fit =
        std::min(static_cast<double>(areaW) / paper_.cx, static_cast<double>(areaH) / paper_.cy);
    const double scale = fit * (1.0 + 0.5 * zoom_);
    const int w = static_cast<int>(paper_.cx * scale);
    const int h = static_cast<int>(paper_.cy * scale);
    const int left = kMargin + slot * (areaW + kMargin) + std::max(0, (areaW - w) / 2);
    const int top = kBarHeight + kMargin + std::max(0, (areaH - h) / 2);
    return RECT{left, top, left + w, top + h};
}

bool PrintPreview::OnPaint() {
    PaintDC paint(hwnd());
    RECT client{};
    GetClientRect(hwnd(), &client);
    HBRUSH grey = GetSysColorBrush(COLOR_APPWORKSPACE);
    RECT below{0, kBarHeight, client.right, client.bottom};
    FillRect(paint.get(), &below, grey);
    RECT bar{0, 0, client.right, kBarHeight};
    FillRect(paint.get(), &bar, GetSysColorBrush(COLOR_BTNFACE));
    for (int slot = 0; slot < info_.previewPages; ++slot) {
        const RECT page = PageRect(slot);
        if (page.right <= page.left) continue;
        RECT shadow = page;
        OffsetRect(&shadow, 3, 3);
        FillRect(paint.get(), &shadow, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        FillRect(paint.get(), &page, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        HENHMETAFILE emf = PageMetafile(info_.currentPage + slot);
        if (emf != nullptr) {
            // The clip is undone after each page; kept, it would cut the second page down to its
            // overlap with the first.
            const int saved = SaveDC(paint.get());
            IntersectClipRect(paint.get(), page.left, page.top, page.right, page.bottom);
            PlayEnhMetaFile(paint.get(), emf, &page);
            RestoreDC(paint.get(), saved);
        }
    }
    return true;
}

bool PrintPreview::OnSize(UINT, int, int) {
    InvalidateRect(hwnd(), nullptr, FALSE);
    return false;
}

// Runs after each change of page, count or zoom and repaints as well. With pages 1 to 5 and two
// shown from 4, lastShown is 5 and the next button goes grey.
void PrintPreview::UpdateButtons() {
    auto enable = [this](int id, bool on) {
        if (HWND b = GetDlgItem(hwnd(), id)) EnableWindow(b, on ? TRUE : FALSE);
    };
    const int lastShown = info_.currentPage + info_.previewPages - 1;
    enable(kNextPage, lastShown < info_.maxPage);
    enable(kPreviousPage, info_.currentPage > info_.minPage);
    enable(kTwoPages, info_.maxPage > info_.minPage);
    enable(kZoomIn, zoom_ < kMaxZoom);
    enable(kZoomOut, zoom_ > 0);
    if (HWND b = GetDlgItem(hwnd(), kTwoPages)) {
        SetWindowTextW(b, ToWide(info_.previewPages == 2 ? "１頁" : "２頁").c_str());
    }
    InvalidateRect(hwnd(), nullptr, FALSE);
}

bool PrintPreview::OnCommand(int id, int code, HWND) {
    if (code != BN_CLICKED) return false;
    switch (id) {
        case kNextPage:
            if (info_.currentPage + info_.previewPages - 1 < info_.maxPage) ++info_.currentPage;
            break;
        case kPreviousPage:
            if (info_.currentPage > info_.minPage) --info_.currentPage;
            break;
        case kTwoPages:
            info_.previewPages = info_.previewPages == 2 || info_.maxPage <= info_.minPage ? 1 : 2;
            // Going to two pages on the last one steps back to fill both slots: at 5 of 5, 5 + 2 -
            // 1 = 6 is past the end, so 4 and 5 are shown.
            if (info_.currentPage + info_.previewPages - 1 > info_.maxPage) {
                info_.currentPage = std::max(info_.minPage, info_.maxPage - 1);
            }
            break;
        case kZoomIn:
            zoom_ = std::min(kMaxZoom, zoom_ + 1);
            break;
        case kZoomOut:
            zoom_ = std::max(0, zoom_ - 1);
            break;
        case kPrint: {
            if (question_ != nullptr && !question_->AskToPrint()) return true;
            // The same pages through the print run, once the preview is gone.
            Printable* view = view_;
            HWND frame = frame_;
            const wchar_t* name = documentName_;
            const std::function<void(PrintResult)> tell = tellPrint_;
            // Also ends the preview's printing, so the run below can begin its own on the same
            // view. view_ is null after this, hence the locals.
            EndPreview();
            const PrintResult result = RunPrintJob(*view, frame, name, true);
            if (tell) tell(result);
            return true;
        }
        case kClose:
            EndPreview();
            return true;
        default:
            return false;
    }
    UpdateButtons();
    return true;
}

bool PrintPreview::OnKeyDown(UINT key, LPARAM) {
    if (key == VK_ESCAPE) {
        EndPreview();
        return true;
    }
    return false;
}

// Catches Esc before it is dispatched, so it also closes the preview while one of the buttons has
// the focus.
bool PrintPreview::PreTranslateMessage(MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
        EndPreview();
        return true;
    }
    return false;
}

}  // namespace kvr::fw
