/*
 * Stores Shift-JIS items in a tree control and reads them back, converting to and from UTF-16 on
 * the way. Moving between items goes through Next, on which the header's navigation methods rest,
 * and FindItem combines those with ItemText. ItemText and ItemData answer a null item themselves,
 * without asking the control.
 */
#include "framework/tree_view.h"

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {
constexpr int kTextBuffer = 256;
}

HTREEITEM TreeView::AddItem(HTREEITEM parent, std::string_view sjis, std::intptr_t data,
                            int image) {
    std::wstring wide = ToWide(sjis);
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent != nullptr ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = wide.data();
    insert.item.lParam = static_cast<LPARAM>(data);
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    // The control copies the text, so wide need only last through this call.
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(hwnd(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void TreeView::Clear() {
    SendMessageW(hwnd(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

std::string TreeView::ItemText(HTREEITEM item) const {
    wchar_t buffer[kTextBuffer] = {};
    TVITEMW data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = buffer;
    // Longer text comes back cut to the buffer, and FindItem compares that cut form.
    data.cchTextMax = kTextBuffer - 1;
    if (item == nullptr || !SendMessageW(hwnd(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data)))
        return {};
    return ToSjis(buffer);
}

std::intptr_t TreeView::ItemData(HTREEITEM item) const {
    TVITEMW data{};
    data.mask = TVIF_PARAM;
    data.hItem = item;
    // An item may also hold 0 as its number, so the caller cannot tell that from a failure.
    if (item == nullptr || !SendMessageW(hwnd(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data)))
        return 0;
    return static_cast<std::intptr_t>(data.lParam);
}

HTREEITEM TreeView::Next(HTREEITEM item, UINT how) const {
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(hwnd(), TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
}

bool TreeView::Select(HTREEITEM item) {
    return SendMessageW(hwnd(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)) != 0;
}

HTREEITEM TreeView::FindItem(std::string_view sjis) const {
    // Looks at a top item, then its direct children, then the next top item; deeper levels are not
    // searched.
    for (HTREEITEM top = Root(); top != nullptr; top = NextSibling(top)) {
        if (ItemText(top) == sjis) return top;
        for (HTREEITEM child = FirstChild(top); child != nullptr; child = NextSibling(child))
            if (ItemText(child) == sjis) return child;
    }
    return nullptr;
}

HTREEITEM TreeView::ItemAtLastMessage() const {
    const DWORD position = GetMessagePos();
    TVHITTESTINFO hit{};
    // Screen coordinates are negative on a monitor left of or above the main one: -10 arrives as
    // 65526, and the cast to short restores it.
    hit.pt = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ScreenToClient(hwnd(), &hit.pt);
    auto item = reinterpret_cast<HTREEITEM>(
        SendMessageW(hwnd(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // The control also reports an item for its indent, its expand button and the space to its
    // right; only the icon, label and state image count here.
    if (item != nullptr && (hit.flags & TVHT_ONITEM) != 0) return item;
    return Selected();
}

void TreeView::SetImageList(HIMAGELIST images) {
    SendMessageW(hwnd(), TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
}

}  // namespace kvr::fw
