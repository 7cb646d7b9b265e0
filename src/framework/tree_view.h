// A tree view of Shift-JIS items, each with a number of the screen's own and
// a picture from the tree's image list.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/window.h"

namespace kvr::fw {

class TreeView : public Window {
  public:
    bool Attach(HWND parent, int id) { return SubclassDlgItem(id, parent); }

    // Added last under parent (nullptr: at the top); the picture stays the
    // same when the item is chosen, which shows by its highlight.
    HTREEITEM AddItem(HTREEITEM parent, std::string_view sjis, std::intptr_t data, int image = 0);
    void Clear();
    std::string ItemText(HTREEITEM item) const;
    std::intptr_t ItemData(HTREEITEM item) const;

    HTREEITEM Root() const { return Next(nullptr, TVGN_ROOT); }
    HTREEITEM FirstChild(HTREEITEM item) const { return Next(item, TVGN_CHILD); }
    HTREEITEM NextSibling(HTREEITEM item) const { return Next(item, TVGN_NEXT); }
    HTREEITEM Selected() const { return Next(nullptr, TVGN_CARET); }
    bool Select(HTREEITEM item);
    // The first item with this text, the top items and their children in order.
    HTREEITEM FindItem(std::string_view sjis) const;
    // The item under the mouse at the last message taken from the queue, else
    // the selected one: what a click or double click was meant for.
    HTREEITEM ItemAtLastMessage() const;

    // The tree never destroys the list; nullptr takes it away.
    void SetImageList(HIMAGELIST images);

  private:
    HTREEITEM Next(HTREEITEM item, UINT how) const;
};

}  // namespace kvr::fw
