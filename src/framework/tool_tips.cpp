/*
 * Wraps one tooltip window that serves many controls of an owner window. The tooltip knows a
 * control by the pair of owner and control handle, so adding, replacing and reading a text all
 * build that pair through ToolOf. Create comes first; without a tooltip window SetTip does nothing
 * and TipText gives an empty string.
 */
#include "framework/tool_tips.h"

#include <commctrl.h>

#include <vector>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

// TTF_IDISHWND makes uId a window handle instead of a number, and TTF_SUBCLASS lets the tooltip
// watch the control's mouse messages itself, so the owner need not relay them.
TTTOOLINFOW ToolOf(HWND owner, HWND control) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}

}  // namespace

ToolTips::~ToolTips() {
    if (tips_ != nullptr) DestroyWindow(tips_);
}

bool ToolTips::Create(HWND owner, DWORD extraStyle) {
    owner_ = owner;
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | extraStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr);
    if (tips_ != nullptr) SendMessageW(tips_, TTM_ACTIVATE, TRUE, 0);
    return tips_ != nullptr;
}

void ToolTips::SetDelays(int initial, int reshow, int visible) const {
    SendMessageW(tips_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(initial, 0));
    SendMessageW(tips_, TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(reshow, 0));
    SendMessageW(tips_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(visible, 0));
}

void ToolTips::SetMaxWidth(int pixels) const {
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, pixels);
}

void ToolTips::SetTip(HWND control, std::string_view sjis) const {
    if (tips_ == nullptr) return;
    std::wstring text = ToWide(sjis);
    TTTOOLINFOW tool = ToolOf(owner_, control);
    tool.lpszText = text.data();
    // Only a probe: whether the lookup succeeds decides between replacing the text and adding a
    // new tool.
    TTTOOLINFOW existing = ToolOf(owner_, control);
    if (SendMessageW(tips_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&existing)))
        SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    else
        SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::string ToolTips::TipText(HWND control) const {
    if (tips_ == nullptr) return {};
    // Starts as zeros, so a control without a tool reads back as an empty string.
    std::vector<wchar_t> text(1024, L'\0');
    TTTOOLINFOW tool = ToolOf(owner_, control);
    tool.lpszText = text.data();
    SendMessageW(tips_, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    return ToSjis(text.data());
}

}  // namespace kvr::fw
