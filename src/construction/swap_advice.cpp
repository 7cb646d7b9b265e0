/*
 * Finds out where a piece would fit by trying it on the live board and undoing the trial. Lifted
 * takes a piece off for the length of a scope, and TrialGuard keeps a copy of the cell data that
 * such trials disturb. The guard has to be declared before any Lifted, because locals end in
 * reverse order: the pieces go back first, then the copied values are restored over what that left
 * behind. The colour lists run day by day, with the periods inside each day.
 */
#include "construction/swap_advice.h"

#include <algorithm>
#include <vector>

#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/violation_reasons.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/settings.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace kvr {

namespace {

constexpr int kSwapBoardScreen = SCREEN_SWAP_BOARD;

// What a trial put and take leave behind besides the pieces: the states,
// violation bits and statistics of the class cells, the changed flag and
// the last evaluation's bits. Put back whole when the trial ends.
class TrialGuard {
  public:
    // Copies g_classCount times g_cellsPerCycle cells, so neither number may change while the
    // guard lives.
    TrialGuard()
        : states_(g_classCellState,
                  g_classCellState + static_cast<std::size_t>(g_classCount) * g_cellsPerCycle),
          flags_(g_classCellFlags,
                 g_classCellFlags + static_cast<std::size_t>(g_classCount) * g_cellsPerCycle),
          modified_(g_timetableModified),
          violations_(g_violationFlags) {
        // The statistics are treated as one flat run of 2 x 2 x kStatCounters numbers.
        const int* stats = &g_placementStats[0][0][0];
        stats_.assign(stats, stats + 2 * 2 * kStatCounters);
    }
    ~TrialGuard() {
        std::copy(states_.begin(), states_.end(), g_classCellState);
        std::copy(flags_.begin(), flags_.end(), g_classCellFlags);
        std::copy(stats_.begin(), stats_.end(), &g_placementStats[0][0][0]);
        g_timetableModified = modified_;
        g_violationFlags = violations_;
    }
    // A copy would restore the same values a second time, at another moment.
    TrialGuard(const TrialGuard&) = delete;
    TrialGuard& operator=(const TrialGuard&) = delete;

  private:
    std::vector<int> states_;
    std::vector<int> flags_;
    std::vector<int> stats_;
    int modified_;
    int violations_;
};

// Lifts the piece's run containing period for the life of the scope.
class Lifted {
  public:
    // The period may lie anywhere in the run, as the start is looked up first. A piece without a
    // class has no run to search and uses the period as given.
    Lifted(int piece, int day, int period) : piece_(piece), day_(day) {
        const int cls = FirstPieceClass(piece);
        start_ = cls > 0 ? FindRunStart(cls, day, period) : period;
        // Read while the piece still stands there, since the destructor needs it to put the piece
        // back in the same state.
        state_ = cls > 0 ? GetClassCellState(cls, day, start_) : 0;
        TakePieceWithPartner(piece, day, start_, 0);
    }
    // A state of -1 is passed on to the put; any other goes in as 0, and the exact cell values
    // return when the surrounding TrialGuard ends.
    ~Lifted() { PutPieceWithPartner(piece_, day_, start_, state_ == -1 ? -1 : 0, 0); }
    Lifted(const Lifted&) = delete;
    Lifted& operator=(const Lifted&) = delete;

  private:
    int piece_;
    int day_;
    int start_ = 0;
    int state_ = 0;
};

// The colour codes 2, 5 and 6 do not run from good to bad, so they are compared by rank: blue 0,
// yellow 1, anything else 2.
int Rank(int colour) {
    return colour == kAdviceBlue ? 0 : colour == kAdviceYellow ? 1 : 2;
}

int Worse(int a, int b) {
    return Rank(a) >= Rank(b) ? a : b;
}

// Gives 0 when the piece has no first teacher.
int FirstTeacher(int piece) {
    int teacher = 0;
    return GetPieceTeacher(1, piece, &teacher) == -1 ? 0 : teacher;
}

}  // namespace

int AdviceColourOf(int penalty) {
    // Tested first, as -1 would otherwise fall below the consider threshold and come out blue.
    // With thresholds 10 and 100, 9 is blue, 10 and 99 are yellow and 100 is red.
    if (penalty < 0) return kAdviceRed;
    if (penalty < g_considerThreshold) return kAdviceBlue;
    if (penalty < g_absoluteThreshold) return kAdviceYellow;
    return kAdviceRed;
}

int ListAdviceMessages(int piece, int entity, int day, int period, std::string* text) {
    (void)entity;
    // Cleared before any return, so a result of 0 leaves no old text behind.
    text->clear();
    TrialGuard guard;
    const int penalty = EvaluatePlacement(piece, day, period);
    if (penalty < 0) return 0;
    // The reasons are read off the cell, so the piece stands there for the
    // reading with the bits of this evaluation.
    if (PutPiece(piece, day, period, penalty, 0) != 0) return 0;
    const int count = ListViolationReasons(kSwapBoardScreen, piece, day, period, text);
    // The guard does not take pieces off the board, so the trial piece has to be removed here.
    TakePiece(piece, day, period, 0);
    return count > 0 ? count : 0;
}

// Two lines of a, b and c: the first break is found at 1, the search goes on at 3, the second is
// found at 4, and the text up to there is returned without its closing CR LF.
std::string FirstLines(const std::string& text, int lines) {
    std::size_t at = 0;
    for (int line = 0; line < lines; ++line) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) return text;
        if (line == lines - 1) return text.substr(0, end);
        at = end + 2;
    }
    return text;
}

std::vector<int> ClassAdviceColours(int piece, int firstDay, int days) {
    std::vector<int> colours;
    const int cls = FirstPieceClass(piece);
    // Without a class there is no row of cells to look along, so every column is red.
    if (cls <= 0) return std::vector<int>(static_cast<std::size_t>(days) * g_periodsPerDay, 2);
    TrialGuard guard;
    const int lastDay = firstDay + days - 1;
    for (int day = firstDay; day <= lastDay; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            const int occupant = GetClassCellPiece(cls, day, period);
            // Only the first period of an occupant's run is evaluated; its later periods are red.
            if (occupant > 0 && FindRunStart(cls, day, period) != period) {
                colours.push_back(kAdviceRed);
                continue;
            }
            if (occupant <= 0) {
                colours.push_back(AdviceColourOf(EvaluatePlacement(piece, day, period)));
                continue;
            }
            // The occupant is off the board for both evaluations and goes back at the end of this
            // pass, before the next cell is looked at.
            Lifted lifted(occupant, day, period);
            int colour = AdviceColourOf(EvaluatePlacement(piece, day, period));
            int best = kAdviceRed;
            // Looks for the occupant's best other cell in the shown days and stops at blue, as
            // nothing ranks better. A penalty from the absolute threshold on does not count, so
            // best may stay red.
            for (int d = firstDay; d <= lastDay && best != kAdviceBlue; ++d) {
                for (int p = 1; p <= g_periodsPerDay && best != kAdviceBlue; ++p) {
                    if (d == day && p == period) continue;
                    const int penalty = EvaluatePlacement(occupant, d, p);
                    if (penalty >= 0 && penalty < g_absoluteThreshold)
                        best = Rank(AdviceColourOf(penalty)) < Rank(best) ? AdviceColourOf(penalty)
                                                                          : best;
                }
            }
            // If the piece itself is blue here but the occupant can only go to a yellow cell, the
            // column is yellow.
            colours.push_back(Worse(colour, best));
        }
    }
    return colours;
}

std::vector<int> TeacherAdviceColours(int piece, int firstDay, int days) {
    std::vector<int> colours;
    const int teacher = FirstTeacher(piece);
    TrialGuard guard;
    // A length below 1 counts as 1, so that at least the cell itself is tested below.
    const int length = PieceLength(piece) > 1 ? PieceLength(piece) : 1;
    for (int day = firstDay; day < firstDay + days; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            int colour = kAdviceRed;
            if (GetTeacherCellCount(teacher, day, period) <= 0)
                colour = AdviceColourOf(ComputePenalty(piece, day, period, 1, 0));
            bool open = false;
            // One free class is enough. A class of -1 ends the piece's list, while 0 is a row
            // without a class and is passed over.
            for (int k = 1; !open; ++k) {
                const int cls = PieceClassAt(piece, k);
                if (cls == -1) break;
                if (cls == 0) continue;
                bool free = true;
                // A piece of length 2 at period 3 needs periods 3 and 4 empty, with no state below
                // -8. Periods past the end of the day are not looked at.
                for (int p = period; p < period + length && p <= g_periodsPerDay; ++p) {
                    free = free && GetClassCellPiece(cls, day, p) <= 0 &&
                           GetClassCellState(cls, day, p) >= -8;
                }
                open = free;
            }
            // The sign carries the free class cell and the size the colour: blue comes out as 5,
            // or as -5 when a class cell is free.
            colours.push_back(open ? -colour : colour);
        }
    }
    return colours;
}

std::vector<int> AdviceColoursForPick(int piece, int day, int period, bool teacherMode,
                                      int firstDay, int days) {
    TrialGuard guard;
    // Stays lifted until the whole list is made, so the piece does not stand in its own way.
    Lifted lifted(piece, day, period);
    return teacherMode ? TeacherAdviceColours(piece, firstDay, days)
                       : ClassAdviceColours(piece, firstDay, days);
}

int ListMoveAdvice(int piece, int fromDay, int fromPeriod, int occupantClass, int day, int period,
                   std::string* text) {
    text->clear();
    TrialGuard guard;
    Lifted lifted(piece, fromDay, fromPeriod);
    if (occupantClass <= 0) return ListAdviceMessages(piece, 0, day, period, text);
    // The dragged piece is already lifted, so its own old cells are not taken for an occupant.
    const int occupant = GetClassCellPiece(occupantClass, day, period);
    if (occupant <= 0) return ListAdviceMessages(piece, occupantClass, day, period, text);
    if (FindRunStart(occupantClass, day, period) != period) return 0;
    // Both pieces are off while the reasons are read; this one goes back first, then the dragged
    // one.
    Lifted out(occupant, day, period);
    return ListAdviceMessages(piece, occupantClass, day, period, text);
}

std::vector<int> PlacementMarks(int piece, int standDay, int standPeriod, int firstDay, int days) {
    std::vector<int> marks;
    TrialGuard guard;
    // Shared by both branches below, so that the lifted piece stays off during the scoring and is
    // put back straight after it.
    auto score = [&] {
        for (int day = firstDay; day < firstDay + days; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                const int penalty = ComputePenalty(piece, day, period, 1, 0);
                // A cell where the piece cannot stand gets 0 here instead of red, which leaves red
                // for a penalty at or above the absolute threshold.
                marks.push_back(penalty < 0 ? 0 : AdviceColourOf(penalty));
            }
        }
    };
    if (standDay > 0) {
        Lifted lifted(piece, standDay, standPeriod);
        score();
    } else {
        score();
    }
    return marks;
}

}  // namespace kvr
