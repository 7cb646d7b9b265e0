// The inter-piece attributes screen's rules: forming a pair with its
// refusals (numbered messages 27, 36 and 43) and the texts of a pair's row.
#pragma once

#include <string>
#include <vector>

namespace kvr {

// first, second: 1-based piece head rows, 0 when not chosen. 0 when the pair
// was stored, else the number of the message shown.
int RegisterPiecePair(int first, int second);

// Row n - 1 of the pair list: class, subject and teacher of the first piece,
// the relation ("→" or "<>"), class, subject and teacher of the second.
std::vector<std::string> PiecePairRowTexts(int n);

// The pieces the pair dialog offers for a class (1-based): each piece
// head's row and the first 28 bytes of its piece-list row.
struct PairPieceChoice {
    int piece;
    std::string text;
};
std::vector<PairPieceChoice> PairPieceChoices(int cls);

inline constexpr const char* kPiecePairHeadings = "クラス@科  目@先  生@<>@クラス@科  目@先  生@";

}  // namespace kvr
