/*
 * Steps, parses and checks the width separately: parsing accepts numbers outside 3 to 20, so a
 * typed width still has to pass CheckDisplayWidth.
 */
#include "display/display_change.h"

#include <cstddef>

namespace kvr {

int StepDisplayWidth(int width, int delta) {
    if (delta <= 0) return width < DisplayChange::kMaxWidth ? width + 1 : width;
    return width > DisplayChange::kMinWidth ? width - 1 : width;
}

int ParseDisplayWidth(std::string_view typed) {
    std::size_t start = typed.find_first_not_of(' ');
    std::size_t end = typed.find_last_not_of(' ');
    if (start == std::string_view::npos) return -1;
    typed = typed.substr(start, end - start + 1);
    // Four digits keep the value at 9999 or less, so it cannot overflow; " 0012 " gives 12, while
    // a sign or an inner space gives -1.
    if (typed.size() > 4) return -1;
    int value = 0;
    for (char c : typed) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string CheckDisplayWidth(int width) {
    if (width >= DisplayChange::kMinWidth && width <= DisplayChange::kMaxWidth) return {};
    return "表示桁数は3から20の間で入力してください。";
}

}  // namespace kvr
