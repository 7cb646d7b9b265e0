// The folders of a data set and the paths of the file of the moment.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

extern std::string g_dataSetDir;  // root: timetables, work copy, sheet-change and exam files
extern std::string g_baseDir;     // basic settings; base of every span folder
extern std::string g_spanDir;     // master-data files of the current span

// Filled by the path builders: readers open g_dataPath, writers write
// g_tmpPath (".$$$") and commit it, the old file becoming g_bakPath (".BAK").
// Beside a data file (".DAT") or a timetable (".KVR") they take the place of
// its extension; any other file keeps its extension before them
// ("X.SPU.BAK"), so that no two files of one name share a backup.
extern std::string g_dataPath;
extern std::string g_bakPath;
extern std::string g_tmpPath;

// The timetable being edited put aside in a span's folder while another is
// compared, or counted for the hours: a work file of the program's own,
// which never outlives the step that wrote it.
inline constexpr char kPutAsideBoardName[] = "ST_TEMP.$$$";

// folder + "\" + name; no separator after an empty folder or one that ends
// in "\" or ":" (a double-byte character whose second byte is 0x5C does not
// count as "\").
std::string JoinFolder(std::string_view folder, std::string_view name);

void MakeDataFilePaths(std::string_view folder, std::string_view baseName);
// ".KVR" for week 0, ".KV2" for week 1.
void MakeTimetableFilePaths(std::string_view folder, std::string_view baseName, int week);
// ".SPU" for 0, ".SP1" to ".SP9" for 1 to 9, ".SPC" for 99.
void MakeSheetChangePaths(std::string_view folder, std::string_view baseName, int n);
// ".SKN" for 0, ".SKD" for 1.
void MakeExamTimetablePaths(std::string_view folder, std::string_view baseName, int part);

}  // namespace kvr
