/*
 * Lays a toolbar along the top edge of a dialog and supplies the texts of its tooltips.
 */
#include "framework/dialog_tool_bar.h"

#include <commctrl.h>

#include "framework/sjis_text.h"
#include "framework/window_ops.h"

namespace kvr::fw {

bool DialogToolBar::CreateAcrossTop(HWND dialog, int id, std::span<const ToolButton> buttons) {
    if (!Create(dialog, id, buttons, nullptr, 0)) return false;
    const RECT client = WindowRef(dialog).ClientRect();
    // Height asks the toolbar itself for its button size, so this works only once Create has
    // succeeded.
    Move(RECT{0, 0, client.right, Height()});
    Show();
    return true;
}

int DialogToolBar::Height() const {
    const LRESULT size = ::SendMessageW(hwnd(), TB_GETBUTTONSIZE, 0, 0);
    // The message packs the button's width in the low word and its height in the high word;
    // buttons 22 high give a bar of 26.
    return HIWORD(size) + 4;
}

bool DialogToolBar::AnswerTip(const NMHDR& header, LRESULT& result) {
    // The bar is recognised by the command id alone, not by the tooltip's window.
    if (header.code != TTN_GETDISPINFOW || !HasCommand(static_cast<int>(header.idFrom)))
        return false;
    auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
    // The text must outlive this message; the tooltip copies it before it asks again.
    tipText_ = ToWide(TipFor(static_cast<int>(header.idFrom)));
    info.lpszText = tipText_.data();
    // With no module given, lpszText is taken as a pointer to text, not as a string resource.
    info.hinst = nullptr;
    result = 0;
    return true;
}

}  // namespace kvr::fw
