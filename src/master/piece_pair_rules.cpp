/*
 * Checks and stores pairs of pieces, and prepares the texts for choosing and listing them. A
 * refusal shows its numbered message and returns that same number, so 0 alone means the pair was
 * stored.
 */
#include "master/piece_pair_rules.h"

#include "base/dbcs.h"
#include "base/host.h"
#include "base/sheet_layout_defaults.h"
#include "base/sheet_layout_rec.h"
#include "construction/piece_list_rows.h"
#include "construction/piece_lists.h"
#include "data/piece_pairs.h"
#include "data/piece_rec.h"
#include "data/tables.h"
#include "labels/cell_labels.h"

namespace kvr {

namespace {

constexpr int kMsgMissingItem = 27;
constexpr int kMsgPieceInUse = 36;
constexpr int kMsgTooManyPairs = 43;

int Refuse(int number) {
    CurrentHost().ShowNumberedMessage(number);
    return number;
}

bool IsPairedHead(int row) {
    return IsPairedKind(g_pieces[row - 1].kind);
}

bool IsChosen(int row) {
    return row >= 1 && row <= g_pieceCount;
}

}  // namespace

int RegisterPiecePair(int first, int second) {
    const int value = NextPairValue();
    // The tests run in a fixed order and the first to fail picks the message: a full table is
    // reported before a missing choice, and the first piece before the second.
    if (value > 49 + 2 * kMaxPiecePairs) return Refuse(kMsgTooManyPairs);
    if (!IsChosen(first)) return Refuse(kMsgMissingItem);
    if (IsPairedHead(first)) return Refuse(kMsgPieceInUse);
    // IsChosen must pass before IsPairedHead, which indexes g_pieces with row - 1 and checks no
    // range itself.
    if (!IsChosen(second)) return Refuse(kMsgMissingItem);
    if (IsPairedHead(second) || second == first) return Refuse(kMsgPieceInUse);
    return StorePiecePair(first, second, value) == 0 ? 0 : Refuse(kMsgMissingItem);
}

std::vector<PairPieceChoice> PairPieceChoices(int cls) {
    std::vector<PairPieceChoice> choices;
    // Collects into list 1, so the pieces held in list 0 for the detail and counts screens are not
    // replaced.
    CollectClassPieces(cls, 1);
    PieceListRowFormat format;
    format.line = 1;
    format.type = kRowsOfClass;
    format.labelBytes = 8;
    for (int piece : g_pieceLists[1].pieces) {
        std::string row;
        FormatPieceListRow(&row, piece, format);
        // The text is cut at 28 bytes or just before, so that a two-byte character is not split.
        row.resize(DbcsSafeLength(row, 28));
        choices.push_back({piece, row});
    }
    return choices;
}

std::vector<std::string> PiecePairRowTexts(int n) {
    std::vector<std::string> texts(7);
    SheetLayoutRec layout;
    InitSheetLayout(0, layout);
    layout.mm = 8;
    for (int side = 0; side < 2; ++side) {
        const int head = PiecePairHead(n, side);
        PieceLabels labels;
        FormatPieceLabels(head, layout, &labels, nullptr);
        // Side 0 fills texts 0 to 2 and side 1 texts 4 to 6; text 3 between them is the relation,
        // taken from the first piece's kind.
        texts[side * 4 + 0] = labels.cls;
        texts[side * 4 + 1] = labels.subject;
        texts[side * 4 + 2] = labels.teacher;
        if (side == 0) {
            texts[3] = head > 0 && g_pieces[head - 1].kind >= 100 ? "<>" : "→";
        }
    }
    return texts;
}

}  // namespace kvr
