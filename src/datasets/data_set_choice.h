// What the data-set choice at start-up decides apart from its window: the
// folder it opens on, the folder text it shows and takes back, whether a
// folder holds a data set, its title, and the timetable loaded at the end of
// start-up.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

enum DataSetResult {
    kDataSetNewEmpty = 4,
    kDataSetNewStandard = 5,
    kDataSetExisting = 6,
};

inline constexpr char kNoDataSetText[] = "Kaveloのデータが指定のﾃﾞｨﾚｸﾄﾘに存在しません。";
inline constexpr char kNoDataText[] = "Kaveloのデータがありません。";
inline constexpr char kDataSetCaption[] = "データ設定";
inline constexpr std::size_t kDataSetTitleBytes = 40;
inline constexpr std::size_t kFolderPathLimit = 256;

// The file name of the timetable chosen in the list ("" none), loaded once
// start-up is over.
extern std::string g_startupTimetableName;

// The folder the dialog opens on: the environment's folder, the program's
// own folder when there is none, a bare drive with its "\".
std::string DefaultDataSetFolder(std::string_view baseDir, std::string_view programFolder);
// The folder as shown: without its last "\", except a drive root ("C:\").
std::string FolderLabelText(std::string_view folder);
// The folder the shown text names: a "\" added when it is longer than three
// characters.
std::string FolderOfLabel(std::string_view label);

// Where the folder browser starts: the folder up to its last "\\" (the
// folder itself when it ends in one, else its parent), without that "\\"
// unless it is a drive root.
std::string FolderBrowserStart(std::string_view baseDir);

// Whether the folder holds a basic-settings file.
bool HoldsDataSet(std::string_view folder);
// Line 23 of the folder's basic settings without its line end, at most 40
// bytes cut between characters; "" without the file.
std::string DataSetTitleOf(std::string_view folder);
// Rewrites line 23 (cut the same way); 1 written, 0 not (told).
int ChangeDataSetTitle(std::string_view folder, std::string_view title);

// Takes the shown folder as the data set's: the three folders are set to it.
// 1 accepted; 0 refused with its message (a path too long, or no data set),
// the folders then unchanged.
int AcceptDataSetFolder(std::string_view label);
// Sets the three folders to the shown folder without a check (a new data
// set is made there). 0 when the path is too long (told).
int UseNewDataSetFolder(std::string_view label);

// Loads the chosen timetable after the data set: 1 go on (loaded, none
// chosen, or a file that could not be read, which is told and leaves the
// board empty and the work copy as it was); 0 when the work copy could not
// be written, which ends start-up. A work copy holding work that no named
// timetable holds is first kept under a new name (told); when it cannot be,
// nothing is loaded over it.
int LoadStartupTimetable();

}  // namespace kvr
