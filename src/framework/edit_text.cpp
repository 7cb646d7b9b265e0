/*
 * Each call goes straight to the control behind edit_; nothing is cached, so a later call sees
 * whatever the user typed in between.
 */
#include "framework/edit_text.h"

namespace kvr::fw {

std::wstring EditText::Text() const {
    const int length = ::GetWindowTextLengthW(edit_);
    // One unit more than the length leaves room for the terminating zero the control writes; the
    // resize below cuts it off again.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = ::GetWindowTextW(edit_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

void EditText::SetText(const std::wstring& text) const {
    ::SetWindowTextW(edit_, text.c_str());
}

POINT EditText::Selection() const {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    return POINT{static_cast<LONG>(start), static_cast<LONG>(end)};
}

void EditText::Select(int start, int end) const {
    ::SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

void EditText::ClearMargins() const {
    SendMessageW(edit_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0));
}

}  // namespace kvr::fw
