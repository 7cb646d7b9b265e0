// Which edits the spans allow: the whole year owns the names and the records
// of the kinds that are carried into the spans.
#pragma once

#include "data/span_sync.h"

namespace kvr {

struct SpanNode;

// Screens 101, 202 and 204-208.
bool IsSpanSyncScreen(int screenType);
// Whether span is the whole year (the head of the span list, or no list).
bool IsWholeYearSpan(const SpanNode* span);
// 1 for 209, 301, 604 and 606 and in the whole year, else 0.
int MayEditInCurrentSpan(int screenType, const SpanNode* span);

}  // namespace kvr
