/*
 * Reads with one ReadFile call into a buffer of limit bytes, then cuts the buffer to the count
 * read.
 */
#include "framework/file_bytes.h"

#include <windows.h>

namespace kvr::fw {

std::string ReadFileBytes(const std::wstring& path, std::size_t limit) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes(limit, '\0');
    DWORD got = 0;
    // A failed read counts as zero bytes and so returns the same empty string as a file that did
    // not open.
    if (!::ReadFile(file, bytes.data(), static_cast<DWORD>(limit), &got, nullptr)) got = 0;
    ::CloseHandle(file);
    bytes.resize(got);
    return bytes;
}

}  // namespace kvr::fw
