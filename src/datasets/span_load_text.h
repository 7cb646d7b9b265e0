// What the user is told of a span's files that did not load whole: each
// file as the start tells it, named with its span, and what became of the
// step that needed it.
#pragma once

#include <string>
#include <string_view>

#include "data/kinds_load.h"
#include "data/span_list.h"

namespace kvr {

inline constexpr char kSpanLoadCaption[] = "実施期間";

// "実施期間 (MM/DD-MM/DD) の " for a span other than the whole year, which
// leads what is said of its files; "" for the whole year.
std::string SpanFilesLead(const SpanNode* node);

// One line per kind not loaded, as the start says it ("KVRTEAB0.DAT を読み
// 込めませんでした。" and why, or the kind's overflow message), led for a
// span other than the whole year by "実施期間 (MM/DD-MM/DD) の".
std::string KindsNotLoadedText(const SpanNode* node, const KindsLoad& load);

// The start's closing sentence: the kinds, and those naming them, are not
// saved.
std::string KeptOffText(const KindsLoad& load);

// Files taken back from their backup or left unused, as the start tells
// them; the folder's note of them is cleared once told. Nothing when there
// were none.
void TellRecoveries(const KindsLoad& load, std::string_view folder);

}  // namespace kvr
