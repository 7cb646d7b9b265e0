// A small modeless window that shows one teaching unit's name.
#pragma once

#include <string>
#include <string_view>

#include "framework/dialog.h"

namespace kvr::app {

class CUnitNamePopupDlg : public fw::Dialog {
  public:
    static constexpr std::size_t kTextLimit = 37;  // bytes shown

    CUnitNamePopupDlg();
    // Created without owner.
    bool Create();
    // Keeps at most 37 bytes, never half a character, and repaints.
    void SetUnitName(std::string_view sjis);
    const std::string& ShownText() const { return text_; }

  protected:
    bool OnPaint() override;

  private:
    std::string text_;
};

}  // namespace kvr::app
