/*
 * Keeps a list of bindings between dialog controls and variables and runs it both ways. Each
 * binding call appends a Field, Load copies the variables into the controls, and Save makes two
 * passes: the first reads the controls into pending values and stops at the first bad one, the
 * second copies the pending values out. The bindings are plain pointers, so the bound variables
 * must outlive this object. The order of binding is the order of checking, and so decides which
 * message comes up first.
 */
#include "framework/dialog_data.h"

#include <charconv>

#include "base/dbcs.h"
#include "framework/buttons.h"
#include "framework/message_box.h"
#include "framework/window_text.h"

namespace kvr::fw {

namespace {

// Spaces around a number typed by hand do not make it wrong.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// When GetClassNameW fails, name stays empty, so a missing control counts as no list box and gets
// the combo box messages.
bool IsListBox(HWND control) {
    wchar_t name[32] = {};
    GetClassNameW(control, name, 32);
    return lstrcmpiW(name, L"ListBox") == 0;
}

}  // namespace

// The reference points into fields_ and holds only until the next Add, which may move the vector's
// storage; callers fill it in at once.
DialogData::Field& DialogData::Add(Kind kind, int id, std::int32_t* number) {
    Field& field = fields_.emplace_back();
    field.kind = kind;
    field.id = id;
    field.lastId = id;
    field.number = number;
    return field;
}

void DialogData::Number(int id, std::int32_t& value, std::int32_t lowest, std::int32_t highest,
                        std::string message) {
    Field& field = Add(Kind::kNumber, id, &value);
    field.lowest = lowest;
    field.highest = highest;
    field.message = std::move(message);
}

void DialogData::Text(int id, std::string& value, std::size_t byteLimit, std::string emptyMessage) {
    Field& field = Add(Kind::kText, id, nullptr);
    field.text = &value;
    field.byteLimit = byteLimit;
    field.message = std::move(emptyMessage);
}

void DialogData::Check(int id, std::int32_t& value) {
    Add(Kind::kCheck, id, &value);
}

void DialogData::Radio(int firstId, int lastId, std::int32_t& value) {
    Add(Kind::kRadio, firstId, &value).lastId = lastId;
}

void DialogData::Choice(int id, std::int32_t& value) {
    Add(Kind::kChoice, id, &value);
}

void DialogData::Load() const {
    for (const Field& field : fields_) {
        HWND control = GetDlgItem(dialog_, field.id);
        switch (field.kind) {
            case Kind::kNumber:
                SetWindowTextSjis(control, std::to_string(*field.number));
                break;
            case Kind::kText: {
                const std::string& text = *field.text;
                const std::size_t keep =
                    field.byteLimit == 0 ? text.size() : DbcsSafeLength(text, field.byteLimit);
                SetWindowTextSjis(control, std::string_view(text).substr(0, keep));
                break;
            }
            case Kind::kCheck:
                // Any non-zero value shows as checked, but Save writes back 1: a 5 loaded here
                // comes out as 1.
                CheckDlgButton(dialog_, field.id, *field.number != 0 ? BST_CHECKED : BST_UNCHECKED);
                break;
            case Kind::kRadio:
                RadioGroup(dialog_, field.id, field.lastId).Check(*field.number);
                break;
            case Kind::kChoice:
                // The two kinds of control take different messages for the same request; a
                // position of -1 clears the selection in either.
                SendMessageW(control, IsListBox(control) ? LB_SETCURSEL : CB_SETCURSEL,
                             static_cast<WPARAM>(*field.number), 0);
                break;
        }
    }
}

bool DialogData::Read(Field& field) const {
    HWND control = GetDlgItem(dialog_, field.id);
    switch (field.kind) {
        case Kind::kNumber: {
            const std::string text = GetWindowTextSjis(control);
            const std::string_view digits = Trimmed(text);
            // Read as 64 bits so that a number too big for the record, such as 4294967296, meets
            // the range test as itself instead of wrapping to 0.
            std::int64_t value = 0;
            const char* end = digits.data() + digits.size();
            const auto [stop, error] = std::from_chars(digits.data(), end, value);
            // The stop != end test refuses trailing text: "12a" parses as 12 but stops at the a.
            // from_chars takes a minus sign but no plus, so "+5" is refused too.
            if (digits.empty() || error != std::errc() || stop != end || value < field.lowest ||
                value > field.highest)
                return false;
            field.pendingNumber = static_cast<std::int32_t>(value);
            return true;
        }
        case Kind::kText: {
            const std::string text = GetWindowTextSjis(control);
            const std::size_t keep =
                field.byteLimit == 0 ? text.size() : DbcsSafeLength(text, field.byteLimit);
            field.pendingText = text.substr(0, keep);
            // Emptiness is judged after the cut, and only when a message was given; otherwise an
            // empty text is good.
            return !(field.pendingText.empty() && !field.message.empty());
        }
        case Kind::kCheck:
            // A three-state box left in its indeterminate state reads as 0.
            field.pendingNumber = IsDlgButtonChecked(dialog_, field.id) == BST_CHECKED ? 1 : 0;
            return true;
        case Kind::kRadio:
            field.pendingNumber = RadioGroup(dialog_, field.id, field.lastId).Checked();
            return true;
        case Kind::kChoice: {
            const LRESULT chosen =
                SendMessageW(control, IsListBox(control) ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
            field.pendingNumber = chosen < 0 ? -1 : static_cast<std::int32_t>(chosen);
            return true;
        }
    }
    return false;
}

void DialogData::Refuse(const Field& field) const {
    HWND control = GetDlgItem(dialog_, field.id);
    MessageBoxSjis(dialog_, field.message, caption_, MB_OK | MB_ICONEXCLAMATION);
    // The message box took the focus; the field gets it back, its text ready
    // to be typed over.
    if (control != nullptr) {
        SetFocus(control);
        SendMessageW(control, EM_SETSEL, 0, -1);
    }
}

bool DialogData::Save() {
    for (Field& field : fields_) {
        if (!Read(field)) {
            Refuse(field);
            return false;
        }
    }
    // Each field has passed Read by now, so nothing can be refused halfway through the writing. If
    // two fields are bound to one variable, the later one wins.
    for (const Field& field : fields_) {
        if (field.kind == Kind::kText) {
            *field.text = field.pendingText;
        } else {
            *field.number = field.pendingNumber;
        }
    }
    return true;
}

}  // namespace kvr::fw
