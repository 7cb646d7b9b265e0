/*
 * Runs the main window of an MDI application: it creates the client window, lays control bars out
 * above it and passes commands, keys and menu updates to whoever should answer. Commands follow a
 * route from the active child's view out to the application. Bars and panes take their room first
 * and the client gets the rest, so a change to the bars must end in RecalcLayout. The bare title
 * is kept apart from the caption shown, which the MDI default procedure may extend with a
 * maximised child's title.
 */
#include "framework/mdi_frame.h"

#include <commctrl.h>

#include <algorithm>
#include <map>

#include "framework/application.h"
#include "framework/edit_keys.h"
#include "framework/mdi_child.h"
#include "framework/sjis_text.h"
#include "framework/tool_bar.h"

namespace kvr::fw {

MdiChild* MdiFrame::ActiveChild() const {
    if (client_ == nullptr) return nullptr;
    HWND active = reinterpret_cast<HWND>(SendMessageW(client_, WM_MDIGETACTIVE, 0, 0));
    return dynamic_cast<MdiChild*>(Window::FromHandle(active));
}

// Lists the children in z-order, topmost first. The result is a snapshot, so windows can close
// while a caller walks it; client children that are not MdiChild objects are left out.
std::vector<MdiChild*> MdiFrame::Children() const {
    std::vector<MdiChild*> children;
    if (client_ == nullptr) return children;
    for (HWND child = GetWindow(client_, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (auto* object = dynamic_cast<MdiChild*>(Window::FromHandle(child)))
            children.push_back(object);
    }
    return children;
}

// The order decides who answers first: the active child's view, the child, the frame, then the
// application. Without an active child the route starts at the frame.
std::vector<CommandTarget*> MdiFrame::CommandRoute() {
    std::vector<CommandTarget*> route;
    if (MdiChild* child = ActiveChild()) {
        if (CommandTarget* view = child->ViewTarget()) route.push_back(view);
        route.push_back(child);
    }
    route.push_back(this);
    if (auto* app = dynamic_cast<CommandTarget*>(Application::Current())) route.push_back(app);
    return route;
}

void MdiFrame::ShowBar(ControlBar* bar, bool show) {
    if (bar == nullptr || bar->BarWindow() == nullptr) return;
    if (bar->IsBarVisible() == show) return;
    // SW_SHOWNA shows the bar without activating it, so the focus stays put.
    ShowWindow(bar->BarWindow(), show ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

void MdiFrame::AddBarToSlot(ControlBar* bar, int slot) {
    // The bar count makes the number unique among own slots: the third bar added gets
    // kFirstOwnSlot + 2. Bars given the same explicit slot share one place.
    if (slot == kOwnSlot) slot = kFirstOwnSlot + static_cast<int>(bars_.size());
    bars_.push_back(bar);
    barSlots_.push_back(slot);
}

void MdiFrame::RecalcLayout() {
    if (hwnd() == nullptr || client_ == nullptr) return;
    RECT area;
    GetClientRect(hwnd(), &area);
    // Each slot is as large as its largest bar, shown or not.
    std::map<int, SIZE> slots;
    // Counting hidden bars keeps their place reserved, so showing or hiding one does not shift the
    // others while the desired sizes stay the same.
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const SIZE size = bars_[i]->DesiredSize();
        SIZE& slot = slots[barSlots_[i]];
        slot.cx = std::max(slot.cx, size.cx);
        slot.cy = std::max(slot.cy, size.cy);
    }
    const int width = area.right - area.left;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    std::map<int, POINT> origins;
    // The map runs in ascending slot number, which fixes the order of the bars from left to right
    // and top to bottom.
    for (const auto& [slot, size] : slots) {
        if (size.cx <= 0 || size.cy <= 0) continue;
        // In a width of 500, slots of 300 by 28 and 250 by 30 do not fit side by side (550), so
        // the second goes to x 0, y 28 and the client area starts at 58. The x > 0 test leaves a
        // slot wider than the frame alone on its row rather than wrapping before it.
        if (x > 0 && x + size.cx > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        origins[slot] = POINT{x, y};
        x += size.cx;
        rowHeight = std::max(rowHeight, static_cast<int>(size.cy));
    }
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        if (!bars_[i]->IsBarVisible()) continue;
        const auto origin = origins.find(barSlots_[i]);
        // A slot without a width or height was given no origin above.
        if (origin == origins.end()) continue;
        const SIZE size = bars_[i]->DesiredSize();
        MoveWindow(bars_[i]->BarWindow(), origin->second.x, origin->second.y, size.cx, size.cy,
                   TRUE);
    }
    area.top = y + rowHeight;
    // In a very low frame the bars may need more than its height; the area left is then empty, not
    // negative.
    if (area.top > area.bottom) area.top = area.bottom;
    // The panes take their share of what the bars left, and the client fills the rectangle they
    // return.
    const RECT rest = LayoutPanes(area);
    MoveWindow(client_, rest.left, rest.top, rest.right - rest.left, rest.bottom - rest.top, TRUE);
}

ToolBar* MdiFrame::ToolBarWithCommand(int command) const {
    for (ControlBar* bar : bars_) {
        auto* toolBar = dynamic_cast<ToolBar*>(bar);
        if (toolBar != nullptr && toolBar->HasCommand(command)) return toolBar;
    }
    return nullptr;
}

void MdiFrame::UpdateCommandUI() {
    for (ControlBar* bar : bars_) {
        if (bar->IsBarVisible()) bar->UpdateCommands(*this);
    }
}

bool MdiFrame::CloseAllChildren() {
    for (MdiChild* child : Children()) {
        // The handle is copied because a child deletes itself with its window, and the object must
        // not be touched after the close.
        HWND window = child->hwnd();
        SendMessageW(window, WM_CLOSE, 0, 0);
        // A window that still exists refused to close. The rest are not asked, and those closed
        // before it stay closed.
        if (IsWindow(window)) return false;
    }
    return true;
}

void MdiFrame::RefreshTitle() {
    if (hwnd() == nullptr || client_ == nullptr) return;
    const std::wstring title = title_;
    // Calls the default procedure directly: sending WM_SETTEXT would pass through OnMessage first,
    // which stores the text as the title.
    DefFrameProcW(hwnd(), client_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title.c_str()));
}

// Tries the keys in a fixed order: a focused edit keeps its own, then come the active child's
// accelerators, the MDI system keys such as Ctrl+F6, and last the frame's table. The child's
// accelerators also send their commands to the frame, which routes them.
bool MdiFrame::TranslateFrameKeys(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    if (IsKeyOfFocusedEdit(message)) return false;
    MdiChild* child = ActiveChild();
    if (child != nullptr && child->OwnAccelerators() != nullptr &&
        TranslateAcceleratorW(hwnd(), child->OwnAccelerators(), &message) != 0)
        return true;
    if (client_ != nullptr && ActiveChild() != nullptr && TranslateMDISysAccel(client_, &message))
        return true;
    return accelerators_ != nullptr && TranslateAcceleratorW(hwnd(), accelerators_, &message) != 0;
}

bool MdiFrame::PreTranslateMessage(MSG& message) {
    return TranslateFrameKeys(message);
}

bool MdiFrame::OnCreate(const CREATESTRUCTW& create) {
    if (create.lpszName != nullptr) title_ = create.lpszName;
    // Remembered before a child can put its own menu in place, so WM_DESTROY can bring it back.
    ownMenu_ = GetMenu(hwnd());
    CLIENTCREATESTRUCT clientCreate{};
    clientCreate.hWindowMenu = nullptr;
    clientCreate.idFirstChild = kFirstChildId;
    // Created with no size; RecalcLayout gives it one and does nothing before the client exists.
    client_ = CreateWindowExW(
        WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
        WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0, 0,
        0, 0, hwnd(), nullptr, create.hInstance, &clientCreate);
    // The scroll bars show only once a child reaches beyond the client.
    if (client_ != nullptr) ShowScrollBar(client_, SB_BOTH, FALSE);
    return false;
}

bool MdiFrame::OnSize(UINT, int, int) {
    // The default procedure would stretch the client over the whole frame, bars included, so the
    // layout is done here instead.
    RecalcLayout();
    return true;
}

bool MdiFrame::OnCommand(int id, int, HWND) {
    if (id >= kFirstChildId) return false;  // the client's window list
    return RouteCommandId(id);
}

bool MdiFrame::RouteControlCode(int id, int code) {
    return RouteControl(CommandRoute(), id, code);
}

bool MdiFrame::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != TTN_GETDISPINFOW) return false;
    auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
    ToolBar* bar = ToolBarWithCommand(static_cast<int>(header.idFrom));
    if (bar == nullptr) return false;
    // The text must outlive this message; the tooltip copies it before it asks again.
    tipText_ = ToWide(bar->TipFor(static_cast<int>(header.idFrom)));
    info.lpszText = tipText_.data();
    info.hinst = nullptr;
    result = 0;
    return true;
}

bool MdiFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_DESTROY) {
        // The frame destroys the menu it shows; each child destroys its own.
        if (ownMenu_ != nullptr && GetMenu(hwnd()) != ownMenu_) SetMenu(hwnd(), ownMenu_);
        return false;
    }
    if (message == WM_SETTEXT) {
        const auto* text = reinterpret_cast<const wchar_t*>(lParam);
        // Stored before the default procedure builds the caption, so title_ never picks up a
        // child's title.
        title_ = text != nullptr ? text : L"";
        result = DefaultProc(message, wParam, lParam);
        return true;
    }
    if (message == WM_INITMENUPOPUP) {
        // A nonzero high word marks the window's system menu, whose items are not application
        // commands.
        if (HIWORD(lParam) == 0) UpdateMenu(reinterpret_cast<HMENU>(wParam));
        result = DefaultProc(message, wParam, lParam);
        return true;
    }
    return false;
}

void MdiFrame::UpdateMenu(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT id = GetMenuItemID(menu, i);
        // 0 is a separator and -1 an item that opens a submenu, which gets its own message when it
        // opens; the ids from kFirstChildId up name child windows.
        if (id == 0 || id == static_cast<UINT>(-1) || id >= kFirstChildId) continue;
        // The maximised child's system menu lives in the menu bar too.
        if (id >= 0xF000) continue;
        const CommandState state = UpdateState(static_cast<int>(id));
        EnableMenuItem(menu, i, MF_BYPOSITION | (state.enabled ? MF_ENABLED : MF_GRAYED));
        CheckMenuItem(menu, i, MF_BYPOSITION | (state.checked ? MF_CHECKED : MF_UNCHECKED));
    }
}

LRESULT MdiFrame::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Frames need DefFrameProcW with the client's handle: it handles the window list commands and
    // the maximised child's caption.
    return DefFrameProcW(hwnd(), client_, message, wParam, lParam);
}

}  // namespace kvr::fw
