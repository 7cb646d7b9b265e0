/*
 * Keeps what a list draws so that tests can read it back. Text and Rule add to the newest page,
 * NewPage opens one in both lists, and PageText lays a page's pieces on a character grid.
 */
#include "list_device_recorder.h"

#include <algorithm>

namespace kvr::test {

bool RecordingListDevice::Text(int x, int y, std::string_view sjis) {
    // Refused pieces aren't counted, so once refuseFrom is reached every later piece fails too.
    if (refuseFrom >= 0 && drawn_ >= refuseFrom) return false;
    ++drawn_;
    pages.back().push_back({x, y, std::string(sjis)});
    return true;
}

bool RecordingListDevice::Rule(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) {
    rules.back().push_back({x1, y1, x2, y2, colour, style});
    return true;
}

bool RecordingListDevice::NewPage() {
    pages.emplace_back();
    rules.emplace_back();
    return true;
}

std::string RecordingListDevice::PageText(std::size_t page, int charWidth, int lineHeight) const {
    std::vector<std::string> lines;
    for (const Piece& p : pages.at(page)) {
        const auto row = static_cast<std::size_t>(p.y / lineHeight);
        const auto col = static_cast<std::size_t>(p.x / charWidth);
        if (lines.size() <= row) lines.resize(row + 1);
        std::string& line = lines[row];
        if (line.size() < col + p.text.size()) line.resize(col + p.text.size(), ' ');
        // A later piece overwrites an earlier one where they overlap.
        std::copy(p.text.begin(), p.text.end(), line.begin() + static_cast<std::ptrdiff_t>(col));
    }
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

}  // namespace kvr::test
