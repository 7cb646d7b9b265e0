/*
 * Supplies the shared item list control with the combo box's message numbers; the initializer is
 * positional, so their order must match the fields of ItemListControl::Messages.
 */
#include "framework/combo_box.h"

namespace kvr::fw {

namespace {
constexpr ItemListControl::Messages kComboMessages{
    CB_ADDSTRING,    CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT, CB_GETLBTEXT,
    CB_GETLBTEXTLEN, CB_GETITEMDATA,  CB_SETITEMDATA,  CB_GETCURSEL,    CB_SETCURSEL};
}

ComboBox::ComboBox() : ItemListControl(kComboMessages) {}

void ComboBox::ShowDropDown(bool show) {
    SendMessageW(hwnd(), CB_SHOWDROPDOWN, show ? TRUE : FALSE, 0);
}

}  // namespace kvr::fw
