// A tooltip control over a dialog's controls: one Shift-JIS text per
// control, shown after the delays given.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace kvr::fw {

class ToolTips {
  public:
    ToolTips() = default;
    ~ToolTips();
    ToolTips(const ToolTips&) = delete;
    ToolTips& operator=(const ToolTips&) = delete;

    // extraStyle: TTS_ flags besides TTS_ALWAYSTIP.
    bool Create(HWND owner, DWORD extraStyle = 0);
    HWND hwnd() const { return tips_; }
    // Milliseconds: before showing, between two controls, while shown.
    void SetDelays(int initial, int reshow, int visible) const;
    void SetMaxWidth(int pixels) const;
    // Adds the control or replaces its text ('\n' breaks lines).
    void SetTip(HWND control, std::string_view sjis) const;
    // The text a control shows, "" for none.
    std::string TipText(HWND control) const;

  private:
    HWND owner_ = nullptr;
    HWND tips_ = nullptr;
};

}  // namespace kvr::fw
