// The span bar's tabs: the whole year and one tab per span, each span as
// wide as one unit plus its share of the remaining units by its days.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

struct SpanTab {
    int left = 0;
    int right = 0;
    bool current = false;
    std::uint32_t colour = 0;  // 0xRRGGBB
};

// The tabs in list order for a bar whose client area runs from 0 to
// clientRight (already kept inside the main window); none without a list.
std::vector<SpanTab> LayoutSpanTabs(int clientRight, int schoolYear);
// The first tab whose edges hold x, or -1.
int SpanTabAt(const std::vector<SpanTab>& tabs, int x);
// "通年" for the whole year (tab 0), else "4/1～7/31".
std::string SpanTipText(int tab);

}  // namespace kvr
