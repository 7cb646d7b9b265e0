/*
 * Looks up one value in a profile file's bytes, with the trimming and name comparison that go with
 * it. The search walks the lines once, remembers whether it is inside the wanted section, and
 * returns the first matching key.
 */
#include "base/profile_text.h"

namespace kvr {

std::string_view TrimProfileText(std::string_view text) {
    // '\r' counts as blank because lines are cut at '\n' only. The result is a view into the
    // caller's bytes and lives no longer than they do.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameProfileName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only a to z are folded; other bytes must match exactly.
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

std::optional<std::string> FindProfileValue(std::string_view fileBytes, std::string_view section,
                                            std::string_view key) {
    bool inSection = false;
    while (!fileBytes.empty()) {
        const std::size_t end = fileBytes.find('\n');
        std::string_view line = TrimProfileText(
            fileBytes.substr(0, end == std::string_view::npos ? fileBytes.size() : end));
        fileBytes.remove_prefix(end == std::string_view::npos ? fileBytes.size() : end + 1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // A heading without ']' matches nothing and ends the current section.
            inSection = close != std::string_view::npos &&
                        SameProfileName(TrimProfileText(line.substr(1, close - 1)), section);
            continue;
        }
        if (!inSection) continue;
        // Names are ASCII, so the first '=' cannot be a character's second byte.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos ||
            !SameProfileName(TrimProfileText(line.substr(0, equals)), key))
            continue;
        std::string_view value = TrimProfileText(line.substr(equals + 1));
        // The size check stops a lone quote from counting as both ends. Blanks inside the quotes
        // survive, as trimming came earlier.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return std::nullopt;
}

}  // namespace kvr
