// An edit control's text and selection in the platform's own UTF-16, for
// controls that compare what was typed character by character.
#pragma once

#include <windows.h>

#include <string>

namespace kvr::fw {

class EditText {
  public:
    explicit EditText(HWND edit) : edit_(edit) {}

    std::wstring Text() const;
    void SetText(const std::wstring& text) const;
    // The selection in UTF-16 units, start and end.
    POINT Selection() const;
    // end -1 selects to the end.
    void Select(int start, int end) const;
    // The text runs from the client area's one edge to the other; a new
    // font brings the font's own margins back.
    void ClearMargins() const;

  private:
    HWND edit_;
};

}  // namespace kvr::fw
