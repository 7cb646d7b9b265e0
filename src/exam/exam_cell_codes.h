// The exam cells by the codes of their records: the master screens may
// delete or reorder classes, teachers and subject names while the exam
// timetable is open, and the cells, which hold table positions, must go on
// naming the records they named.
#pragma once

#include <string>
#include <vector>

namespace kvr::exam {

class ExamCellCodes {
  public:
    // Takes the codes of the tables and of every filled cell.
    void Capture();
    // Whether a table's codes stand elsewhere than at capture.
    bool TablesMoved() const;
    // Puts every cell back by codes: a record that is gone leaves its cell
    // empty. Recaptures.
    void Restore();
    // Restores when the tables moved, then captures: called before the
    // exam screen reads or changes its cells.
    void Follow();

  private:
    struct Cell {
        std::string classCode;
        int slot;
        std::string subjectCode;
        std::string teacherCode;
    };
    bool captured_ = false;
    std::vector<std::string> classes_;
    std::vector<std::string> teachers_;
    std::vector<std::string> subjects_;
    std::vector<Cell> cells_;
};

}  // namespace kvr::exam
