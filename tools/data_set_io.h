// Loading a whole data set folder into the data model and saving it again,
// as the program does at start-up and on save; shared by the command-line
// tools and the benchmarks.
#pragma once

#include <string>
#include <vector>

namespace kvr::tools {

inline constexpr int kFirstMasterLoad = 2;
inline constexpr int kLastMasterLoad = 20;

struct LoadedDataSet {
    bool basicSettings = false;
    bool kinds[kLastMasterLoad + 1] = {};
    // Kinds whose file is not there (nor its backup).
    bool missing[kLastMasterLoad + 1] = {};
    // What was done to the folder on the way (a data file taken back from
    // its backup).
    std::vector<std::string> notes;
};

// Reads the basic settings, allocates the model and reads every kind of
// master data the folder holds, with the creation conditions bound to the
// engine's settings, through the program's checked load. An empty string,
// or what went wrong: a kind that did not load whole is an error, so that
// nothing is written from it.
std::string LoadDataSet(const std::string& folder, LoadedDataSet* loaded);
// Writes back what was loaded into folder (created when missing). An empty
// string, or what went wrong.
std::string SaveDataSet(const std::string& folder, const LoadedDataSet& loaded);

// Base names of the timetable files (".KVR", any case) in the folder, in
// byte order.
std::vector<std::string> TimetableFilesIn(const std::string& folder);
// The base names of the print templates "KVRPRN<n>-<ttt>.DAT" in folder, sorted.
std::vector<std::string> PrintTemplatesIn(const std::string& folder);

}  // namespace kvr::tools
