// What a combo box and a list box share: a list of Shift-JIS texts, each
// with a number of the screen's own, and one chosen item. The two controls
// differ only in the messages they answer to.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/window.h"

namespace kvr::fw {

class ItemListControl : public Window {
  public:
    static constexpr int kNone = -1;

    // The messages of one kind of control.
    struct Messages {
        UINT add, insert, remove, reset, count, getText, getTextLength, getData, setData,
            getSelected, setSelected;
    };

    // Takes over a dialog's control.
    bool Attach(HWND parent, int id) { return SubclassDlgItem(id, parent); }

    // The new item's index (sorted controls place it themselves); kNone on failure.
    int AddItem(std::string_view sjis, std::intptr_t data = 0);
    int InsertItem(int index, std::string_view sjis, std::intptr_t data = 0);
    bool DeleteItem(int index);
    void Clear();
    int Count() const;
    std::string ItemText(int index) const;
    std::intptr_t ItemData(int index) const;
    // The first item with exactly this text; kNone when there is none.
    int FindText(std::string_view sjis) const;
    // The first item carrying this number; kNone when there is none.
    int FindData(std::intptr_t data) const;

    // The chosen item, kNone when none.
    int Selected() const;
    // kNone clears the choice.
    bool Select(int index);

  protected:
    explicit ItemListControl(const Messages& messages) : m_(messages) {}

  private:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(hwnd(), message, wParam, lParam);
    }
    int Placed(LRESULT index, std::intptr_t data);

    const Messages& m_;
};

}  // namespace kvr::fw
