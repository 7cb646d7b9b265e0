#include "framework/window_text.h"

#include "framework/sjis_text.h"

namespace kvr::fw {

std::string GetWindowTextSjis(HWND window) {
    const int len = GetWindowTextLengthW(window);
    if (len <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(len) + 1, L'\0');
    const int got = GetWindowTextW(window, wide.data(), len + 1);
    wide.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return ToSjis(wide);
}

bool SetWindowTextSjis(HWND window, std::string_view text) {
    return SetWindowTextW(window, ToWide(text).c_str()) != FALSE;
}

std::string LoadStringSjis(HINSTANCE module, UINT id) {
    // With a zero buffer size LoadStringW hands out a pointer into the
    // resource itself, so no length has to be guessed.
    const wchar_t* text = nullptr;
    const int len = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
    if (len <= 0 || text == nullptr) return {};
    return ToSjis(std::wstring_view(text, static_cast<std::size_t>(len)));
}

}  // namespace kvr::fw
