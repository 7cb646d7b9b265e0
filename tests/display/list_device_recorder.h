// A list device that keeps every piece drawn, page by page, and shows the
// pages as text: a piece at x stands in column x / character width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/list_output.h"

namespace kvr::test {

class RecordingListDevice final : public ListDevice {
  public:
    struct Piece {
        int x;
        int y;
        std::string text;
    };

    explicit RecordingListDevice(bool breaksPages = false) : breaksPages_(breaksPages) {}

    bool Text(int x, int y, std::string_view sjis) override;
    bool Rule(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) override;
    bool NewPage() override;
    bool BreaksPages() const override { return breaksPages_; }

    // The pages as text, lines by y / line height.
    std::string PageText(std::size_t page, int charWidth = 1, int lineHeight = 1) const;

    struct Drawn {
        int x1, y1, x2, y2;
        Colour colour;
        LineStyle style;
    };

    std::vector<std::vector<Piece>> pages{1};
    // The rules of each page, in the order drawn.
    std::vector<std::vector<Drawn>> rules{1};
    // Refuses every piece from this one on (0-based over the whole job).
    int refuseFrom = -1;

  private:
    bool breaksPages_;
    int drawn_ = 0;
};

}  // namespace kvr::test
