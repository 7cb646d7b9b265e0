// The MDI main window: the MDI client, the bars along the top, and the
// command route from the active view up to the application. Commands nobody
// handles are disabled in menus and on toolbars; update handlers run when a
// menu opens and at idle.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/command_target.h"
#include "framework/control_bar.h"
#include "framework/window.h"

namespace kvr::fw {

class MdiChild;
class ToolBar;

class MdiFrame : public Window, public CommandTarget {
  public:
    // First id of the MDI client's own window-list commands.
    static constexpr int kFirstChildId = 0xFF00;

    HWND Client() const { return client_; }
    MdiChild* ActiveChild() const;
    std::vector<MdiChild*> Children() const;

    // The route of a command: the active child's view, the child, this frame,
    // and the application when it is a command target.
    std::vector<CommandTarget*> CommandRoute();
    bool RouteCommandId(int id) { return RouteCommand(CommandRoute(), id); }
    CommandState UpdateState(int id) { return RouteUpdate(CommandRoute(), id); }
    // A control's notification other than a click, along the same route.
    bool RouteControlCode(int id, int code);

    // Bars laid out along the top in the order added.
    void AddBar(ControlBar* bar) { AddBarToSlot(bar, kOwnSlot); }
    // Bars that take turns share a slot: the slots keep their places, rows and
    // height whichever of their bars are shown, so nothing moves when a screen
    // brings or takes its bars. Slots are laid out by number, kOwnSlot making a
    // slot after all others for the bar alone.
    static constexpr int kOwnSlot = -1;
    void AddBarToSlot(ControlBar* bar, int slot);
    void ShowBar(ControlBar* bar, bool show);
    void RecalcLayout();
    // The toolbar holding a command's button, for its tooltip; nullptr for none.
    ToolBar* ToolBarWithCommand(int command) const;

    // The idle pass: toolbars and dialog bars take the state of their commands.
    virtual void UpdateCommandUI();

    // Sets the caption again from the frame's own title, so that it names the
    // active child when that one is maximised (and no child otherwise). The
    // children call it whenever they are activated, maximised, restored or
    // renamed: the system's own update comes too early when a child is made
    // maximised.
    void RefreshTitle();

    // Closes every child through its own close path (its questions run);
    // false when one of them stayed open.
    bool CloseAllChildren();

    // The menu bar of the child (its own menu, when it brings one) or the
    // frame's own menu for nullptr (mdi_menus.cpp).
    void ShowMenuOf(MdiChild* child);
    HMENU OwnMenu() const { return ownMenu_; }

    void SetAccelerators(HACCEL accelerators) { accelerators_ = accelerators; }
    // The active child's accelerators, the frame's and the MDI system keys;
    // true when one matched.
    bool TranslateFrameKeys(MSG& message);
    bool PreTranslateMessage(MSG& message) override;

  protected:
    bool OnCreate(const CREATESTRUCTW&) override;
    bool OnSize(UINT, int, int) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The area left for the MDI client after the bars; frames with side panes
    // take their share here.
    virtual RECT LayoutPanes(RECT area) { return area; }

  private:
    static constexpr int kFirstOwnSlot = 1 << 20;
    void UpdateMenu(HMENU menu);

    HWND client_ = nullptr;
    std::wstring title_;  // the frame's own caption, without a child's name
    std::wstring tipText_;
    HACCEL accelerators_ = nullptr;
    HMENU ownMenu_ = nullptr;  // the menu the frame was made with
    std::vector<ControlBar*> bars_;
    std::vector<int> barSlots_;  // beside bars_
};

}  // namespace kvr::fw
