#include "framework/message_box.h"

#include "framework/sjis_text.h"

namespace kvr::fw {

int MessageBoxSjis(HWND owner, std::string_view text, std::string_view caption, UINT flags) {
    return MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(), flags);
}

}  // namespace kvr::fw
