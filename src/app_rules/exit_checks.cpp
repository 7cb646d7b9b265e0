/*
 * Takes the listed cell values apart into day and period, looks for each cell's counterpart six
 * days away and collects a message line for each one that is absent.
 */
#include "app_rules/exit_checks.h"

#include "data/default_names.h"
#include "data/grids.h"
#include "data/settings.h"

namespace kvr {

namespace {

bool IsListed(int value) {
    // Both limits apply, so neither a large period count nor a short list is overrun.
    for (int p = 0; p < g_periodsPerDay && p < g_periodsLimit; ++p)
        if (g_periodWeekValues[p] == value) return true;
    return false;
}

std::string Label(const std::string* labels, int count, int index) {
    return index >= 0 && index < count ? labels[index] : std::string();
}

}  // namespace

std::string UnpairedWeekCellsText() {
    if (g_weekMode != 2) return {};
    std::string text;
    for (int p = 0; p < g_periodsPerDay && p < g_periodsLimit; ++p) {
        const int v = g_periodWeekValues[p];
        if (v <= 0) continue;
        // A value is day * 10 + period: 23 is day 2, period 3, and its partner is day 8, value 83.
        const int day = v / 10;
        const int period = v % 10;
        const bool inSecondWeek = day > 6;
        const int partnerDay = inSecondWeek ? day - 6 : day + 6;
        // A value that names no cell has no partner to look for.
        if (partnerDay < 1 || partnerDay > 14 || period < 1 || period > g_periodsPerDay) continue;
        if (IsListed(partnerDay * 10 + period)) continue;
        if (GetSchoolCellAttr(partnerDay, period) != 0) continue;
        // The line names the partner's week, not that of the listed cell.
        text += inSecondWeek ? "１週目 " : "２週目 ";
        text += Label(g_dayLabels, 15, partnerDay) + "曜日 " +
                Label(g_periodLabels, 10, period) + "時間\n";
    }
    if (!text.empty()) text += "に何かを設定してください。";
    return text;
}

}  // namespace kvr
