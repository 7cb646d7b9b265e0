/*
 * Converts in two passes each way: the first call, given no buffer, tells the length, and the
 * second fills a string of that size. The source length is passed explicitly, so no terminator is
 * counted.
 */
#include "framework/sjis_text.h"

#include <windows.h>

#include <climits>

namespace kvr::fw {

namespace {
constexpr UINT kShiftJis = 932;
}

std::wstring ToWide(std::string_view sjis) {
    // The Win32 call takes an int length and fails on 0, so both cases end here with an empty
    // text.
    if (sjis.empty() || sjis.size() > INT_MAX) return {};
    const int len = static_cast<int>(sjis.size());
    const int needed = MultiByteToWideChar(kShiftJis, 0, sjis.data(), len, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(kShiftJis, 0, sjis.data(), len, wide.data(), needed);
    return wide;
}

std::string ToSjis(std::wstring_view wide) {
    if (wide.empty() || wide.size() > INT_MAX) return {};
    const int len = static_cast<int>(wide.size());
    const int needed =
        WideCharToMultiByte(kShiftJis, 0, wide.data(), len, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return {};
    std::string sjis(static_cast<std::size_t>(needed), '\0');
    // Characters that code page 932 lacks are replaced by a similar or a default one, without
    // notice.
    WideCharToMultiByte(kShiftJis, 0, wide.data(), len, sjis.data(), needed, nullptr, nullptr);
    return sjis;
}

}  // namespace kvr::fw
