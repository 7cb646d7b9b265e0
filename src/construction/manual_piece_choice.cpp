/*
 * Keeps one piece number, where 0 means none and is never looked up in a row map.
 */
#include "construction/manual_piece_choice.h"

#include "data/row_delete_watch.h"

namespace kvr {

int ManualPieceChoice::Click(int piece) {
    chosen_ = piece > 0 && piece != chosen_ ? piece : 0;
    return chosen_;
}

void ManualPieceChoice::Follow(const RowMap& pieces) {
    chosen_ = chosen_ > 0 ? pieces(chosen_) : 0;
}

}  // namespace kvr
