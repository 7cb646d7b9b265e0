// Piece, class, teacher and room rows are named by their positions all over
// the program: in the grids, the compare grids and the boards' own state. A
// delete moves every row after the deleted one up. Everything that holds
// such positions is put right in the same call as the delete: the compare
// grids here, the board and the screens' state by the watchers, which hear
// of a delete as a whole, once before its first row moves and once after
// its last, with where every row of before went.
#pragma once

#include <functional>
#include <vector>

namespace kvr {

// Where the rows of one table went: old 1-based row to new row, 0 for a
// row deleted. Rows the map does not know (0, none values, rows added
// since) are given back as they are.
class RowMap {
  public:
    RowMap() = default;
    explicit RowMap(std::vector<int> to) : to_(std::move(to)) {}
    int operator()(int old) const {
        return old >= 1 && old <= static_cast<int>(to_.size()) ? to_[old - 1] : old;
    }
    bool Moved() const;
    int oldCount() const { return static_cast<int>(to_.size()); }

  private:
    std::vector<int> to_;
};

struct RowMoves {
    RowMap pieces;
    RowMap classes;
    RowMap teachers;
    RowMap rooms;
    bool Moved() const {
        return pieces.Moved() || classes.Moved() || teachers.Moved() || rooms.Moved();
    }
};

class RowDeleteWatcher {
  public:
    virtual ~RowDeleteWatcher() = default;
    // Before the first row moves: the tables and grids still agree.
    virtual void BeforeRowsMove() {}
    // After the last row of the delete moved.
    virtual void AfterRowsMoved(const RowMoves& moves) = 0;
};

// Watchers hear in the order they started watching, after the ones that
// watch first: those put right what the others read (the board).
void WatchRowDeletes(RowDeleteWatcher* watcher);
void WatchRowDeletesFirst(RowDeleteWatcher* watcher);
void StopWatchingRowDeletes(const RowDeleteWatcher* watcher);

// A watcher for as long as it lives that hands each delete's moves on, once
// everything in the core has followed them: what a screen shows of rows (its
// lists and choosers) is filled again from there.
class RowDeleteFollower final : public RowDeleteWatcher {
  public:
    explicit RowDeleteFollower(std::function<void(const RowMoves&)> follow);
    ~RowDeleteFollower() override;
    RowDeleteFollower(const RowDeleteFollower&) = delete;
    RowDeleteFollower& operator=(const RowDeleteFollower&) = delete;
    void AfterRowsMoved(const RowMoves& moves) override;

  private:
    std::function<void(const RowMoves&)> follow_;
};

// Brackets one delete, however many rows and tables it takes: scopes nest,
// and only the outermost one tells the watchers. Every function that
// deletes piece, class, teacher or room rows opens one, so that a cascade
// is told once, when its tables agree again.
class RowDeleteScope {
  public:
    RowDeleteScope();
    ~RowDeleteScope();
    RowDeleteScope(const RowDeleteScope&) = delete;
    RowDeleteScope& operator=(const RowDeleteScope&) = delete;
};

}  // namespace kvr
