/*
 * Makes a new data set, from choosing its folder to writing its first files.
 * PrepareNewDataSetFolder checks or creates the folder, and AcceptNewDataSet puts it, the title
 * and the week system into globals that the later steps read. CreateStandardData then writes seed
 * copies, classes and codes into g_baseDir, and BeginNewDataSet adds the event file, the basic
 * settings and, if asked, the lesson pieces. The week choice travels between the two in
 * g_newDataWeekSystem and is used up by BeginNewDataSet.
 */
#include "datasets/new_data_set.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app_rules/calendar_data.h"
#include "app_rules/environment_file.h"
#include "app_rules/master_data_commands.h"
#include "base/dbcs.h"
#include "base/host.h"
#include "data/basic_settings.h"
#include "data/class_room_files.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/name_code_file.h"
#include "data/name_dict_entry.h"
#include "data/native_path.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/standard_data_files.h"
#include "data/text_file_reader.h"
#include "datasets/data_set_choice.h"
#include "datasets/timetable_names.h"

namespace kvr {

// Set by AcceptNewDataSet and put back to -1 by BeginNewDataSet, so one choice serves one data
// set.
int g_newDataWeekSystem = -1;

namespace {

// Class names hold at most two digits or a single letter A to Z, which sets these limits for one
// grade.
constexpr int kMostDigitClasses = 99;
constexpr int kMostLetterClasses = 26;

// One copy to make: the seed's name, the name it gets in the data set, and the message shown when
// the copy fails.
struct Seed {
    const char* seed;
    const char* target;
    const char* failure;
};

// The order is the order of the copies: the first that fails stops them.
constexpr Seed kStandardSeeds[] = {
    {"KVRLCOS0", "KVRLCOB0", "科目情報ファイルが作成できませんでした。"},
    {"KVRATRS0", "KVRATRB0", "属性情報ファイルが作成できませんでした。"},
    {"KVRROMS0", "KVRROMB0", "教室情報ファイルが作成できませんでした。"},
    {"KVRGRAS0", "KVRGRAB0", "学年情報ファイルが作成できませんでした。"},
    {"KVRSBJS0", "KVRSBJB0", "教科情報ファイルが作成できませんでした。"},
    {"KVRMEES0", "KVRMEEB0", "会議情報ファイルが作成できませんでした。"},
    {"Kvrylns0", "kvrylnb0", "年間単位数情報ファイルが作成できませんでした。"},
};

void Tell(std::string_view text) {
    CurrentHost().ShowText(text, kDataSetCaption, MessageIcon::kInformation);
}

// Only the line is folded to upper case, so the marker must be passed in upper case already. Text
// after the marker is ignored.
bool StartsWithIgnoringCase(std::string_view line, std::string_view marker) {
    if (line.size() < marker.size()) return false;
    for (std::size_t i = 0; i < marker.size(); ++i) {
        char c = line[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != marker[i]) return false;
    }
    return true;
}

// In double-byte Japanese text the second byte of a character can have the value of a backslash.
// The trail-byte test keeps such a character from being taken for a separator.
bool FolderEndsInSeparator(std::string_view text) {
    return !text.empty() && text.back() == '\\' && IsDbcsTrailByte(text, text.size() - 1) == 0;
}

// Cuts as well as pads: text longer than the width loses its end.
std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Ten characters in all: class 12 becomes "C000000012". The class file and the code file both take
// their codes from here, so that they agree.
std::string ClassCode(int number) {
    char code[16];
    std::snprintf(code, sizeof code, "C%09d", number);
    return code;
}

// Fills a fixed-width record field with blanks and lays the text over it. Longer text is cut at
// the width, and no terminating zero is added.
void CopyField(char* field, std::size_t width, std::string_view text) {
    std::memset(field, ' ', width);
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

std::string NameCodeLine(std::string_view code, std::string_view name, std::string_view shortName) {
    NameDictEntry entry{};
    CopyField(entry.code, sizeof entry.code, code);
    CopyField(entry.name, sizeof entry.name, name);
    CopyField(entry.abbreviation, sizeof entry.abbreviation, shortName);
    return FormatNameCodeLine(entry);
}

}  // namespace

std::string ReadHelpSection(std::string_view path, int section) {
    CTextFileReader reader;
    if (reader.Open(path) != 0) return std::string();
    const std::string start = "[MSG" + std::to_string(section) + "S]";
    const std::string end = "[MSG" + std::to_string(section) + "E]";
    std::string text, line;
    // Marker lines switch this flag and are not part of the text themselves. A section without an
    // end marker runs to the end of the file, and one that occurs twice gives both parts in turn.
    bool inside = false;
    while (reader.NextLine(&line) == 1) {
        if (StartsWithIgnoringCase(line, start)) {
            inside = true;
        } else if (StartsWithIgnoringCase(line, end)) {
            inside = false;
        } else if (inside) {
            text += line;
            text += "\r\n";
        }
    }
    return text;
}

// Checks run from the name over the length to the folder's contents, and the first refusal ends
// them. The length is tested before anything is created, so a path that is too long leaves no new
// folder behind.
NewDataSetFolder PrepareNewDataSetFolder(std::string_view shownFolder, std::string_view name) {
    NewDataSetFolder result;
    std::string folder(shownFolder);
    if (!name.empty()) {
        // A typed name is one folder inside the shown one, never a way out of
        // it nor onto another drive.
        if (!IsPlainFileName(name)) {
            CurrentHost().ShowText(kBadCharacterText, "新規", MessageIcon::kInformation);
            result.refusal = kFolderRefusedName;
            return result;
        }
        // Paths of three characters or fewer, such as "C:\", count as drive roots and get no
        // separator. "C:\DATA" with the name "NEW" becomes "C:\DATA\NEW" here and gets its final
        // backslash further down.
        if (folder.size() > 3 && !FolderEndsInSeparator(folder)) folder += '\\';
        folder += name;
    }
    // The extra byte leaves room for the separator that may still be appended below.
    if (folder.size() + 1 > kFolderPathLimit) {
        CurrentHost().ShowText(
            "フォルダの名前が長すぎます。256文字以内のフォルダを指定してください。", "新規",
            MessageIcon::kInformation);
        result.refusal = kFolderPathTooLong;
        return result;
    }
    if (!name.empty() && !DirectoryExists(folder)) {
        std::error_code ec;
        // create_directory makes the last level only, so the shown folder must already exist.
        std::filesystem::create_directory(FsPath(folder), ec);
        if (ec || !DirectoryExists(folder)) {
            CurrentHost().ShowText(kCannotCreateFolderText, "新規", MessageIcon::kInformation);
            result.refusal = kFolderNotCreated;
            return result;
        }
    }
    if (folder.size() > 3 && !FolderEndsInSeparator(folder)) folder += '\\';
    // The basic settings file is what marks a folder as holding a data set; other files in it do
    // not matter.
    if (FileExists(JoinFolder(folder, "KVRBAS00.DAT"))) {
        Tell(kDataExistsText);
        result.refusal = kFolderHoldsData;
        return result;
    }
    result.folder = folder;
    return result;
}

// Changes globals only and writes no file. The result code it returns is what BeginNewDataSet
// later uses to tell a new data set from others and standard data from an empty one.
int AcceptNewDataSet(const std::string& folder, std::string_view title, int weekSystem,
                     bool useStandardData) {
    // A new data set has no spans yet, so the base, span and data set folders are all the same.
    g_baseDir = g_spanDir = g_dataSetDir = folder;
    std::string cut(title);
    // The cut falls between characters, so a two-byte character at the limit is dropped whole
    // rather than halved.
    cut.resize(DbcsSafeLength(cut, kDataSetTitleBytes));
    g_dataSetTitle = cut + "\n";
    // For now this holds the raw choice, 0 to 2, not yet a yes or no. ApplyNewDataWeekSystem or
    // the settings dialog turns it into the real setting.
    g_sixDayWeeks = weekSystem;
    g_newDataWeekSystem = weekSystem;
    return g_schoolKind == kJuniorHighEdition && useStandardData ? kDataSetNewStandard
                                                                 : kDataSetNewEmpty;
}

// Replaces the raw choice in g_sixDayWeeks with its final value. Alternate Saturdays give a cycle
// of 11 days with 6 in the first week; five-day weeks give 10 days with 5 in the first.
void ApplyNewDataWeekSystem(int weekSystem) {
    if (weekSystem == kWeeklyTimetable) {
        g_weekMode = 0;
        g_sixDayWeeks = 1;
        // The weekly system keeps the current cycle length and only lowers it when it exceeds the
        // limit.
        if (g_daysPerCycle > g_daysLimit) g_daysPerCycle = g_daysLimit;
        return;
    }
    // Every value other than kWeeklyTimetable lands here, and those other than kAlternateSaturdays
    // become five-day weeks.
    g_weekMode = 1;
    g_sixDayWeeks = weekSystem == kAlternateSaturdays ? 1 : 0;
    g_daysPerCycle = g_sixDayWeeks != 0 ? 11 : 10;
    g_firstWeekDays = g_sixDayWeeks != 0 ? 6 : 5;
}

std::string CheckClassCounts(const std::array<int, 3>& counts, bool letters) {
    // Each count taken without sign, the sum wide enough not to wrap back
    // under the limit.
    std::uint64_t total = 0;
    // A count of -1 becomes 4294967295 and fails the total at once, so the loop over single grades
    // below meets no negative count.
    for (int count : counts) total += static_cast<std::uint32_t>(count);
    char text[128];
    if (total > static_cast<std::uint64_t>(kClassTotalLimit)) {
        std::snprintf(text, sizeof text, "全クラス数は、%dクラス以内を設定してください。",
                      kClassTotalLimit);
        return text;
    }
    // With letters, 27, 10 and 10 pass the total of 47 but fail here, since 27 is over 26. With
    // digits, a single grade of 100 passes the total and fails against 99.
    const int most = letters ? kMostLetterClasses : kMostDigitClasses;
    for (int count : counts) {
        if (count <= most) continue;
        std::snprintf(text, sizeof text, "各学年のクラス数は、%dクラス以内を設定してください。",
                      most);
        return text;
    }
    return std::string();
}

// Grade 2, class 3 gives "２－Ｃ" with letters and "２－３" with digits. Numbers from 10 up are written
// in half-width digits, so class 12 gives "２－12"; a letter request beyond Z falls back to the
// number too.
std::string NewClassName(int grade, int cls, bool letters) {
    static const char* const kDigits[] = {"０", "１", "２", "３", "４",
                                          "５", "６", "７", "８", "９"};
    static const char* const kLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ",
                                           "Ｊ", "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ",
                                           "Ｓ", "Ｔ", "Ｕ", "Ｖ", "Ｗ", "Ｘ", "Ｙ", "Ｚ"};
    std::string name = kDigits[grade % 10];
    name += "－";
    if (letters && cls >= 1 && cls <= kMostLetterClasses) {
        name += kLetters[cls - 1];
    } else if (cls >= 1 && cls <= 9) {
        name += kDigits[cls];
    } else {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", cls % 100);
        name += digits;
    }
    return Padded(name, 10);
}

std::string NewClassShortName(int grade, int cls, bool letters) {
    char text[16];
    if (letters && cls >= 1 && cls <= kMostLetterClasses) {
        std::snprintf(text, sizeof text, "%d-%c", grade % 10, 'A' + cls - 1);
    } else if (cls >= 1 && cls <= 9) {
        std::snprintf(text, sizeof text, "%d-%d", grade % 10, cls);
    } else {
        // Two-digit classes drop the hyphen: grade 2, class 12 is "212", while class 3 is "2-3".
        // Both are then padded to five characters.
        std::snprintf(text, sizeof text, "%d%02d", grade % 10, cls % 100);
    }
    return Padded(text, 5);
}

bool CopyStandardSeeds(std::string_view folder) {
    // A data set that may not be written to is left as it is; the copies
    // count as made.
    if (g_envUpdate == kReadOnlyUpdate) return true;
    for (const Seed& seed : kStandardSeeds) {
        // A seed that is missing, or a target that could not be written,
        // leaves the data set without that file: told either way.
        if (CopySeedFile(folder, seed.seed, seed.target) == 1) continue;
        Tell(seed.failure);
        return false;
    }
    return true;
}

// Writes one record for each class, grade by grade. The outcome is asked for once, at Finish, not
// after each line.
bool WriteNewClassFile(std::string_view folder, const std::array<int, 3>& counts) {
    DataFileWriter writer;
    if (writer.Begin(folder, "KVRCLAB0") != kWritten) return false;
    writer.WriteHeader();
    int number = 0;
    for (int grade = 1; grade <= 3; ++grade) {
        for (int cls = 1; cls <= counts[grade - 1]; ++cls) {
            SchoolClassRec rec{};
            // The number runs on across the grades: with counts 3, 2 and 2, the first class of
            // grade 2 is C000000004. WriteNewCodeFile must count in the same order, or names would
            // attach to the wrong classes.
            CopyField(rec.code, sizeof rec.code, ClassCode(++number));
            char gradeCode[16];
            std::snprintf(gradeCode, sizeof gradeCode, "G00000000%d", grade);
            CopyField(rec.gradeCode, sizeof rec.gradeCode, gradeCode);
            writer.WriteLine(FormatClassLine(rec));
        }
    }
    return writer.Finish() == kWritten;
}

// Copies the code seed line by line and puts the new classes where the seed has its own. The seed
// is opened before the writer begins, so a missing seed leaves the target file alone.
bool WriteNewCodeFile(std::string_view folder, const std::array<int, 3>& counts, bool letters) {
    CTextFileReader seed;
    if (seed.Open(SettingsPath("KVRCODS0.DAT")) != 0) return false;
    DataFileWriter writer;
    if (writer.Begin(folder, "KVRCODB0") != kWritten) return false;
    std::string line;
    bool classesWritten = false;
    while (seed.NextLine(&line) == 1) {
        if (line.empty() || line[0] != 'C') {
            writer.WriteLine(line);
            continue;
        }
        // The first line starting with C is replaced by the whole new class block; the seed's
        // further C lines are dropped. A seed without such a line would give a file without class
        // names.
        if (classesWritten) continue;
        classesWritten = true;
        int number = 0;
        for (int grade = 1; grade <= 3; ++grade) {
            for (int cls = 1; cls <= counts[grade - 1]; ++cls) {
                writer.WriteLine(NameCodeLine(ClassCode(++number),
                                              NewClassName(grade, cls, letters),
                                              NewClassShortName(grade, cls, letters)));
            }
        }
        // One fixed entry with the highest nine-digit number closes the class block, whatever the
        // counts are.
        writer.WriteLine(NameCodeLine("C999999999", "   ＊     ", "     "));
    }
    return writer.Finish() == kWritten;
}

// A failed step does not stop the next one, so the user hears of every failing step and gets the
// files that could be made. The counts are used as given; CheckClassCounts has to pass them first.
bool CreateStandardData(const std::array<int, 3>& counts, bool letters) {
    g_maxClasses = kClassTotalLimit;
    bool made = CopyStandardSeeds(g_baseDir);
    if (!WriteNewClassFile(g_baseDir, counts)) {
        Tell(kClassFileFailedText);
        made = false;
    }
    if (!WriteNewCodeFile(g_baseDir, counts, letters)) {
        Tell(kClassFileFailedText);
        made = false;
    }
    return made;
}

bool CopyEventSeed(std::string_view folder) {
    if (g_envUpdate == kReadOnlyUpdate) return true;
    if (CopySeedFile(folder, "KVREVTS0", "KVREVTB0") == 1) return true;
    Tell("行事情報ファイルが作成できませんでした。");
    return false;
}

std::vector<std::string> ListedSpanFolders(std::string_view folder) {
    std::vector<std::string> folders;
    CTextFileReader reader;
    if (reader.Open(JoinFolder(folder, "kvrkik00.dat")) != 0) return folders;
    std::string line;
    for (bool first = true; reader.NextLine(&line) == 1; first = false) {
        const std::optional<SpanNode> node = ParseSpanLine(line);
        // The first line is skipped even when it parses. A span's folder is named by its start and
        // end, four characters each: 0401 and 0731 give "04010731".
        if (first || !node) continue;
        folders.push_back(
            JoinFolder(folder, std::string(node->start, 4) + std::string(node->end, 4)));
    }
    return folders;
}

// False means that the settings were not stored. A failed event seed, second-week grid or piece
// creation is told to the user, but the data set still opens.
bool BeginNewDataSet(int result, int autoPieces, const std::function<bool()>& storeSettings,
                     const std::function<void()>& offerDivision) {
    if (result != kDataSetNewStandard && result != kDataSetNewEmpty) return true;
    CopyEventSeed(g_baseDir);
    const int weekSystem = g_newDataWeekSystem;
    g_newDataWeekSystem = -1;
    if (storeSettings) {
        // The school-information dialog turns the choice into the week as it
        // opens on a folder without basic settings; a choice it finds turned
        // already would read as a two-week cycle.
        if (weekSystem >= 0) g_sixDayWeeks = weekSystem;
        if (!storeSettings()) return false;
    } else {
        // Without a dialog the cycle settings must be worked out before the file is written, as
        // the file is made from the globals.
        ApplyNewDataWeekSystem(weekSystem);
        if (WriteBasicSettingsFile(g_baseDir, g_basicSettingsName) != 0) {
            Tell("基本情報ファイルが作成できませんでした。");
            return false;
        }
    }
    if (result != kDataSetNewStandard) return true;
    if (offerDivision) offerDivision();
    // The span list is read only after offerDivision has run, so spans made by the division are
    // included. The base folder comes first.
    std::vector<std::string> folders = {g_baseDir};
    for (const std::string& span : ListedSpanFolders(g_baseDir)) folders.push_back(span);
    // The standard school week holds in both weeks of a two-week cycle: its
    // second week's grids are the seed's week too.
    if (g_weekMode != 0 && g_envUpdate != kReadOnlyUpdate) {
        for (const std::string& folder : folders) {
            if (CopySeedFile(folder, "KVRATRS0", "KVRATRB2") != 1) {
                Tell("属性情報ファイルが作成できませんでした。");
                break;
            }
        }
    }
    if (autoPieces == 1) {
        // Each span makes its lessons from its own subject names, whose
        // units are the span's weekly hours; a board whose cycle runs over
        // two weeks (10 or 11 days) places a week's lessons twice.
        const int cycleWeeks = g_weekMode == 1 ? 2 : 1;
        for (const std::string& folder : folders) {
            // Without subjects there is nothing to make pieces of; the data
            // set opens all the same and the user adds them.
            if (ConvertOldSubjectFile(folder, cycleWeeks) != 0 ||
                ConvertSubjectsToPieces(folder) != 0) {
                Tell("授業とコマを自動作成できませんでした。");
                break;
            }
        }
    }
    return true;
}

}  // namespace kvr
