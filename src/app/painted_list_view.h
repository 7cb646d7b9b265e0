// The part every painted list screen shares: a list painted on the screen's
// own client area and the scroll bar beside it. A press or a double click
// makes the row under the pointer current and, where the core's ClickList
// says the button acts, hands the row to the screen; the bar's requests move
// the list; a new size lays the list out again once it has been laid out.
// What the rows show, where the list stands and what acting on a row means
// stay each screen's own. View is the view the screen is otherwise (a plain
// or a printed screen), so that both kinds share this one part.
#pragma once

#include <windows.h>

#include "app/environment_dlg.h"
#include "app_rules/list_click.h"
#include "app_rules/list_table.h"
#include "controls/list_scroll_bar.h"
#include "controls/list_scroll_message.h"

namespace kvr::app {

template <class View>
class PaintedListView : public View {
  public:
    using View::View;

  protected:
    // The list the hooks hit-test and scroll.
    virtual CListTable& ShownList() = 0;
    // Lays the list out again for the client area as it is now.
    virtual void LayoutList() = 0;
    // Which button acts on a row.
    virtual ListActs RowActs() const { return ListActs::kOnDoubleClick; }
    // Acts on a row (from 0) that the button has made current.
    virtual void OnListRow(int /*row*/) {}
    // Shows a moved cursor or window of rows.
    virtual void RepaintList() { this->Invalidate(false); }

    // Before a paint: lays the list out again when the names' shown length
    // has changed since (the environment dialog sets it for every screen).
    void FollowNameLength() {
        if (g_nameLengthChanged == 0) return;
        g_nameLengthChanged = 0;
        LayoutList();
    }

    bool OnSize(UINT, int, int) override {
        if (ShownList().lineHeight == 0) return false;
        LayoutList();
        this->Invalidate();
        return false;
    }

    bool OnMouseButton(UINT message, int x, int y) override {
        if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
        const ListButton button =
            message == WM_LBUTTONDOWN ? ListButton::kPress : ListButton::kDoubleClick;
        const ListClick click = ClickList(ShownList(), button, RowActs(), x, y);
        if (click.row >= 0) RepaintList();
        if (click.act) OnListRow(click.row);
        return click.taken;
    }

    bool OnVScroll(int code, int position, HWND control) override {
        if (controls::ScrollByHook(ShownList(), bar_, code, position, control)) RepaintList();
        return true;
    }

    // The list's vertical bar, made or attached by the screen.
    controls::ListScrollBar bar_;
};

}  // namespace kvr::app
