// The one edit control an owner lays over the field box being edited. It
// takes and gives Shift-JIS, keeps its text within a limit in Shift-JIS bytes
// (the wide control itself would count UTF-16 units, letting twice the bytes
// through) and reports its selection in byte offsets.
#pragma once

#include <windows.h>

#include <string>

#include "base/field_box.h"
#include "framework/window.h"

namespace kvr::controls {

class SharedEdit final : public fw::Window, public FieldEdit {
  public:
    // Makes the hidden edit, child of parent; the fonts are the owner's.
    bool Create(HWND parent, int id, HFONT displayFont, HFONT smallFont);
    // The owner's fonts after it changed them (a screen whose display font
    // can be replaced while it is open gives the current one each time).
    void SetFonts(HFONT displayFont, HFONT smallFont) {
        displayFont_ = displayFont;
        smallFont_ = smallFont;
    }

    void Begin(const Place& place, int limitBytes, std::string_view text, Font font) override;
    std::string Text(int maxBytes) const override;
    void Selection(int& start, int& end) const override;
    void Hide() override;

    int LimitBytes() const { return limitBytes_; }

  protected:
    bool OnReflectedCommand(int code) override;

  private:
    HFONT displayFont_ = nullptr;
    HFONT smallFont_ = nullptr;
    int limitBytes_ = 0;
    std::wstring accepted_;  // the last text within the limit
    bool restoring_ = false;
};

}  // namespace kvr::controls
