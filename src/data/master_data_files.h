// Loading and saving one kind of master data by its number, from and into
// the folders of the current data set and span.
//
// Load numbers: 1 basic settings (from g_baseDir), 2 name codes, 3 subject
// names, 4 teachers, 5 classes, 6 rooms, 7 subjects, 8 special subjects,
// 9 pieces, 10 grades, 11 duties, 12 meetings, 13 attributes, 14 creation
// conditions, 15 events, 16 subject areas, 17 courses, 18 students, 19 and
// 20 the elective-group files (all from g_spanDir). Save numbers are the
// same for 2 to 15; subject areas save as 20, courses 16, students 17, the
// elective-group files 18 and 19.
#pragma once

#include <string_view>

namespace kvr {

using MasterDataReader = int (*)(std::string_view folder, std::string_view baseName);
using MasterDataWriter = int (*)(std::string_view folder, std::string_view baseName);

// The reader's result; 0 for a number outside 1 to 20. A kind whose reader
// the program does not have yet answers 1, as for a missing file; so do
// courses, students and elective groups (17 to 20) outside the high-school
// edition, whose files are then never opened (nor written by the save).
int LoadMasterData(int n);
// Reads the events again when a reorder or deletion of classes or grades has
// left their marks to be read anew (g_eventsReloadPending), and clears that
// mark; false when nothing was pending.
bool ReloadEventsIfPending();
// The writer's result; 0 for a number outside 2 to 20. A kind without a
// writer answers 1 (not written).
int SaveMasterData(int n);

// Kinds kept off the disk for this run, by save number: their table holds
// only part of their file, or records that name another such kind. Whoever
// asks, SaveMasterData writes nothing for them (kNotWritten).
void SetMasterDataSaveBlock(int saveNumber, bool blocked);
bool MasterDataSaveBlocked(int saveNumber);

// The save number of the kind a load number reads (1 and numbers outside
// 2 to 20 have none: 0), and the base name of its file ("" for none).
int SaveNumberOfLoad(int loadNumber);
const char* MasterDataBaseName(int loadNumber);

// The kind a save number writes as a failed save names it ("先生情報"); ""
// for none. The user reads it followed by kNotWrittenText.
const char* SavedKindText(int saveNumber);
inline constexpr char kNotWrittenText[] = "データはファイルに書き込めませんでした。";

// The modified flag of the kind a save number writes, nullptr for none.
int* MasterDataModifiedFlag(int saveNumber);
// Saves exactly the kinds whose modified flag is set; the number of kinds
// whose save failed (result 2).
int SaveModifiedMasterData();

}  // namespace kvr
