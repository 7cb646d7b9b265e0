// Loading the data set at start-up: the basic settings, the data model's
// allocation, every master-data kind of the edition under a progress
// window, the tables derived from them and the clean-up of dictionary codes
// no record owns. The user is reached through the core's host.
#pragma once

#include <string>
#include <vector>

#include "data/checked_load.h"
#include "data/record_references.h"

namespace kvr {

inline constexpr char kStartupCaption[] = "時間割作成システム";
inline constexpr int kFirstStartupLoad = 2;
inline constexpr int kLastStartupLoad = 20;

// 1 once the data set has been loaded; the exit saves only then.
extern int g_startupDone;

// The last load number of the edition: 20 for the high school, 16 otherwise
// (courses, students and elective groups exist in the high school only).
int LastStartupLoadNumber(int schoolKind);
// The text shown when a kind's table could not hold its file, by load number.
const char* OverflowMessage(int loadNumber);

struct StartupLoadReport {
    // The reader's result by load number (0 read, 1 missing; others failed).
    int results[kLastStartupLoad + 1] = {};
    // Kinds whose file is kept as it is on disk for this run (overflowed,
    // unreadable or damaged, or naming the records of such a kind), by load
    // number.
    bool saveBlocked[kLastStartupLoad + 1] = {};
    // Why a kind did not load whole, by load number.
    LoadTrouble trouble[kLastStartupLoad + 1] = {};
    // Data files taken back from their backup, and temporary files of an
    // interrupted save that were found and not used.
    std::vector<std::string> recovered;
    std::vector<std::string> leftoverTemps;
    // Those kept for the user to check, as the recovery note names them.
    std::vector<std::string> keptNotes;
    // Data files an earlier start took back and ended before it was done.
    std::vector<std::string> earlierRecovered;
    // The basic-settings file could not be read, or held damaged lines.
    bool basicSettingsDamaged = false;
    // A shared-entry import that had been ended half way was finished, or
    // (before it had begun to change the data set) dropped.
    bool importFinished = false;
    bool importDropped = false;
    // So was a change of the whole year's week cycle.
    bool cycleChangeFinished = false;
    bool cycleChangeDropped = false;
    // So was a save of several files (in the data set's folder or a span's).
    bool saveFinished = false;
    bool saveDropped = false;
    // The carrying of the whole year's edits into the spans, finished.
    bool carryFinished = false;
    // Files that loaded without error and lack records other kinds name, or
    // hold a code twice: told, each with the question of keeping the kinds
    // that would be written from them off the disk.
    std::vector<MissingRecords> missingRecords;
    std::vector<RepeatedCodes> repeatedCodes;
    int deletedCodes = 0;
    std::string problem;  // why nothing was loaded
};

// Days of week 1 and of the cycle from the week mode and the Saturday flag.
void ApplyCycleDays();

// In the fixed two-week mode every listed week-2 cell is a cell without
// lessons; a listed value outside the grid is passed over. Returns the
// number of cells marked.
int MarkSecondWeekCells();

// Dictionary entries of grades, classes, duties, meetings, rooms, subject
// areas and teachers whose record does not exist: asks once and deletes them
// all on Yes. skipKind[letter] keeps a kind out (its table is incomplete).
// Returns the number deleted.
int DeleteUnregisteredCodes(const bool skipKind[128]);

// The whole load from the folders the environment set (g_baseDir and
// g_spanDir). 1 loaded (g_startupDone = 1); 0 when the data folder is missing
// or the model could not be allocated: nothing is loaded and nothing will be
// saved.
int LoadStartupDataSet(StartupLoadReport* report = nullptr);

}  // namespace kvr
