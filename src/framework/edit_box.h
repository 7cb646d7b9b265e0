// A single-line edit whose text is limited in Shift-JIS bytes, the width of
// the fixed field it is stored in. Typed, pasted and set text is cut at a
// character boundary; what does not fit is refused with a beep.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/input_method.h"
#include "framework/window.h"

namespace kvr::fw {

class EditBox : public Window {
  public:
    // Takes over a dialog's edit control.
    bool Attach(HWND parent, int id) { return SubclassDlgItem(id, parent); }

    // 0 for no limit. Text already longer is cut.
    void SetByteLimit(std::size_t bytes);
    std::size_t ByteLimit() const { return limit_; }

    // The input method switches to this mode whenever the field takes the
    // focus: on for names, off for numbers and codes.
    void SetInputModeOnFocus(InputMode mode);

    std::string Text() const { return GetText(); }
    // Sets the text cut to the limit; false when it had to be cut.
    bool SetTextCut(std::string_view sjis);
    void SelectAll();
    // The whole text is selected whenever the field takes the focus, by the
    // keys or by a click, so that a typed name replaces the one standing
    // there, as the system's file dialogs do.
    void SelectAllOnFocus() { selectOnFocus_ = true; }

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnReflectedCommand(int code) override;

  private:
    // How many bytes of insert fit in place of the selection.
    std::size_t FittingBytes(const std::string& insert) const;
    void CutToLimit();
    bool TakesFocusSelected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    std::size_t limit_ = 0;
    bool switchInput_ = false;
    bool selectOnFocus_ = false;
    InputMode inputMode_ = InputMode::kAlphanumeric;
};

}  // namespace kvr::fw
