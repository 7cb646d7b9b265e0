/*
 * Rebuilds the file line by line into a new string and changes or adds one key on the way. Once
 * the key is written, done switches the parsing off and the remaining lines are copied as they
 * are. If the loop ends without writing it, the key goes to the end of the section, or a new
 * section is appended.
 */
#include "base/profile_file.h"

#include <vector>

#include "base/profile_text.h"
#include "base/text_lines.h"

namespace kvr {

namespace {}  // namespace

std::string SetProfileValue(std::string_view fileBytes, std::string_view section,
                            std::string_view key, std::string_view value) {
    const std::vector<TextLine> lines = SplitTextLines(fileBytes);
    const std::string newLine = std::string(key) + "=" + std::string(value);
    std::string out;
    bool inSection = false;
    bool sectionSeen = false;
    bool done = false;
    std::size_t lastInSection = std::string::npos;  // output offset after the section's last line
    for (const TextLine& line : lines) {
        const std::string_view body = TrimProfileText(line.body);
        if (!done && !body.empty() && body.front() == '[') {
            const std::size_t close = body.find(']');
            const bool isOurs =
                close != std::string_view::npos &&
                SameProfileName(TrimProfileText(body.substr(1, close - 1)), section);
            // The heading line itself has already set lastInSection, so the offset is valid even
            // for an empty section.
            if (inSection && !isOurs) {
                // Leaving our section without the key: it goes at the section's end.
                out.insert(lastInSection, newLine + "\r\n");
                done = true;
            }
            inSection = isOurs;
            sectionSeen = sectionSeen || isOurs;
        } else if (!done && inSection && !body.empty() && body.front() != ';') {
            const std::size_t equals = body.find('=');
            if (equals != std::string_view::npos &&
                SameProfileName(TrimProfileText(body.substr(0, equals)), key)) {
                // A last line without a line end gets one here.
                out.append(newLine).append(line.end.empty() ? std::string_view("\r\n") : line.end);
                done = true;
                continue;
            }
        }
        out.append(line.body).append(line.end);
        // Blank lines do not move the offset, so a new key lands right after the last entry,
        // before the blank lines that separate it from the next section.
        if (inSection && !body.empty()) lastInSection = out.size();
    }
    if (done) return out;
    if (sectionSeen) {
        // Without this the new key would be joined to an unterminated last line.
        if (lastInSection == out.size() && !out.empty() && out.back() != '\n') {
            out.append("\r\n");
            lastInSection = out.size();
        }
        out.insert(lastInSection, newLine + "\r\n");
        return out;
    }
    if (!out.empty() && out.back() != '\n') out.append("\r\n");
    out.append("[").append(section).append("]\r\n").append(newLine).append("\r\n");
    return out;
}

}  // namespace kvr
