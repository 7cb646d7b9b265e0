// The menu bar follows the active child: a child that brings a menu of its
// own (its template's) shows it while it is active, every other child and an
// empty frame show the frame's menu. Commands from either menu take the same
// route (active view, child, frame, application), and so do their update
// handlers when a popup opens.
#include "framework/mdi_child.h"
#include "framework/mdi_frame.h"

namespace kvr::fw {

void MdiFrame::ShowMenuOf(MdiChild* child) {
    HMENU wanted = child != nullptr && child->OwnMenu() != nullptr ? child->OwnMenu() : ownMenu_;
    if (client_ == nullptr || wanted == nullptr) return;
    // The MDI client moves a maximised child's window buttons to the new bar.
    if (GetMenu(hwnd()) != wanted)
        SendMessageW(client_, WM_MDISETMENU, reinterpret_cast<WPARAM>(wanted), 0);
    DrawMenuBar(hwnd());
}

MdiChild::~MdiChild() {
    if (menu_ != nullptr) DestroyMenu(menu_);
}

void MdiChild::SetOwnMenu(HMENU menu, HACCEL accelerators) {
    if (menu_ != nullptr && menu_ != menu) DestroyMenu(menu_);
    menu_ = menu;
    accelerators_ = accelerators;
}

void MdiChild::ShowMenu(bool active, HWND nextActive) {
    MdiFrame* frame = Frame();
    if (frame == nullptr) return;
    if (active) {
        frame->ShowMenuOf(this);
    } else if (nextActive == nullptr) {
        frame->ShowMenuOf(nullptr);
    }
}

}  // namespace kvr::fw
