/*
 * Runs a combo box or list box through one message table, so the same code serves both. Texts go
 * in as Shift-JIS, are held by the control as wide text and are converted back on reading. Nothing
 * is cached: counts, texts and numbers are asked of the control at each call.
 */
#include "framework/item_list_control.h"

#include "framework/sjis_text.h"

namespace kvr::fw {

// Second half of adding and inserting: the number can be attached only once the control has said
// where the item landed.
int ItemListControl::Placed(LRESULT index, std::intptr_t data) {
    if (index < 0) return kNone;  // an error or no room
    Send(m_.setData, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
    return static_cast<int>(index);
}

int ItemListControl::AddItem(std::string_view sjis, std::intptr_t data) {
    const std::wstring wide = ToWide(sjis);
    return Placed(Send(m_.add, 0, reinterpret_cast<LPARAM>(wide.c_str())), data);
}

int ItemListControl::InsertItem(int index, std::string_view sjis, std::intptr_t data) {
    const std::wstring wide = ToWide(sjis);
    return Placed(
        Send(m_.insert, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.c_str())), data);
}

bool ItemListControl::DeleteItem(int index) {
    // The control answers with the count of items left, so 0 is a success: the last item went.
    return index >= 0 && Send(m_.remove, static_cast<WPARAM>(index)) >= 0;
}

void ItemListControl::Clear() {
    Send(m_.reset);
}

int ItemListControl::Count() const {
    const LRESULT count = Send(m_.count);
    return count < 0 ? 0 : static_cast<int>(count);
}

std::string ItemListControl::ItemText(int index) const {
    if (index < 0 || index >= Count()) return {};
    const LRESULT length = Send(m_.getTextLength, static_cast<WPARAM>(index));
    if (length <= 0) return {};
    // The reported length leaves out the terminating null the control also writes, so a text of 5
    // needs room for 6; the resize below cuts it off again.
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT got =
        Send(m_.getText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.data()));
    wide.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return ToSjis(wide);
}

std::intptr_t ItemListControl::ItemData(int index) const {
    // 0 is also a valid number for an item, so a caller cannot tell a bad index from an item
    // carrying 0.
    if (index < 0 || index >= Count()) return 0;
    return static_cast<std::intptr_t>(Send(m_.getData, static_cast<WPARAM>(index)));
}

int ItemListControl::FindText(std::string_view sjis) const {
    // The control's own search ignores case and may match a prefix of a
    // longer item: compare the bytes ourselves.
    const int count = Count();
    for (int i = 0; i < count; ++i)
        if (ItemText(i) == sjis) return i;
    return kNone;
}

int ItemListControl::FindData(std::intptr_t data) const {
    const int count = Count();
    for (int i = 0; i < count; ++i)
        if (ItemData(i) == data) return i;
    return kNone;
}

int ItemListControl::Selected() const {
    const LRESULT index = Send(m_.getSelected);
    return index < 0 ? kNone : static_cast<int>(index);
}

bool ItemListControl::Select(int index) {
    const LRESULT got = Send(m_.setSelected, static_cast<WPARAM>(index));
    // Clearing the choice makes the control answer with its error value even when it worked, so
    // kNone counts as success whatever came back.
    return index == kNone || got == index;
}

}  // namespace kvr::fw
