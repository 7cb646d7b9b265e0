// Every change of the order of a master table's rows that its screen's own
// commands make: a move down and a move up, a sort by each heading both
// ways, a member inserted before the others (into a special subject, a
// course, an elective group, a student's choices), a delete of a row in the
// middle, of the first and of the last (where the screens stand); and the
// print selection's sorts and moves. Made on the started program's tables,
// for the tests that check what every holder of rows names after each.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kvr {
struct MasterListKind;
}

namespace kvr::test {

struct OrderChange {
    std::string what;
    // Whether rows must move when the command did its work.
    bool moves;
    // The screen's command; false when it refused or there was nothing to
    // change.
    std::function<bool()> make;
    // Whether a span refuses it (the deletes of the tables the whole year
    // owns); every other change is made wherever the program stands.
    bool wholeYearOnly = false;
};

// The record of the list screen's row (from 0), -1 past its end.
int RecordAt(int screen, std::size_t row);

std::vector<OrderChange> ChangesOf(const MasterListKind& kind);

// The samples hold one or three special subjects, the high school's two
// courses and one elective group: two more special subjects, a third
// course and two more groups (copies of the first's frames) made through
// their lists' own new rows, so that each list has rows to sort, move and
// delete and an insert into the first moves the others. False when one was
// refused.
bool AddRowsToReorder();

// The print selection's list sorts classes, teachers and rooms by their
// codes and moves any of its rows, students too.
std::vector<OrderChange> SelectionListChanges();

}  // namespace kvr::test
