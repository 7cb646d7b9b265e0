// What the engine asks again and again while a creation or improvement run
// goes on, read once when the run starts: each piece's length, subject row,
// hours and attribute, its subject's name and area, and its classes,
// teachers and rooms in the order the askers list them; the periods of each
// teacher's day that count as lessons by the teacher's attributes; and the
// inter-subject conditions on the subjects' names as numbers. The askers of
// piece_shape.h answer from the table the run holds instead of walking piece
// rows and subject blocks on each evaluation, put and take. Neither the
// pieces, their links, the teachers' attributes nor the conditions change
// while a run goes on; outside a run everything is read from the tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/hot_inline.h"

namespace kvr {

struct PieceFacts {
    int length = 0;
    int subjectRow = 0;
    int hours = 0;
    int attribute = 0;
    // The subject's name and area codes as numbers equal where the codes
    // are equal (0 without a subject row).
    int nameId = 0, areaId = 0;
    int firstClass = 0;
    bool head = false, special = false;
    // The numbers a same-day repeat compares with: the name's without a
    // subject row and the area's for an area that does not count are -1,
    // which no piece's number equals.
    int repeatName = -1, repeatArea = -1;
    // An active inter-subject condition names the piece's subject as the
    // one that comes after: only then can the piece before it break one.
    bool followsInPairRule = false;
    // The first of each list, kept here for the many pieces with one.
    int class1 = 0, teacher1 = 0, room1 = 0;
    int classesAt = 0, classCount = 0;  // into the table's member list
    int teachersAt = 0, teacherCount = 0;
    int roomsAt = 0, roomCount = 0;
};

class PieceFactsTable {
  public:
    // Reads every row of the piece table through the askers, and the
    // teachers' days.
    void Build();

    const PieceFacts* Of(int piece) const {
        // One unsigned comparison tests both bounds.
        return static_cast<unsigned>(piece) - 1u < static_cast<unsigned>(count_)
                   ? rows_.data() + (piece - 1)
                   : nullptr;
    }
    const PieceFacts* Rows() const { return rows_.data(); }
    int Count() const { return count_; }
    // The k-th (from 1) of a list, -1 past its end, as the askers answer.
    int Member(int at, int count, int k) const {
        return k >= 1 && k <= count ? members_[at + k - 1] : -1;
    }
    // A list itself, from its first member.
    const int* MembersFrom(int at) const { return members_.data() + at; }

    // The teacher's day marks of TeacherDayLessonMarks over the whole day;
    // false for a teacher or day the table does not hold.
    bool TeacherDayLessons(int teacher, int day, std::uint32_t* marks) const {
        if (teacher < 1 || teacher > teachers_ || day < 1 || day > days_) return false;
        *marks = teacherDays_[static_cast<std::size_t>(teacher - 1) * days_ + (day - 1)];
        return true;
    }

    // The inter-subject conditions with their subject names as the pieces'
    // numbers (-1 for a name no piece has), in the table's order.
    struct PairRule {
        int level = 0;
        int nameA = -1, nameB = -1;
    };
    const std::vector<PairRule>& PairRules() const { return pairRules_; }

  private:
    void BuildTeacherDays();

    int teachers_ = 0, days_ = 0;
    std::vector<std::uint32_t> teacherDays_;
    std::vector<PairRule> pairRules_;
    int count_ = 0;
    std::vector<PieceFacts> rows_;
    std::vector<int> members_;
};

namespace piece_detail {
// The table held by the run in progress, nullptr outside one.
extern const PieceFactsTable* g_heldPieceFacts;
// The held table's rows and their count (0 outside a run), so that the
// askers reach a row without going through the table.
extern const PieceFacts* g_heldRows;
extern unsigned g_heldRowCount;

KVR_HOT_INLINE const PieceFacts* HeldFacts(int piece) {
    return static_cast<unsigned>(piece) - 1u < g_heldRowCount ? g_heldRows + (piece - 1) : nullptr;
}
}  // namespace piece_detail

KVR_HOT_INLINE bool HeldTeacherDayLessons(int teacher, int day, std::uint32_t* marks) {
    return piece_detail::g_heldPieceFacts != nullptr &&
           piece_detail::g_heldPieceFacts->TeacherDayLessons(teacher, day, marks);
}

// Holds a freshly read table for its lifetime; a scope inside another keeps
// the outer table.
class HeldPieceFacts {
  public:
    HeldPieceFacts();
    ~HeldPieceFacts();
    HeldPieceFacts(const HeldPieceFacts&) = delete;
    HeldPieceFacts& operator=(const HeldPieceFacts&) = delete;

  private:
    PieceFactsTable table_;
    bool holding_ = false;
};

}  // namespace kvr
