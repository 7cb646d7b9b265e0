/*
 * Answers, from a screen's flags and the head of the span list, whether its records are synced
 * across spans and may be edited in one.
 */
#include "master/span_edit_rules.h"

#include "base/screen_types.h"
#include "data/span_list.h"

namespace kvr {

bool IsSpanSyncScreen(int screenType) {
    return ScreenHas(screenType, kSyncedAcrossSpans);
}

bool IsWholeYearSpan(const SpanNode* span) {
    return g_spanList == nullptr || span == g_spanList;
}

int MayEditInCurrentSpan(int screenType, const SpanNode* span) {
    if (ScreenHas(screenType, kEditedInAnySpan)) return 1;
    return IsWholeYearSpan(span) ? 1 : 0;
}

}  // namespace kvr
