// Rows of every table are named by their positions all over the program.
// A delete, an insert before other rows, a sort and a move up or down all
// give rows other positions, so everything that holds such positions is put
// right in the same call as the change, once: the program-wide state here,
// the board and the screens' state by the watchers, which hear of a change
// as a whole, once before its first row moves and once after its last, with
// where every row of before went.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvr {

// Where the rows of one table went: old 1-based row to new row, 0 for a
// row deleted; any order of the rows kept. Rows the map does not know (0,
// none values, rows added since) are given back as they are.
class RowMap {
  public:
    RowMap() = default;
    // newCount: the rows of the table after the change; by default the rows
    // kept, as after a delete.
    explicit RowMap(std::vector<int> to, int newCount = -1);
    int operator()(int old) const {
        return old >= 1 && old <= static_cast<int>(to_.size()) ? to_[old - 1] : old;
    }
    bool Moved() const;
    int oldCount() const { return static_cast<int>(to_.size()); }
    int newCount() const { return newCount_; }

  private:
    std::vector<int> to_;
    int newCount_ = 0;
};

// Where the rows of every table a change of order can move went. Students are
// counted by their heads (the n-th student), as everything that holds a
// student does; the other tables by their rows, continuation rows included.
struct RowMoves {
    RowMap pieces;
    RowMap classes;
    RowMap teachers;
    RowMap rooms;
    RowMap subjects;
    RowMap specialSubjects;
    RowMap subjectNames;
    RowMap grades;
    RowMap duties;
    RowMap meetings;
    RowMap courses;
    RowMap students;
    RowMap electiveGroups;
    RowMap electiveGroupClasses;
    bool Moved() const;
};

// A row named by what it is, as a screen tells what it shows: its table
// and its code ("classes:C000000003"; a continuation row by its head's code
// and its place under it; a student by the n-th head), "" for a row the
// table does not hold. table: the member of RowMoves its moves go to.
std::string NamedRow(RowMap RowMoves::*table, int row);
// Every row of every table, named so.
std::set<std::string> EveryNamedRow();

// What a screen shows of rows, each named so: the row it stands on (its
// teacher, class, group; "" for none), the rows it lists for that row,
// which leave the screen with it, and the rows it shows whatever it stands
// on.
struct ScreenRows {
    // A screen standing on a row and showing nothing beside.
    static ScreenRows On(std::string row) {
        ScreenRows rows;
        rows.on = std::move(row);
        return rows;
    }
    std::string on;
    std::vector<std::string> listed;
    std::vector<std::string> beside;
    // The row under the cursor of its list, which its commands act on; a
    // row of the list, so it goes with the row the screen stands on.
    std::string cursor;
};

// The table of an entity kind of the sheets (0 classes, 1 teachers, 2
// rooms, 3 students), null for another kind.
RowMap RowMoves::*EntityTable(int entityKind);

class RowDeleteWatcher {
  public:
    virtual ~RowDeleteWatcher() = default;
    // Before the first row moves: the tables and grids still agree.
    virtual void BeforeRowsMove() {}
    // After the last row of the change moved.
    virtual void AfterRowsMoved(const RowMoves& moves) = 0;
};

// Watchers hear in the order they started watching, after the ones that
// watch first: those put right what the others read (the board).
void WatchRowDeletes(RowDeleteWatcher* watcher);
void WatchRowDeletesFirst(RowDeleteWatcher* watcher);
void StopWatchingRowDeletes(const RowDeleteWatcher* watcher);

// A watcher for as long as it lives that hands each change's moves on, once
// everything in the core has followed them: what a screen shows of rows (its
// lists and choosers) is filled again from there.
class RowDeleteFollower final : public RowDeleteWatcher {
  public:
    // before: heard before the first row moves, while the tables are as
    // they were (what a screen must note of its own to follow).
    explicit RowDeleteFollower(std::function<void(const RowMoves&)> follow,
                               std::function<void()> before = {});
    ~RowDeleteFollower() override;
    RowDeleteFollower(const RowDeleteFollower&) = delete;
    RowDeleteFollower& operator=(const RowDeleteFollower&) = delete;
    void BeforeRowsMove() override;
    void AfterRowsMoved(const RowMoves& moves) override;

  private:
    std::function<void(const RowMoves&)> follow_;
    std::function<void()> before_;
};

// Brackets one change of the order of rows (a delete, an insert before
// other rows, a sort, a move, a remake of a table), however many rows and
// tables it takes: scopes nest, and only the outermost one tells the
// watchers. Every function that deletes, inserts, sorts or moves rows of any
// table opens one, so that a cascade is told once, when its tables agree
// again. Rows are told from one another by their codes; a code repeated in
// a table (a head's continuation rows) pairs its k-th row of before with
// its k-th row of after.
//
// The holders of row positions, and how each follows a change (the
// register the code walks is the list of watchers; these are all of them):
// - in the bracket's own close, before any watcher hears:
//   the position links of the tables themselves (a piece's class and subject
//   or special subject, a subject row's teacher and room, a special
//   subject's member subject), found again from their codes;
//   the compare grids (class, teacher and room rows, pieces in the cells);
//   the program-wide arrays of chosen rows: the screens' and the print
//   selections' classes, teachers and rooms, the students', the grades';
//   the exam timetable: a row of slots per class, the subject names and the
//   supervising teachers in the cells;
// - the watchers that put right what others read (first): the board, its
//   grids, cell marks, piece order, remaining counts and availability, built
//   anew from its placements held by piece code (the board's keeper);
// - the watchers of the core: the swap board's hand, places and blockers;
//   the print-content store's keeper (after the board's, whose rebuild
//   empties the marks): its edits and the open sheet's marks stand on
//   entity rows, moved, and a deleted entity's edits let go; the detail
//   screens' rows (master/shown_detail_rows): the piece screens' teacher,
//   class or room with the pieces listed for it, the special subject's
//   detail, the elective group's detail and selection list, each emptied
//   when its row went;
// - the screens (last): every screen is a follower by being a screen (its
//   base), and one that shows or acts on rows fills itself again from the
//   tables and the state above: the placing and swapping boards and their
//   choosers of entity and piece, the creation console, the all-entity
//   sheets and comparisons, the one-entity sheets of classes, teachers,
//   rooms and students with the entity shown, the exam supervision screen,
//   the unit, results and curriculum screens' offered and chosen teachers,
//   the piece counts, piece detail and piece-pair screens, the special
//   subject and elective group details, the selection list, the course and
//   student details; each that holds a row of its own tells by code what it
//   shows (its ShownRows), which a test reads from every kind of screen
//   open at once before and after each change;
// - the calendar's events: their class and grade marks, moved by the class
//   and grade deletes, moves and sorts themselves.
// Held by code, so following nothing: the timetable, sheet-change and exam
// files, the courses' and students' chosen subjects and the course or
// student shown on their details, the elective groups' classes, the
// curriculum chart's classes, the span notes. The master lists read their
// rows from the tables on every paint.
class RowOrderScope {
  public:
    RowOrderScope();
    ~RowOrderScope();
    RowOrderScope(const RowOrderScope&) = delete;
    RowOrderScope& operator=(const RowOrderScope&) = delete;
};

// While one lives, the tables are a span's, taken up to carry the whole
// year's edits into it: a delete there moves that span's own board (the
// watchers that watch first) and nothing of the program-wide state, and no
// screen hears, since all of it stands for the whole year and followed the
// whole year's delete already.
class SpanRowDeletes {
  public:
    SpanRowDeletes();
    ~SpanRowDeletes();
    SpanRowDeletes(const SpanRowDeletes&) = delete;
    SpanRowDeletes& operator=(const SpanRowDeletes&) = delete;
};

}  // namespace kvr
