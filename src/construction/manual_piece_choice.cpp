#include "construction/manual_piece_choice.h"

namespace kvr {

int ManualPieceChoice::Click(int piece) {
    chosen_ = piece > 0 && piece != chosen_ ? piece : 0;
    return chosen_;
}

}  // namespace kvr
