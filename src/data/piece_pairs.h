// Pairs of pieces (コマ間属性): pair n (1..15) is stored in the kinds of its
// two heads as 49 + 2n and 50 + 2n, plus 100 when the relation is "<>"
// rather than "→". Kinds of 10 and less are the pieces' own kinds.
#pragma once

namespace kvr {

inline constexpr int kMaxPiecePairs = 15;

// The pair a kind belongs to, 0 for an unpaired kind.
int PairNumberOfKind(int kind);
bool IsPairedKind(int kind);
// The number of pairs: the largest pair value among the heads, read as a
// pair number.
int CountPiecePairs();
// The first value of the next pair: always odd, one pair past the largest
// value in use (a value left alone by a lost partner counts as a whole
// pair); above 79 when no pair is left.
int NextPairValue();
// Pairs the two heads (1-based rows) with value v and v + 1.
int StorePiecePair(int first, int second, int value);
// The pieces of pair n get their own kinds back and the later pairs move
// up one; their relations stay. The number of rows changed.
int DissolvePiecePair(int n);
// "→" becomes "<>" and back for both pieces of pair n.
int TogglePiecePairRelation(int n);
// The head row of piece side (0 first, 1 second) of pair n, 0 when missing.
int PiecePairHead(int n, int side);

}  // namespace kvr
