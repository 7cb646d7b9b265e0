/*
 * Cuts views out of the text at each '\n' without copying, so the text must outlive the lines.
 */
#include "base/text_lines.h"

namespace kvr {

std::vector<TextLine> SplitTextLines(std::string_view text) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        std::size_t bodyEnd = lf;
        // "a\r\nb" gives "a" with "\r\n", then "b" with no end; a lone '\r' stays in its body.
        if (bodyEnd > start && text[bodyEnd - 1] == '\r') --bodyEnd;
        lines.push_back(
            {text.substr(start, bodyEnd - start), text.substr(bodyEnd, lf + 1 - bodyEnd)});
        start = lf + 1;
    }
    return lines;
}

}  // namespace kvr
