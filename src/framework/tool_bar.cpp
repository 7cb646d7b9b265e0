/*
 * Builds a common-controls toolbar from a table of buttons and keeps the buttons in step with
 * their commands. Create makes the control, fills it from its own copy of the table and subclasses
 * it last; only that step binds hwnd(), so the state queries and updates need a successful Create.
 * UpdateCommands asks the frame for each command's state and sends the control just the
 * differences, which spares needless redrawing.
 */
#include "framework/tool_bar.h"

#include <commctrl.h>

#include "framework/mdi_frame.h"

namespace kvr::fw {

// A toolbar control does not free the image list it was given, so the object does.
ToolBar::~ToolBar() {
    if (images_ != nullptr) ImageList_Destroy(images_);
}

bool ToolBar::Create(HWND frame, int id, std::span<const ToolButton> buttons, HINSTANCE instance,
                     int imagesBitmap) {
    id_ = id;
    // Copies the entries but not the tip strings they point to, which must stay valid as long as
    // the toolbar uses them.
    buttons_.assign(buttons.begin(), buttons.end());
    HWND bar = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                               WS_CHILD | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                                   CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER,
                               0, 0, 0, 0, frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               instance, nullptr);
    if (bar == nullptr) return false;
    // The control must know the structure size before the first button is added.
    SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    if (imagesBitmap != 0) {
        images_ = ImageList_LoadImageW(instance, MAKEINTRESOURCEW(imagesBitmap), 16, 0,
                                       RGB(255, 0, 255), IMAGE_BITMAP, LR_CREATEDIBSECTION);
        SendMessageW(bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
    } else {
        SendMessageW(bar, TB_LOADIMAGES, IDB_STD_SMALL_COLOR,
                     reinterpret_cast<LPARAM>(HINST_COMMCTRL));
    }
    std::vector<TBBUTTON> items;
    for (const ToolButton& button : buttons_) {
        TBBUTTON item{};
        // In a separator this field is a width, not an image index, so the table's image is not
        // passed on.
        item.iBitmap = button.command == 0 ? 0 : button.image;
        item.idCommand = button.command;
        item.fsState = TBSTATE_ENABLED;
        item.fsStyle = static_cast<BYTE>(
            button.command == 0 ? BTNS_SEP : (button.check ? BTNS_CHECK : BTNS_BUTTON));
        item.iString = -1;
        items.push_back(item);
    }
    if (!items.empty())
        SendMessageW(bar, TB_ADDBUTTONSW, items.size(), reinterpret_cast<LPARAM>(items.data()));
    // On failure the object is not bound to the bar, so its destructor would not remove it; it is
    // destroyed here by handle.
    if (!Subclass(bar)) {
        ::DestroyWindow(bar);
        return false;
    }
    return true;
}

std::string ToolBar::TipFor(int command) const {
    for (const ToolButton& button : buttons_) {
        // Separators share command 0, so asking for 0 finds nothing.
        if (button.command == command && command != 0)
            return button.tip != nullptr ? button.tip : "";
    }
    return {};
}

bool ToolBar::HasCommand(int command) const {
    for (const ToolButton& button : buttons_) {
        if (button.command == command && command != 0) return true;
    }
    return false;
}

bool ToolBar::IsButtonEnabled(int command) const {
    return SendMessageW(hwnd(), TB_ISBUTTONENABLED, command, 0) != 0;
}

bool ToolBar::IsButtonChecked(int command) const {
    return SendMessageW(hwnd(), TB_ISBUTTONCHECKED, command, 0) != 0;
}

void ToolBar::SetButtonChecked(int command, bool checked) {
    SendMessageW(hwnd(), TB_CHECKBUTTON, command, MAKELPARAM(checked ? TRUE : FALSE, 0));
}

SIZE ToolBar::DesiredSize() const {
    SIZE size{0, 0};
    if (buttons_.empty()) return size;
    SendMessageW(hwnd(), TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    size.cx += 4;
    size.cy += 2;
    return size;
}

void ToolBar::UpdateCommands(MdiFrame& frame) {
    for (const ToolButton& button : buttons_) {
        if (button.command == 0) continue;
        const CommandState state = frame.UpdateState(button.command);
        if (IsButtonEnabled(button.command) != state.enabled)
            SendMessageW(hwnd(), TB_ENABLEBUTTON, button.command, MAKELPARAM(state.enabled, 0));
        // Only check buttons follow the checked state; for a plain button it is ignored.
        if (button.check && IsButtonChecked(button.command) != state.checked)
            SetButtonChecked(button.command, state.checked);
    }
}

}  // namespace kvr::fw
