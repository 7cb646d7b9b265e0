#include "framework/tabbed_sheet.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "framework/keyboard_state.h"
#include "framework/window_ops.h"

namespace kvr::fw {

TabbedSheet::TabbedSheet(int templateId, int tabId) : Dialog(templateId), tabId_(tabId) {}

void TabbedSheet::AddPage(Dialog& page, std::string sjisTitle) {
    page.LeaveKeysToParent();
    pages_.push_back({&page, std::move(sjisTitle)});
}

bool TabbedSheet::OnInitDialog() {
    tabs_.Attach(hwnd(), tabId_);
    // The tabs' row is part of the frame only once there are tabs: the
    // pages go below it.
    for (const Page& page : pages_) tabs_.AddTab(page.title);
    const RECT area = tabs_.PageRect();
    for (const Page& page : pages_) {
        if (!page.dialog->CreateModeless(hwnd())) continue;
        WindowRef(page.dialog->hwnd())
            .SetPosition(HWND_TOP, area.left, area.top, area.right - area.left,
                         area.bottom - area.top, SWP_NOACTIVATE);
        WindowRef(page.dialog->hwnd()).Hide();
    }
    ShowPage(0);
    return true;
}

bool TabbedSheet::ShowPage(int index) {
    if (index < 0 || index >= PageCount()) return false;
    Dialog* next = pages_[static_cast<std::size_t>(index)].dialog;
    if (next->hwnd() == nullptr) return false;
    if (shown_ >= 0 && shown_ != index)
        WindowRef(pages_[static_cast<std::size_t>(shown_)].dialog->hwnd()).Hide();
    if (tabs_.Selected() != index) tabs_.Select(index);
    WindowRef(next->hwnd()).Show();
    shown_ = index;
    return true;
}

bool TabbedSheet::PreTranslateMessage(MSG& message) {
    if (message.message == WM_KEYDOWN &&
        (message.wParam == VK_NEXT || message.wParam == VK_PRIOR) && IsKeyHeld(VK_CONTROL) &&
        PageCount() > 0) {
        const int step = message.wParam == VK_NEXT ? 1 : PageCount() - 1;
        tabs_.Select((std::max(shown_, 0) + step) % PageCount());
        // As a click on the tab tells it: the sheet may have more to do.
        NMHDR header{tabs_.hwnd(), static_cast<UINT_PTR>(tabId_), static_cast<UINT>(TCN_SELCHANGE)};
        WindowRef(hwnd()).Send(WM_NOTIFY, static_cast<WPARAM>(tabId_),
                               reinterpret_cast<LPARAM>(&header));
        // The focus may have been on the page now hidden.
        WindowRef(tabs_.hwnd()).Focus();
        return true;
    }
    if (keyDownsToFocus_ && message.message == WM_KEYDOWN) return false;
    return Dialog::PreTranslateMessage(message);
}

bool TabbedSheet::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.hwndFrom != tabs_.hwnd() || header.code != TCN_SELCHANGE) return false;
    ShowPage(tabs_.Selected());
    result = 0;
    return true;
}

void TabbedSheet::OnDestroy() {
    // The pages are children of the sheet and go with it; their objects stay the caller's.
    shown_ = -1;
    Dialog::OnDestroy();
}

}  // namespace kvr::fw
