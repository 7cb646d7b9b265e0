// Kills the program at each file operation of its start (the data set, the
// timetable chosen at start-up and the work copy it writes), of a
// whole-data-set save (in the high school with the elective groups' special
// subjects and pieces), of a start that has data files to take back from
// their backups, of a shared-entry import, of an export, of a span division
// of a change of a span's dates and week, and of a teacher's deleting
// screen (a piece, a teacher and a class deleted, then the exit, with or
// without 時間割保存 before it), and of a teacher, a class and a room
// deleted in the whole year with two spans, their screens closed and the
// deletes carried into the spans, and of a meeting added, a grade deleted
// and a teacher deleted and another added there, each list closed and
// carried in turn, or makes that operation fail,
// and makes each read of a start fail once; then runs the program's next
// start and a save, and counts what was lost. The state of after a span
// step, which every try is compared with, is itself first checked record by
// record against the files the step made it from. Kills are real:
// the step runs in a child process that ends on the spot, with no
// destructor or clean-up running after it.
#pragma once

#include <string>
#include <vector>

#include "data_set_session.h"

namespace kvr::test {

struct KillHarnessFigures {
    int startOperations = 0;          // file operations of one start
    int saveOperations = 0;           // file operations of one whole save
    int operations = 0;               // operations of every step tried (reads of the reading one)
    int kills = 0;                    // steps killed
    int failures = 0;                 // steps with one operation failing
    int filesLost = 0;                // data files or work copies missing or not as they were
                                      // after the next start and save (or export files cut)
    int recordsLost = 0;              // record lines those files lack
    int placementsLost = 0;           // placements the next start did not put on the board
    int cutBackups = 0;               // backups after a kill that are no whole file of before
    int lostBackups = 0;              // backups there before the step and gone after it
    int untoldRecoveries = 0;         // files missing after a kill that the next start did not name
    int leftovers = 0;                // temporary files still there after the next save
    int untruthful = 0;               // next starts that told of a step undone that was done,
                                      // or finished that was undone
    int spansDisagreeing = 0;         // deleted codes a span names and the whole year not,
                                      // or the other way, after the next start
    int stepsToTell = 0;              // killed steps that left a start a step to finish or undo
    int secondKills = 0;              // starts killed after those, each followed by a third
    int untoldSteps = 0;              // such steps neither the killed start nor the third told
    int toldTwice = 0;                // told by both: the killed start had shown its message
    int endedReads = 0;               // steps with one of their reads ending early
    int untoldRefusals = 0;           // steps that failed, leaving the data set as before them,
                                      // and said nothing of it
    int foundBefore = 0;              // next starts after which the data set was as before the
    int foundAfter = 0;               // step, and as after it (where the two differ)
    std::vector<std::string> faults;  // what went wrong, one line each (the first few)
};

struct KillHarnessOptions {
    // Of the operations every stride-th is tried; of those that are writes,
    // every writeStride-th.
    int stride = 1;
    int writeStride = 1;
    bool kill = true;
    bool fail = true;
    // The file system is taken to have no hard links: backups are copies.
    bool noHardLinks = false;
    // A start after each killed step that left it a step to finish or
    // undo is killed in turn at each of its operations until it has told
    // of it, and a third start follows (the steps' failures are not tried).
    bool secondKill = false;
    // In place of the kills and failures, each read of the step (a block of
    // a file) ends early once: nothing comes back, and no error, as from a
    // file another program cuts while it is read.
    bool endReads = false;
    // Only the step of that name ("" every one): "start", "save", "start with
    // a read failing", "start after a cut commit", "import", "export", "span
    // division", "span add", "span change", "span change from two weeks", "cycle
    // change", "cycle change to one week", "deletes then exit", "deletes,
    // timetable save, exit", "spans after deletes", "spans after a sequence".
    std::string phase;
};

// Runs the harness on a copy of the sample set inside workFolder.
KillHarnessFigures RunKillHarness(const SampleSet& set, const std::string& workFolder,
                                  const KillHarnessOptions& options);

}  // namespace kvr::test
