// The rules for the names typed into the timetable file manager: trimming,
// the extension each kind of file must have, the length limit, the reserved
// work copy, and the characters no file name may hold.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

inline constexpr int kBadCharacterMessage = -1;
inline constexpr char kBadCharacterText[] =
    "ファイル名に使えない文字（\\ / : * ? \" < > |）が含まれています。";

enum class NamedFileKind { kTimetable, kSheetChanges, kExamTimetable };

// Blanks after the last "." are removed; a name without "." ends at its
// first blank after the first character.
std::string TrimTypedName(std::string_view name);

struct ParsedFileName {
    std::string base;
    int message = 0;  // the numbered message that refused the name, 0 none
};

// Splits a typed name into its base name. Timetables and exam timetables
// take a "." among the last four characters as the extension ("kvr" or
// "skn" in any case; otherwise message 69 or 117); sheet-change sets take
// the first "." ("spu"; otherwise 116). A name without extension is all
// base. The base may have at most limit characters (message 70) and must be
// a plain file name: no folder separator, colon, wildcard or control
// character (kBadCharacterMessage, whose text is kBadCharacterText).
ParsedFileName ParseTypedFileName(std::string_view name, NamedFileKind kind, std::size_t limit);

// The limit of a base name: 252 less the length of the data set's root.
std::size_t BaseNameLimit();

// Whether the first eight characters are "TEMP9999" in any case.
bool IsWorkCopyName(std::string_view base);

// The names, besides the master-data kinds', the program gives files of a
// data set's folders whose backup is NAME.BAK, as a timetable's is: the span
// list, the annual credits, the term settings, the teaching units, the
// results, the two curriculum formats and the environment file (in the
// program's folder, where a data set may stand too).
inline constexpr const char* kOtherDataFileNames[] = {
    "kvrkik00", "kvrylnb0", "gakibo", "tangen", "jiseki", "print1", "prinr1", "kvrdefs8",
};
// Every print template ("KVRPRN<n>-<ttt>"), template selection
// ("KVRPRN-SEL-<n>"), old layout and event print format ("KVRPRNEY",
// "KVRPRNEM") has a name beginning with this.
inline constexpr char kPrintFileNamePrefix[] = "KVRPRN";

// Whether a timetable of the base name would share the backup (NAME.BAK) of
// a data file: the folder holds a data file of that name, or the name is
// one the program gives a data file (a kind's, its second week's, or one of
// the names above), whether or not that file is there yet: once the program
// makes it, the two would take each other's backup. Letters of any case are
// the same, as on Windows.
bool IsDataFileName(std::string_view folder, std::string_view base);
inline constexpr char kDataFileNameText[] =
    "はデータファイルの名前のため、時間割の名前には使えません。\r\n"
    "別の名前を入力してください。";

// Whether a name holds only characters a file name may hold; a second byte
// of a double-byte character is never taken for a separator.
bool IsPlainFileName(std::string_view name);

// A listed file's name without a "." among its last four characters and
// what follows it.
std::string ListedFileStem(std::string_view fileName);

// Whether a listed file is the span's timetable: its stem equals the name
// in length and in letters of any case.
bool IsSpanTimetableFile(std::string_view fileName, std::string_view spanTimetable);

}  // namespace kvr
