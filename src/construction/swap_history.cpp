/*
 * Keeps the steps of finished actions in one list, with a cursor between those done and those
 * undone. Commit cuts the list at the cursor, appends the run and leaves the cursor at the end.
 * The lookups read on either side of the cursor, and Follow renumbers the steps after a delete.
 */
#include "construction/swap_history.h"

#include <cstdio>
#include <utility>

#include "base/host.h"

namespace kvr {

namespace {

constexpr const char* kLimitPlain =
    "「元に戻す」「やり直し」の情報は、%d個しか保存できません。\nこの情報を保存すると、"
    "古い保存情報から削除されます。";
constexpr const char* kLimitForcedOut =
    "「元に戻す」「やり直し」の情報は、%d個しか保存できません。\nこの情報保存すると、"
    "古い情報から削除されます。";

}  // namespace

void SwapHistory::Commit(const std::vector<UndoEntryRec>& run, HistoryWarning wording) {
    if (run.empty()) return;
    entries_.resize(cursor_);
    const int incoming = static_cast<int>(run.size());
    const int excess = count() + incoming - kLimit;
    if (excess > 0) {
        if (!limitWarned_) {
            limitWarned_ = true;
            char text[256];
            std::snprintf(text, sizeof text,
                          wording == HistoryWarning::kForcedOut ? kLimitForcedOut : kLimitPlain,
                          kLimit);
            CurrentHost().ShowText(text, "手差替", MessageIcon::kInformation);
        }
        // With 498 entries and a run of 5 the excess is 3, so the oldest 3 go and 500 remain.
        const int dropped = excess < count() ? excess : count();
        entries_.erase(entries_.begin(), entries_.begin() + dropped);
    }
    entries_.insert(entries_.end(), run.begin(), run.end());
    // Only a run longer than the limit itself still exceeds it here; it loses its own first steps.
    if (count() > kLimit) entries_.erase(entries_.begin(), entries_.begin() + (count() - kLimit));
    cursor_ = count();
}

// limitWarned_ stays set, so a cleared history does not warn a second time.
void SwapHistory::Clear() {
    entries_.clear();
    cursor_ = 0;
}

bool SwapHistory::Follow(const RowMap& pieces, const RowMap& rows) {
    // Working on a copy lets a failure halfway leave entries_ untouched.
    std::vector<UndoEntryRec> moved = entries_;
    for (UndoEntryRec& entry : moved) {
        const int piece = pieces(entry.piece);
        const int row = rows(entry.row);
        if ((entry.piece > 0 && piece < 1) || (entry.row > 0 && row < 1)) return false;
        entry.piece = piece;
        entry.row = row;
    }
    entries_ = std::move(moved);
    return true;
}

// The pointer leads into entries_ and may dangle after a Commit, Clear or Follow.
const UndoEntryRec* SwapHistory::ToUndo() const {
    return cursor_ > 0 ? &entries_[cursor_ - 1] : nullptr;
}

const UndoEntryRec* SwapHistory::ToRedo() const {
    return cursor_ < count() ? &entries_[cursor_] : nullptr;
}

UndoEntryRec* SwapHistory::MutableToRedo() {
    return cursor_ < count() ? &entries_[cursor_] : nullptr;
}

}  // namespace kvr
