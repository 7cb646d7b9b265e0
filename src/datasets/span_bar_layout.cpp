#include "datasets/span_bar_layout.h"

#include "data/span_list.h"
#include "datasets/span_dates.h"

namespace kvr {

namespace {

constexpr std::uint32_t kColours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00};
constexpr int kUnits = 35;

}  // namespace

std::vector<SpanTab> LayoutSpanTabs(int clientRight, int schoolYear) {
    std::vector<SpanTab> tabs;
    if (g_spanList == nullptr) return tabs;
    const double unit = (clientRight - 5 - 5 - 30) / static_cast<double>(kUnits);
    int spans = 0, days = 0;
    for (const SpanNode* node = g_spanList->next; node != nullptr; node = node->next) {
        ++spans;
        days += SpanLengthInDays(*node, schoolYear);
    }
    const double perDay = spans < kUnits && days > 0 ? (kUnits - spans) * unit / days : 0.0;
    tabs.push_back({5, 35, g_currentSpan == g_spanList, kColours[0]});
    double x = 35.0;
    int n = 0;
    for (const SpanNode* node = g_spanList->next; node != nullptr; node = node->next, ++n) {
        SpanTab tab;
        tab.left = static_cast<int>(x);
        x += SpanLengthInDays(*node, schoolYear) * perDay + unit;
        tab.right = static_cast<int>(x);
        tab.current = node == g_currentSpan;
        tab.colour = kColours[1 + n % 5];
        tabs.push_back(tab);
    }
    return tabs;
}

int SpanTabAt(const std::vector<SpanTab>& tabs, int x) {
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].left <= x && x <= tabs[i].right) return static_cast<int>(i);
    return -1;
}

std::string SpanTipText(int tab) {
    const SpanNode* node = SpanAt(tab);
    if (node == nullptr) return {};
    if (node == g_spanList) return "通年";
    return SpanMonthDay(std::string_view(node->start, 4)) + "～" +
           SpanMonthDay(std::string_view(node->end, 4));
}

}  // namespace kvr
