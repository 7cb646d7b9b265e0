// Everything that holds rows of the tables, read by what each row is: the
// board's class cells and the compared timetable's cells, the print selections, the
// exam timetable's cells, the pieces' links, the links of the subjects and
// the special subjects' members that name another row than their code's
// (broken), and the entity shown on each open one-entity sheet. A change of order done right leaves
// all of it naming what it named before, but what went with a delete.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kvr {
class EntitySheet;
}

namespace kvr::test {

struct HeldRows {
    std::map<std::string, std::string> board, compared;
    std::set<std::string> chosen;
    std::map<std::string, std::string> examSubjects, supervisors;
    std::map<std::string, std::string> links;
    std::set<std::string> broken;
    std::map<int, std::string> shown;
    bool operator==(const HeldRows&) const = default;
};

HeldRows ReadHeldRows(const std::vector<const EntitySheet*>& sheets = {});

// The same with every entry that names a code no table holds any more left
// out: what a teacher should see of the state before the delete.
HeldRows WithoutGone(HeldRows held);

// The codes every table holds.
std::set<std::string> AllCodes();

// The codes of every table's rows in their order: what a change of order
// changes.
std::vector<std::string> TableOrder();

// The placing board's cells: the sample timetable put on the board.
void PutSampleOnTheBoard(const std::string& folder);

// The last class, teacher, room, grade and student chosen alone in the
// print selections, and two exam cells filled: the first class's first
// slot by the first subject name and teacher, the last class's second by
// the last ones.
void ChooseAndSupervise();

// A one-entity sheet of each kind with entities, open on its last one.
std::vector<std::unique_ptr<EntitySheet>> OpenLastEntitySheets();
std::vector<const EntitySheet*> Opened(const std::vector<std::unique_ptr<EntitySheet>>& sheets);

// What differs between two states, entry by entry (empty when nothing).
std::string HeldDifferences(const HeldRows& now, const HeldRows& expected);

// How the board judges each class cell that holds a lesson, by class code,
// day and period: the piece's code, its state (penalty, confirmed, blocked),
// which the sheets colour, and its violation bits.
using JudgedCells = std::map<std::string, std::string>;
JudgedCells ReadJudgedCells();
std::string JudgedDifferences(const JudgedCells& now, const JudgedCells& expected);

}  // namespace kvr::test
