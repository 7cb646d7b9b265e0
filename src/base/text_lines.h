// A text cut into its lines, each with the line end it had, so that a
// rewrite can change one line and give every other byte back as it was.
#pragma once

#include <string_view>
#include <vector>

namespace kvr {

struct TextLine {
    std::string_view body;  // without its line end
    std::string_view end;   // "\r\n", "\n" or empty at the end of the text
};

std::vector<TextLine> SplitTextLines(std::string_view text);

}  // namespace kvr
