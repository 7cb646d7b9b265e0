#include "construction/piece_order.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "construction/piece_shape.h"
#include "data/hour_counters.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"

namespace kvr {

int g_pieceOrderCount = 0;

namespace {

int KeyOf(int row) {
    const PieceRec& piece = g_pieces[row - 1];
    if (piece.code[0] != 'P') return -1;
    if (piece.kind != kRegularKind) return piece.classRows * PieceLength(row) + 1000;
    int teacher = 0;
    if (GetPieceTeacher(1, row, &teacher) == -1 || teacher < 1 || teacher > g_teacherCount) {
        return 0;
    }
    const TeacherRec& rec = g_teachers[teacher - 1];
    if (rec.availableCells == 0) return piece.work1;
    return (rec.assignedHours % 256) * 100 / rec.availableCells;
}

// The greatest key of each range of positions, as a complete binary tree
// over a power of two of leaves (those past the keys hold the least int).
class RangeMaxima {
  public:
    RangeMaxima(const int* keys, int count) {
        while (leaves_ < count) leaves_ *= 2;
        tree_.assign(2 * static_cast<std::size_t>(leaves_), std::numeric_limits<int>::min());
        std::copy(keys, keys + count, tree_.begin() + leaves_);
        for (int node = leaves_ - 1; node >= 1; --node) Update(node);
    }

    void Set(int position, int key) {
        int node = leaves_ + position;
        tree_[node] = key;
        for (node /= 2; node >= 1; node /= 2) Update(node);
    }

    // The first position from `from` on whose key is above key; -1 for none.
    int FirstAbove(int from, int key) const {
        if (from >= leaves_) return -1;
        int node = leaves_ + from;
        if (tree_[node] <= key) {
            // The subtrees right of the leaf, nearest first.
            for (;;) {
                while (node % 2 == 1) {
                    node /= 2;
                    if (node == 0) return -1;
                }
                ++node;
                if (tree_[node] > key) break;
            }
            while (node < leaves_) {
                node *= 2;
                if (tree_[node] <= key) ++node;
            }
        }
        return node - leaves_;
    }

  private:
    void Update(int node) { tree_[node] = std::max(tree_[2 * node], tree_[2 * node + 1]); }

    int leaves_ = 1;
    std::vector<int> tree_;
};

}  // namespace

void SortKeysDescending(int* keys, int* order, int count) {
    if (count < 2) return;
    RangeMaxima maxima(keys, count);
    for (int i = 0; i < count - 1; ++i) {
        // Position i is never looked at again once its pass is over, so only
        // the later position of each exchange goes into the tree.
        for (int k = maxima.FirstAbove(i + 1, keys[i]); k >= 0;
             k = maxima.FirstAbove(k + 1, keys[i])) {
            std::swap(keys[i], keys[k]);
            std::swap(order[i], order[k]);
            maxima.Set(k, keys[k]);
        }
    }
}

int BuildPieceOrder() {
    if (g_pieces == nullptr || g_pieceOrder == nullptr || g_remainingCounts == nullptr) return 0;
    RecountTeacherHours();
    const int count = g_pieceCount;
    // The keys stand in the remaining counts while sorting; the counts wait
    // in the pieces' work words.
    for (int row = 1; row <= count; ++row) {
        g_pieces[row - 1].work1 = g_remainingCounts[row - 1];
    }
    for (int row = 1; row <= count; ++row) {
        g_pieceOrder[row - 1] = row;
    }
    for (int row = 1; row <= count; ++row) {
        const int key = KeyOf(row);
        g_remainingCounts[row - 1] = key;
    }
    int* keys = g_remainingCounts;
    SortKeysDescending(keys, g_pieceOrder, count);
    g_pieceOrderCount = 0;
    for (int position = 1; position <= count; ++position) {
        if (keys[position - 1] >= 0) ++g_pieceOrderCount;
    }
    for (int position = 1; position <= count; ++position) {
        g_pieces[g_pieceOrder[position - 1] - 1].orderNumber = position;
    }
    for (int row = 1; row <= count; ++row) {
        g_remainingCounts[row - 1] = g_pieces[row - 1].work1;
    }
    return g_pieceOrderCount;
}

}  // namespace kvr
