// A small school built in memory for the engine tests: a few classes,
// teachers, rooms, subjects and pieces, the board reset as a construction
// screen would, and a check that the board agrees with a recount made from
// the class grid alone.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/host.h"

namespace kvr {

struct TeacherRoom {
    std::string teacher;  // "" for no teacher ("T999999999")
    std::string room;     // "" for no room ("R999999999")
};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The cycle; call before Allocate (SetUp allocates a 5 x 6 week).
    void Reallocate(int weekMode, int days, int periods, int sixDayWeeks = 0);

    int AddGrade(const std::string& code);
    int AddClass(const std::string& code, const std::string& grade = "G999999999");
    int AddTeacher(const std::string& code, int dailyMax = 6, int consecutiveMax = 6,
                   int flags = 0);
    int AddRoom(const std::string& code, int capacity = 1, int gradeCapacity = 1);
    int AddMeeting(const std::string& code);
    // A subject block: one row per teacher and room. Returns the head row.
    int AddSubject(const std::string& code, const std::string& nameCode,
                   const std::string& areaCode, std::vector<TeacherRoom> rows, int length = 1,
                   int units = 3, int attribute = 0);
    int AddSpecialSubject(const std::string& code, std::vector<std::string> members, int length,
                          int hours, int attribute = 0);
    // A piece for these classes; kind 0 computes it from the subject.
    int AddPiece(const std::string& code, const std::string& subject,
                 std::vector<std::string> classes, int kind = 0);
    void AddPairCondition(int level, const std::string& a, const std::string& b);
    // The small school many tests start from: grades G...1 and G...2, classes
    // C...1 and C...2 in the first and C...3 in the second, teachers T...1 and
    // T...2 (codes numbered from 000000001).
    void AddSmallSchool();

    // Loads the data set of folder (ending in its separator) onto fresh
    // tables with the default names and conditions, as the program does.
    void LoadDataSet(const std::string& folder);
    // Resolves the links, empties the board and counts the copies; keeps
    // what the consistency check compares against.
    void Build();
    // Takes the board as it is now as the start the check compares with.
    void Remember();
    // After rows were added or deleted: the copies of the tables as they are
    // now become the start the check compares with, the board kept.
    void RememberCopiesOfTheTables();
    // LoadDataSet and Build for the sample data set of folder, then its work
    // timetable read onto the board and rescored.
    void LoadBoard(const std::string& folder);

    // Every grid, count and counter equals its recount from the class grid.
    void ExpectConsistent(bool withStats = true);
    // Snapshot of every board grid and counter, to compare "nothing changed".
    std::vector<int> BoardSnapshot() const;

    // Every test that built a board ends with the consistency check; a test
    // that breaks the data on purpose turns it off, one that leaves marks
    // the statistics do not follow keeps only the grid check.
    bool built_ = false;
    bool checkAtEnd_ = true;
    bool checkStatsAtEnd_ = true;

    RecordingHost host_;
    ScopedHost* scopedHost_ = nullptr;
    std::vector<int> initialCopies_;
    int initialUndecided_[2][2] = {};
};

// Takes off the piece placed, not confirmed, at the class cell; false when
// the cell holds none.
bool TakePlacedPieceAt(int cls, int day, int period);

// The classic C runtime generator the engine's determinism rests on.
class CRandom {
  public:
    explicit CRandom(unsigned seed) : state_(seed) {}
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

  private:
    unsigned state_;
};

}  // namespace kvr
