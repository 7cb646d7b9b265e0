/*
 * Turns codes and values into cell text, and checks typed numbers and combo choices before they
 * reach a record. For a reference combo the caller first fills items and codes, as AddNamedChoices
 * does; FinishReferenceCombo then adds the none item and the selection, and PutChosenCode turns
 * the chosen index back into a code. The none item gets no code, so its index falls just past
 * codes.
 */
#include "master/master_list_parts.h"

#include <cstdio>

#include "base/fixed_field.h"
#include "base/host.h"
#include "data/span_list.h"
#include "master/span_edit_rules.h"
#include "master/typed_values.h"

namespace kvr {

std::string ListName10(const char* code) {
    char name[21] = {};
    GetNameByCode(code, name);
    // Takes ten bytes whatever the name's length; the zeroed buffer gives NULs wherever nothing
    // was written.
    return std::string(name, 10);
}

std::string ListName8(const char* code) {
    return ToField(ListName10(code), 8);
}

std::string ListAbbreviation3(const char* code) {
    char abbreviation[6] = {};
    GetAbbrevByCode(code, abbreviation);
    return ToField(std::string_view(abbreviation, 5), 3);
}

std::string ListNumber(const char* format, int value) {
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string AttributeMark(bool set) {
    return set ? "＊" : "・";
}

void ShowListStop(std::string_view text, std::string_view caption) {
    CurrentHost().ShowText(text, caption, MessageIcon::kError);
}

void ShowListInfo(std::string_view text, std::string_view caption) {
    CurrentHost().ShowText(text, caption, MessageIcon::kInformation);
}

CellAction WholeYearEditBox() {
    if (IsWholeYearSpan(g_currentSpan)) return CellAction::kEditBox;
    CurrentHost().ShowText("期間内では変更できません。通年で変更してください。", "",
                           MessageIcon::kInformation);
    return CellAction::kNone;
}

bool StoreListNumber(std::int32_t* field, std::string_view text, int low, int high,
                     std::string_view message, std::string_view caption) {
    const std::int32_t v = TypedNumber(text);
    // Both limits are allowed values, and a refused number leaves the field as it was.
    if (v < low || v > high) {
        ShowListStop(message, caption);
        return false;
    }
    *field = v;
    return true;
}

bool FinishReferenceCombo(const ReferenceCombo& combo, std::string_view caption,
                          ComboChoice* choice) {
    if (combo.tableCount == 0) {
        ShowListInfo(combo.emptyMessage, caption);
        *choice = {};
        return false;
    }
    choice->items.push_back(combo.none);
    char name[21] = {};
    GetNameByCode(combo.current, name);
    // Eight bytes, the length to which AddNamedChoices cuts its items.
    const std::string key(name, 8);
    // Starts on the none item: after three records it is index 3, and the loop below tries only 0
    // to 2.
    choice->selected = static_cast<int>(choice->items.size()) - 1;
    for (std::size_t i = 0; i + 1 < choice->items.size(); ++i) {
        if (choice->items[i].compare(0, key.size(), key) == 0 && HasNameEntry(combo.current)) {
            choice->selected = static_cast<int>(i);
            break;
        }
    }
    return true;
}

void PutChosenCode(char* field, char kind, const ComboChoice& choice, int index) {
    // With three codes, 0 to 2 copy a code; 3 (the none item) and -1 (nothing selected) store the
    // none code.
    if (index >= 0 && index < static_cast<int>(choice.codes.size())) {
        CopyCode(field, choice.codes[static_cast<std::size_t>(index)]);
    } else {
        SetNoneCode(field, kind);
    }
}

}  // namespace kvr
