/*
 * Supplies the list box messages to the shared item code and adds the scroll position.
 */
#include "framework/list_box.h"

namespace kvr::fw {

namespace {
// Filled by position, so the order must match the fields of Messages; the base keeps a reference,
// which this static table outlives.
constexpr ItemListControl::Messages kListMessages{
    LB_ADDSTRING,  LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT, LB_GETTEXT,
    LB_GETTEXTLEN, LB_GETITEMDATA,  LB_SETITEMDATA,  LB_GETCURSEL,    LB_SETCURSEL};
}

ListBox::ListBox() : ItemListControl(kListMessages) {}

int ListBox::TopIndex() const {
    return static_cast<int>(SendMessageW(hwnd(), LB_GETTOPINDEX, 0, 0));
}

void ListBox::SetTopIndex(int index) {
    SendMessageW(hwnd(), LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

}  // namespace kvr::fw
