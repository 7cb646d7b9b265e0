/*
 * Moves text and bitmaps between the program and the clipboard. The setters prepare their data
 * before opening it, so a failed allocation or copy leaves the old contents alone. The getters
 * copy out what they need while it is still open. An OpenedClipboard on the stack closes it on
 * each return path, but only if the opening succeeded.
 */
#include "framework/clipboard.h"

#include <cstring>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

// Another program may hold the clipboard for a moment: a few tries.
bool OpenClipboardWithRetry(HWND owner) {
    // Ten tries with 20 ms after each failure hold the caller up for about 200 ms at worst.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(20);
    }
    return false;
}

class OpenedClipboard {
  public:
    explicit OpenedClipboard(HWND owner) : open_(OpenClipboardWithRetry(owner)) {}
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    // A copy would close the clipboard a second time.
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool IsOpen() const { return open_; }

  private:
    bool open_;
};

}  // namespace

bool SetClipboardText(HWND owner, std::string_view sjis) {
    const std::wstring wide = ToWide(sjis);
    // The terminator is counted: a text of 3 units takes (3 + 1) * 2 = 8 bytes.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    void* target = GlobalLock(memory);
    if (target == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(target, wide.c_str(), bytes);
    GlobalUnlock(memory);
    OpenedClipboard clipboard(owner);
    if (!clipboard.IsOpen() || !EmptyClipboard() ||
        SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        // The system takes the memory over only when SetClipboardData succeeds, so after any of
        // these failures it is still ours to free.
        GlobalFree(memory);
        return false;
    }
    return true;  // the clipboard owns the memory now
}

std::string GetClipboardText(HWND owner) {
    OpenedClipboard clipboard(owner);
    if (!clipboard.IsOpen()) return {};
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (data == nullptr) return {};
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    if (text == nullptr) return {};
    // The terminator may be missing in data another program put there.
    const std::size_t most = GlobalSize(data) / sizeof(wchar_t);
    // The block's size bounds the scan: in 10 bytes at most 5 units are looked at.
    std::size_t length = 0;
    while (length < most && text[length] != L'\0') ++length;
    std::string sjis = ToSjis(std::wstring_view(text, length));
    GlobalUnlock(data);
    return sjis;
}

bool SetClipboardBitmap(HWND owner, HBITMAP bitmap) {
    auto copy = static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0));
    if (copy == nullptr) return false;
    OpenedClipboard clipboard(owner);
    if (!clipboard.IsOpen() || !EmptyClipboard() || SetClipboardData(CF_BITMAP, copy) == nullptr) {
        DeleteObject(copy);
        return false;
    }
    return true;
}

Bitmap GetClipboardBitmap(HWND owner) {
    OpenedClipboard clipboard(owner);
    if (!clipboard.IsOpen()) return Bitmap();
    auto shared = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    if (shared == nullptr) return Bitmap();
    // The clipboard's handle stays the system's; the copy is made before the destructor closes the
    // clipboard.
    return Bitmap(static_cast<HBITMAP>(CopyImage(shared, IMAGE_BITMAP, 0, 0, 0)));
}

}  // namespace kvr::fw
