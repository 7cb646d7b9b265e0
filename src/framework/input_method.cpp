/*
 * Opens or closes a window's input method and reads whether it is open. Both functions borrow the
 * window's input context through a scoped holder, which gives it back on each return path.
 */
#include "framework/input_method.h"

#include <imm.h>

namespace kvr::fw {

namespace {

class InputContext {
  public:
    explicit InputContext(HWND window) : window_(window), context_(ImmGetContext(window)) {}
    ~InputContext() {
        if (context_ != nullptr) ImmReleaseContext(window_, context_);
    }
    InputContext(const InputContext&) = delete;
    InputContext& operator=(const InputContext&) = delete;
    HIMC get() const { return context_; }

  private:
    HWND window_;
    HIMC context_;
};

}  // namespace

bool SetInputMode(HWND window, InputMode mode) {
    InputContext context(window);
    if (context.get() == nullptr) return false;
    // Closing leaves the conversion mode as it was; only the open status changes.
    if (mode == InputMode::kAlphanumeric) return ImmSetOpenStatus(context.get(), FALSE) != FALSE;
    if (!ImmSetOpenStatus(context.get(), TRUE)) return false;
    DWORD conversion = 0;
    DWORD sentence = 0;
    ImmGetConversionStatus(context.get(), &conversion, &sentence);
    // Native and full-shape without the katakana bit is hiragana; other bits stay, so 0x0003
    // (native, katakana) becomes 0x0009.
    conversion = (conversion & ~IME_CMODE_KATAKANA) | IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE;
    return ImmSetConversionStatus(context.get(), conversion, sentence) != FALSE;
}

bool IsInputMethodOpen(HWND window) {
    InputContext context(window);
    return context.get() != nullptr && ImmGetOpenStatus(context.get()) != FALSE;
}

}  // namespace kvr::fw
