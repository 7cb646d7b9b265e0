/*
 * Holds an edit control to a limit counted in Shift-JIS bytes while the control itself works in
 * UTF-16. OnMessage checks typed characters, pastes and set text before the edit acts on them,
 * returning true when it has dealt with the message itself. Text arriving by other ways is cut on
 * EN_CHANGE by CutToLimit. The input mode and the selecting on focus work without a limit too.
 */
#include "framework/edit_box.h"

#include <algorithm>

#include "base/dbcs.h"
#include "framework/clipboard.h"
#include "framework/sjis_text.h"

namespace kvr::fw {

void EditBox::SetByteLimit(std::size_t bytes) {
    limit_ = bytes;
    CutToLimit();
}

void EditBox::SetInputModeOnFocus(InputMode mode) {
    switchInput_ = true;
    inputMode_ = mode;
    // A field that already has the focus gets no WM_SETFOCUS, so the mode is switched at once.
    if (GetFocus() == hwnd()) SetInputMode(hwnd(), mode);
}

bool EditBox::SetTextCut(std::string_view sjis) {
    const std::size_t keep = limit_ == 0 ? sjis.size() : DbcsSafeLength(sjis, limit_);
    SetText(sjis.substr(0, keep));
    return keep == sjis.size();
}

void EditBox::SelectAll() {
    SendMessageW(hwnd(), EM_SETSEL, 0, -1);
}

bool EditBox::TakesFocusSelected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_SETFOCUS) {
        // The edit handles the focus first, so that the selection is made last and stays.
        result = DefaultProc(message, wParam, lParam);
        SelectAll();
        return true;
    }
    // The click that brings the focus selects; a click in the focused
    // field places the caret as usual.
    if (message == WM_LBUTTONDOWN && GetFocus() != hwnd()) {
        // SetFocus sends WM_SETFOCUS, which comes back through this method and selects the text.
        // The click is then swallowed, since the edit would place the caret and drop the
        // selection.
        SetFocus(hwnd());
        result = 0;
        return true;
    }
    return false;
}

std::size_t EditBox::FittingBytes(const std::string& insert) const {
    // EM_GETSEL counts UTF-16 units, so the text is split in that form and the parts outside the
    // selection are turned back to count their bytes. With a limit of 10 and "CD" selected in
    // "ABCDEF", 4 bytes are kept and 6 are free.
    const std::wstring text = ToWide(GetText());
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // Positions past the end of the converted text would make substr throw.
    start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
    end = std::min<DWORD>(std::max(start, end), static_cast<DWORD>(text.size()));
    const std::size_t kept = ToSjis(std::wstring_view(text).substr(0, start)).size() +
                             ToSjis(std::wstring_view(text).substr(end)).size();
    return DbcsFitInsertion(kept, insert, limit_);
}

void EditBox::CutToLimit() {
    if (limit_ == 0 || hwnd() == nullptr) return;
    const std::string text = GetText();
    if (text.size() <= limit_) return;
    // Setting the text can raise EN_CHANGE and lead back here; the text then fits, and the second
    // call returns at once.
    SetText(std::string_view(text).substr(0, DbcsSafeLength(text, limit_)));
    SendMessageW(hwnd(), EM_SETSEL, static_cast<WPARAM>(-1), -1);
}

bool EditBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Comes before the selecting, which ends the handling of WM_SETFOCUS by returning true.
    if (message == WM_SETFOCUS && switchInput_) SetInputMode(hwnd(), inputMode_);
    if (selectOnFocus_ && TakesFocusSelected(message, wParam, lParam, result)) return true;
    if (limit_ == 0) return false;
    switch (message) {
        case WM_CHAR: {
            // Control characters (backspace, Ctrl+ combinations) keep their meaning.
            if (wParam < L' ' || wParam == 0x7F) return false;
            const wchar_t typed = static_cast<wchar_t>(wParam);
            const std::string sjis = ToSjis(std::wstring_view(&typed, 1));
            // A character that fits goes the edit's own way (its style may refuse it).
            if (FittingBytes(sjis) == sjis.size()) return false;
            MessageBeep(MB_OK);
            result = 0;
            return true;
        }
        case WM_PASTE: {
            const std::string pasted = GetClipboardText(hwnd());
            const std::size_t fit = FittingBytes(pasted);
            if (fit == pasted.size()) return false;
            if (fit > 0) {
                const std::wstring part = ToWide(std::string_view(pasted).substr(0, fit));
                // TRUE lets the user undo the shortened paste.
                SendMessageW(hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(part.c_str()));
            }
            MessageBeep(MB_OK);
            result = 0;
            return true;
        }
        case WM_SETTEXT: {
            if (lParam == 0) return false;
            const std::string sjis = ToSjis(reinterpret_cast<const wchar_t*>(lParam));
            if (sjis.size() <= limit_) return false;
            const std::wstring cut =
                ToWide(std::string_view(sjis).substr(0, DbcsSafeLength(sjis, limit_)));
            result = DefaultProc(message, wParam, reinterpret_cast<LPARAM>(cut.c_str()));
            return true;
        }
        default:
            return false;
    }
}

bool EditBox::OnReflectedCommand(int code) {
    // Text that came in another way (an input method's result) is cut after the fact.
    if (code == EN_CHANGE) CutToLimit();
    return false;
}

}  // namespace kvr::fw
