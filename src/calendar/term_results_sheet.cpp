/*
 * Computes and draws a table of held lessons and their difference from the plan, per class, for
 * three terms and the year. It reads classes and plans from the hand-over, while the held lessons
 * come from the current results through ResultsByTerm. DrawTermResultsSheet lays out fills,
 * headings and grid first, then calls TermResultValues for each visible class.
 */
#include "calendar/term_results_sheet.h"

#include <cstdio>
#include <string>

#include "calendar/result_weeks.h"

namespace kvr {

namespace {

constexpr const char* kTermLabels[4] = {"   １学期  ", "   ２学期  ", "   ３学期  ", "    年間   "};

}  // namespace

// Values come in pairs of held and difference. Held 10, 12, 8 against planned 11, 12, 9 gives 10,
// -1, 12, 0, 8, -1, and for the year 30, -2.
std::array<int, 8> TermResultValues(const TermResultsHandOver& handOver, int n,
                                    const char* termDates24) {
    std::array<int, 8> values{};
    if (n < 0 || n >= static_cast<int>(handOver.classes.size())) return values;
    const ResultKey key{handOver.teacher.data(), handOver.subject.data(),
                        handOver.classes[static_cast<std::size_t>(n)].data()};
    const std::array<int, 3> held = ResultsByTerm(key, termDates24);
    // A class without a plan entry passes nullptr, which counts as zero planned lessons, so its
    // differences equal the held lessons.
    const int* plan = static_cast<std::size_t>(n) < handOver.planned.size()
                          ? handOver.planned[static_cast<std::size_t>(n)].data()
                          : nullptr;
    const std::array<int, 3> planned = PlannedByTerm(plan, termDates24);
    int heldYear = 0, plannedYear = 0;
    for (std::size_t t = 0; t < 3; ++t) {
        values[2 * t] = held[t];
        values[2 * t + 1] = held[t] - planned[t];
        heldYear += held[t];
        plannedYear += planned[t];
    }
    // The year is the sum of the terms, so results in weeks outside all three terms are not in it.
    values[6] = heldYear;
    values[7] = heldYear - plannedYear;
    return values;
}

void DrawTermResultsSheet(Canvas& canvas, const TermResultsHandOver& handOver,
                          const char* termDates24, const TermSheetGeometry& g, int first,
                          int gridRows, bool background) {
    const double w = g.w, h = g.h;
    const int x0 = g.originX + static_cast<int>(10 * w);
    const int y0 = g.originY + static_cast<int>(2 * h);
    const int pitch = g.pitch;
    // The name column is 10 widths and the eight value columns 6 each, 58 in total; columnX and
    // the vertical lines use the same steps.
    const int right = x0 + static_cast<int>(58 * w);
    const auto columnX = [&](int k) { return static_cast<int>(10 * w + 6 * w * k + x0); };
    if (background) {
        // Filled in two parts so that the corner above the class names stays unpainted; the top
        // grid line starts past it too.
        canvas.FillRect({x0 + static_cast<int>(10 * w), y0, right, y0 + pitch}, kWhite);
        canvas.FillRect({x0, y0 + pitch, right, y0 + pitch * (gridRows + 2)}, kWhite);
    }
    for (int k = 0; k < 8; ++k) {
        // A term label covers two columns, so it is drawn at the even ones only.
        if (k % 2 == 0) canvas.Text(columnX(k), y0 + 4, kTermLabels[k / 2], kBlack);
        canvas.Text(columnX(k), y0 + pitch + 4, k % 2 == 0 ? " 実績" : " 差異", kBlack);
    }
    canvas.Text(x0, y0 + pitch + 4, " クラス", kBlack);
    const int bottom = y0 + pitch * (gridRows + 2);
    for (int i = 0; i <= gridRows + 2; ++i) {
        const int y = y0 + pitch * i;
        canvas.Line(i == 0 ? x0 + static_cast<int>(10 * w) : x0, y, right, y, kBlack,
                    LineStyle::kSolid);
    }
    for (int i = 0; i <= 9; ++i) {
        const int x = i <= 1 ? x0 + static_cast<int>(10 * w * i)
                             : x0 + static_cast<int>(10 * w + 6 * w * (i - 1));
        // Odd lines border the name column and the terms and start at the top. Even ones start a
        // row lower, so that they do not cut through a term label.
        canvas.Line(x, i % 2 == 1 ? y0 : y0 + pitch, x, bottom, kBlack, LineStyle::kSolid);
    }
    const int listed = static_cast<int>(handOver.classes.size());
    // first is the scroll position and must not be negative. Past the last class the remaining
    // grid rows stay empty.
    for (int r = 0; r < gridRows && first + r < listed; ++r) {
        const int n = first + r;
        // The two heading rows come first, hence r + 2.
        const int y = y0 + pitch * (r + 2) + 4;
        canvas.Text(x0 + 2, y, handOver.classes[static_cast<std::size_t>(n)].substr(0, 10), kBlack);
        const std::array<int, 8> values = TermResultValues(handOver, n, termDates24);
        for (int k = 0; k < 8; ++k) {
            char text[16];
            std::snprintf(text, sizeof text, "%5d", values[static_cast<std::size_t>(k)]);
            canvas.Text(columnX(k) + 2, y, text, kBlack);
        }
    }
}

}  // namespace kvr
