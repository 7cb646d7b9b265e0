// The placements of the board held by piece code, as a timetable file holds
// them, so that the board can be built anew from the tables and keep every
// piece the teacher placed: across a delete of rows of any table, and in
// the full rebuild the timetable screens run on entry. The board as it
// stands is the teacher's work; no older copy of it is read.
#pragma once

#include <string>
#include <vector>

namespace kvr {

class KeptPlacements {
  public:
    // The board as it stands.
    static KeptPlacements Take();
    bool empty() const;
    // Empties the board, builds the piece tables anew and puts every kept
    // placement whose piece still exists back, rescored; the timetable's
    // modified flag stays as it was, since no placement changed. The result
    // of the build (references not resolved plus the remaining-count flag).
    int RebuildBoard() const;

  private:
    std::vector<std::vector<std::string>> passes_;
};

// From now on every delete of rows of any table rebuilds a built board in
// the same call, keeping its placements. Called where the board's grids are
// made, when a data set is taken up; once is enough.
void KeepBoardAcrossRowDeletes();

}  // namespace kvr
