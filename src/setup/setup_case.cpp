/*
 * Lowers A to Z and compares prefixes on the lowered copies, leaving all other bytes alone.
 */
#include "setup/setup_case.h"

#include "base/dbcs.h"

namespace kvr::setup {

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (IsDbcsLeadByte(lower[i])) {
            // The second byte may lie in the range of A to Z; changing it would make another
            // character.
            ++i;
        } else if (lower[i] >= 'A' && lower[i] <= 'Z') {
            lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
        }
    }
    return lower;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           LowerAscii(text.substr(0, prefix.size())) == LowerAscii(prefix);
}

}  // namespace kvr::setup
