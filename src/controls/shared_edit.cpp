#include "controls/shared_edit.h"

#include <algorithm>

#include "base/dbcs.h"
#include "framework/child_control.h"
#include "framework/edit_text.h"
#include "framework/program_pauses.h"
#include "framework/sjis_text.h"

namespace kvr::controls {
namespace {

std::wstring WideText(HWND edit) {
    return fw::EditText(edit).Text();
}

int SjisBytes(std::wstring_view wide) {
    return static_cast<int>(fw::ToSjis(wide).size());
}

}  // namespace

bool SharedEdit::Create(HWND parent, int id, HFONT displayFont, HFONT smallFont) {
    displayFont_ = displayFont;
    smallFont_ = smallFont;
    // No border of its own: the field box it lies in draws the frame, and
    // the box's room is exactly its longest text, which an inner border and
    // the font's margins would scroll past its first character.
    HWND edit = fw::CreateChildControl(parent, L"EDIT", ES_AUTOHSCROLL, id);
    return edit != nullptr && Subclass(edit);
}

void SharedEdit::Begin(const Place& place, int limitBytes, std::string_view text, Font font) {
    if (!IsAlive()) return;
    limitBytes_ = limitBytes;
    HFONT chosen = font == Font::kSmall ? smallFont_ : displayFont_;
    if (chosen != nullptr) SetFont(chosen, false);
    fw::EditText(hwnd()).ClearMargins();
    const std::string_view kept =
        text.substr(0, DbcsSafeLength(text, static_cast<std::size_t>(std::max(limitBytes, 0))));
    accepted_ = fw::ToWide(kept);
    restoring_ = true;
    fw::EditText(hwnd()).SetText(accepted_);
    restoring_ = false;
    Move(place.x, place.y, place.width, place.height);
    Show();
    Focus();
    fw::EditText(hwnd()).Select(0, -1);
}

std::string SharedEdit::Text(int maxBytes) const {
    if (!IsAlive()) return {};
    const std::string text = fw::ToSjis(WideText(hwnd()));
    return text.substr(0, DbcsSafeLength(text, static_cast<std::size_t>(std::max(maxBytes, 0))));
}

void SharedEdit::Selection(int& start, int& end) const {
    start = end = 0;
    if (!IsAlive()) return;
    const POINT selection = fw::EditText(hwnd()).Selection();
    const DWORD wideStart = static_cast<DWORD>(selection.x);
    const DWORD wideEnd = static_cast<DWORD>(selection.y);
    const std::wstring text = WideText(hwnd());
    const auto prefix = [&](DWORD n) {
        return SjisBytes(std::wstring_view(text).substr(0, std::min<std::size_t>(n, text.size())));
    };
    start = prefix(wideStart);
    end = prefix(wideEnd);
}

void SharedEdit::Hide() {
    if (IsAlive()) fw::Window::Hide();
}

bool SharedEdit::OnReflectedCommand(int code) {
    if (code != EN_CHANGE || restoring_) return false;
    const std::wstring text = WideText(hwnd());
    if (SjisBytes(text) <= limitBytes_) {
        accepted_ = text;
        return false;
    }
    // Over the byte limit (typed, pasted or from the input method): the
    // change is taken back and the caret goes where the change began.
    std::size_t common = 0;
    while (common < accepted_.size() && common < text.size() && accepted_[common] == text[common])
        ++common;
    restoring_ = true;
    fw::EditText(hwnd()).SetText(accepted_);
    restoring_ = false;
    fw::EditText(hwnd()).Select(static_cast<int>(common), static_cast<int>(common));
    fw::RefusalSound();
    return false;
}

}  // namespace kvr::controls
