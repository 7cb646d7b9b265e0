// A new data set apart from its windows: the help texts of the message file,
// the folder it is made in, the class counts of the junior-high standard
// data, and the first data files made from the seeds that ship with the
// program (in the working folder).
#pragma once

#include <functional>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

inline constexpr char kMessageFileName[] = "Kvrndata.msg";
inline constexpr char kDataExistsText[] = "Kaveloのデータが存在します。";
inline constexpr char kCannotCreateFolderText[] = "ﾃﾞｨﾚｸﾄﾘの作成はできません。";
inline constexpr char kClassFileFailedText[] = "クラス情報ファイルが作成できませんでした。";
inline constexpr int kClassTotalLimit = 100;

// Week systems as the new-data dialog numbers them.
enum NewDataWeekSystem { kFiveDayWeeks = 0, kAlternateSaturdays = 1, kWeeklyTimetable = 2 };

// The lines of the message file between "[MSGnS]" and "[MSGnE]" (markers
// compared without regard to case), each followed by CR LF; "" when the
// file cannot be read.
std::string ReadHelpSection(std::string_view path, int section);

// What the new-data dialog's 実行 decides about the folder.
struct NewDataSetFolder {
    int refusal = 0;     // 0 accepted, else the message shown (below)
    std::string folder;  // ending in "\" unless a drive root
};
inline constexpr int kFolderRefusedName = 1;  // a name no folder can have
inline constexpr int kFolderNotCreated = 2;  // "ﾃﾞｨﾚｸﾄﾘの作成はできません。"
inline constexpr int kFolderHoldsData = 3;   // "Kaveloのデータが存在します。"
inline constexpr int kFolderPathTooLong = 4;  // over the 256 bytes a path holds

// The shown folder and the typed sub-folder name (may be empty): the
// sub-folder is made when missing (one level); a folder that holds a data
// set is refused. Each refusal has told the user; nothing else changes.
NewDataSetFolder PrepareNewDataSetFolder(std::string_view shownFolder, std::string_view name);

// Takes the accepted folder for the new data set: the three folders, the
// title (cut to 40 bytes between characters, with "\n") and the week
// system. Returns the result code: standard data only in the junior-high
// edition with 使用する chosen.
int AcceptNewDataSet(const std::string& folder, std::string_view title, int weekSystem,
                     bool useStandardData);

// The week system chosen for the data set being made (-1 none).
extern int g_newDataWeekSystem;
// Turns the chosen week system into the cycle settings a data set without
// basic settings starts from: weekly (Saturday allowed), or a two-week
// cycle of 5 + 5 or 6 + 5 days.
void ApplyNewDataWeekSystem(int weekSystem);

// The class counts of the three grades: "" accepted, else the message (all
// together over 100, or one grade over 99 with digit names or 26 with
// letter names). Negative counts count as very large, as the sum is taken
// without sign.
std::string CheckClassCounts(const std::array<int, 3>& counts, bool letters);

// The name-dictionary name (10 bytes) and short name (5 bytes) of class
// number cls (1-based) of a grade.
std::string NewClassName(int grade, int cls, bool letters);
std::string NewClassShortName(int grade, int cls, bool letters);

// Makes the first data files of the standard data in g_baseDir: the seven
// seed copies (the first that fails stops them with its message), the class
// file and the code file. Each failure is told; what was made stays.
// Returns true when everything was made.
bool CreateStandardData(const std::array<int, 3>& counts, bool letters);

// Single steps of CreateStandardData, each telling its own failure.
bool CopyStandardSeeds(std::string_view folder);
bool WriteNewClassFile(std::string_view folder, const std::array<int, 3>& counts);
bool WriteNewCodeFile(std::string_view folder, const std::array<int, 3>& counts, bool letters);

// The event seed, copied for every new data set; false when it could not
// be (told).
bool CopyEventSeed(std::string_view folder);

// What start-up does for a data set just made, once the class counts of the
// standard data are in: the event seed, the basic settings of the chosen
// week system with the typed title, and with automatic piece creation the
// subjects and pieces derived from the standard subject names. The settings
// are stored by storeSettings when given (the school-information dialog,
// false when the user quit it), else written as they stand. false when they
// were not stored: the data set cannot be opened.
// offerDivision, when given, runs for the standard data once the settings
// are stored (the span division, which asks first); the pieces are then
// derived in every span folder the span list names as well.
bool BeginNewDataSet(int result, int autoPieces, const std::function<bool()>& storeSettings = {},
                     const std::function<void()>& offerDivision = {});
// The folders of the spans kvrkik00.dat of the folder lists, the whole year
// left out.
std::vector<std::string> ListedSpanFolders(std::string_view folder);

}  // namespace kvr
