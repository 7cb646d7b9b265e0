// The evaluations of new placements a run has made, kept with a digest of
// everything each one read. A swap search evaluates the same piece at the
// same cell again and again while the cells around it stand as before
// (a trial undone puts each occupant back where it was evaluated last
// time), and an evaluation costs far more than reading what it depends on.
// The digest is taken from the board itself at each asking, but for the
// days on which the piece stands at the period, a word the class-day counts
// keep as every writer of the class grid tells them (class_day_subjects.h):
// a walk down the week's column cost more than keeping it. What stays fixed
// for the run's length is only what the piece facts table assumes (pieces,
// their links, the teachers' and rooms' attributes, the conditions and
// options).
#pragma once

#include <cstdint>
#include <vector>

namespace kvr {

class EvaluationMemo {
  public:
    // A table of 2^bits entries, each cell of it holding the latest
    // evaluation whose digest falls there.
    explicit EvaluationMemo(int bits);

    // Empty again with 2^bits entries. A run after another (creation, then
    // optimisation) takes the same table back, already in memory, instead of
    // faulting in fresh pages to clear.
    void Reset(int bits);

    // The result and violation bits kept for the digest, false when none.
    bool Find(std::uint64_t digest, int* result, int* flags) const {
        const Entry& entry = entries_[digest >> shift_];
        if (entry.digest != digest) return false;
        *result = entry.result;
        *flags = entry.flags;
        return true;
    }
    void Keep(std::uint64_t digest, int result, int flags) {
        entries_[digest >> shift_] = {digest, result, flags};
    }

  private:
    // Small, so that a search's entries stay in the processor's cache.
    struct Entry {
        std::uint64_t digest = 0;  // never one a digest takes
        int result = 0;
        int flags = 0;
    };

    std::vector<Entry> entries_;
    int shift_ = 0;
};

// The digest of what an evaluation of the piece as a new placement at
// (day, period) reads of the board: the rows of its classes that day, where
// it stands at that period in its week, its teachers' days and its rooms'
// cells. False where the evaluation reads beyond them (a room counted per
// grade, the mirrored week 2, a class outside the grid), for a run that
// leaves the grid, or for a piece the run holds no facts of: such an
// evaluation is always made anew.
bool DigestEvaluationReads(int piece, int day, int period, std::uint64_t* digest);

// The size of the memo a run holds, in bits of its entries' count: a
// quarter of an entry for each piece row and cell of the week (a run comes
// back to a fraction of them between the changes around them), from 2^8 up
// to the most the processor's cache keeps close. A small school's run then
// neither zeroes nor faults in the pages a large one needs.
int MemoBitsFor(int pieces, int cells);

// The memo held by the run in progress, nullptr outside one.
EvaluationMemo* HeldEvaluationMemo();

// Holds an empty memo, sized for the school loaded, for its lifetime; a
// scope inside another keeps the outer memo.
class HeldEvaluations {
  public:
    HeldEvaluations();
    ~HeldEvaluations();
    HeldEvaluations(const HeldEvaluations&) = delete;
    HeldEvaluations& operator=(const HeldEvaluations&) = delete;

  private:
    bool holds_ = false;
};

}  // namespace kvr
