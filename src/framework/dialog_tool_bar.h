// A toolbar across the top of a dialog: its buttons send their commands to
// the dialog, and the dialog answers the tooltips' question for their texts.
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "framework/tool_bar.h"

namespace kvr::fw {

class DialogToolBar : public ToolBar {
  public:
    // Made with the system's standard images and laid across the dialog's
    // client width, at the buttons' height.
    bool CreateAcrossTop(HWND dialog, int id, std::span<const ToolButton> buttons);
    // Called from the dialog's notification hook: true when it was a tooltip
    // of this bar asking for its text.
    bool AnswerTip(const NMHDR& header, LRESULT& result);
    // The height the bar takes.
    int Height() const;

  private:
    std::wstring tipText_;
};

}  // namespace kvr::fw
