#include "controls/shared_edit.h"

#include <algorithm>

#include "base/dbcs.h"
#include "framework/child_control.h"
#include "framework/sjis_text.h"

namespace kvr::controls {
namespace {

std::wstring WideText(HWND edit) {
    const int length = GetWindowTextLengthW(edit);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(edit, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

int SjisBytes(std::wstring_view wide) {
    return static_cast<int>(fw::ToSjis(wide).size());
}

}  // namespace

bool SharedEdit::Create(HWND parent, int id, HFONT displayFont, HFONT smallFont) {
    displayFont_ = displayFont;
    smallFont_ = smallFont;
    HWND edit = fw::CreateChildControl(parent, L"EDIT", WS_BORDER | ES_AUTOHSCROLL, id);
    return edit != nullptr && Subclass(edit);
}

void SharedEdit::Begin(const Place& place, int limitBytes, std::string_view text, Font font) {
    if (!IsAlive()) return;
    limitBytes_ = limitBytes;
    HFONT chosen = font == Font::kSmall ? smallFont_ : displayFont_;
    if (chosen != nullptr)
        SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(chosen), FALSE);
    const std::string_view kept =
        text.substr(0, DbcsSafeLength(text, static_cast<std::size_t>(std::max(limitBytes, 0))));
    accepted_ = fw::ToWide(kept);
    restoring_ = true;
    SetWindowTextW(hwnd(), accepted_.c_str());
    restoring_ = false;
    MoveWindow(hwnd(), place.x, place.y, place.width, place.height, TRUE);
    ShowWindow(hwnd(), SW_SHOW);
    SetFocus(hwnd());
    SendMessageW(hwnd(), EM_SETSEL, 0, -1);
}

std::string SharedEdit::Text(int maxBytes) const {
    if (!IsAlive()) return {};
    const std::string text = fw::ToSjis(WideText(hwnd()));
    return text.substr(0, DbcsSafeLength(text, static_cast<std::size_t>(std::max(maxBytes, 0))));
}

void SharedEdit::Selection(int& start, int& end) const {
    start = end = 0;
    if (!IsAlive()) return;
    DWORD wideStart = 0;
    DWORD wideEnd = 0;
    SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&wideStart),
                 reinterpret_cast<LPARAM>(&wideEnd));
    const std::wstring text = WideText(hwnd());
    const auto prefix = [&](DWORD n) {
        return SjisBytes(std::wstring_view(text).substr(0, std::min<std::size_t>(n, text.size())));
    };
    start = prefix(wideStart);
    end = prefix(wideEnd);
}

void SharedEdit::Hide() {
    if (IsAlive()) ShowWindow(hwnd(), SW_HIDE);
}

bool SharedEdit::OnReflectedCommand(int code) {
    if (code != EN_CHANGE || restoring_) return false;
    const std::wstring text = WideText(hwnd());
    if (SjisBytes(text) <= limitBytes_) {
        accepted_ = text;
        return false;
    }
    // Over the byte limit (typed, pasted or from the input method): the
    // change is taken back and the caret goes where the change began.
    std::size_t common = 0;
    while (common < accepted_.size() && common < text.size() && accepted_[common] == text[common])
        ++common;
    restoring_ = true;
    SetWindowTextW(hwnd(), accepted_.c_str());
    restoring_ = false;
    SendMessageW(hwnd(), EM_SETSEL, common, common);
    MessageBeep(MB_OK);
    return false;
}

}  // namespace kvr::controls
