/*
 * Reads and sets button marks, by message for a single check box and by id through the parent for
 * a radio group.
 */
#include "framework/buttons.h"

namespace kvr::fw {

bool CheckBox::IsChecked() const {
    return SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::SetChecked(bool checked) {
    SendMessageW(hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Stops at the first button that is on: with ids 100 to 102 and 101 checked the result is 1.
int RadioGroup::Checked() const {
    for (int id = first_; id <= last_; ++id)
        if (IsDlgButtonChecked(parent_, id) == BST_CHECKED) return id - first_;
    return -1;
}

void RadioGroup::Check(int position) {
    CheckRadioButton(parent_, first_, last_, first_ + position);
}

}  // namespace kvr::fw
