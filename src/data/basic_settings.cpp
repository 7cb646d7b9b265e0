/*
 * Keeps the basic settings of a data set in global variables and moves them to and from a text
 * file of up to 27 lines, where the line number alone says what a value is. Reading first stores
 * defaults, then passes each usable number through SetBasicSetting, which enforces the limits and
 * raises the modified flag. Reading also leaves two pieces of state for later calls: the damage
 * found, which the message text is built from, and the path of a file that must be kept, which
 * both writing functions check. The path globals are set by MakeDataFilePaths, so it has to run
 * before they are used.
 */
#include "data/basic_settings.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "base/fixed_number.h"
#include "base/host.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/file_header.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/text_file_reader.h"

namespace kvr {

namespace {

constexpr int kLines = 27;
constexpr int kTitleLine = 23;
constexpr std::size_t kTitleBytes = 48;
constexpr std::size_t kSchoolNameBytes = 40;

int CurrentYear() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // localtime may return null, and the year 2000 then stands in.
    return local != nullptr ? local->tm_year + 1900 : 2000;
}

// Settings stored as they come, within an upper limit (0 none).
struct Capacity {
    int code;
    int* setting;
    int limit;
};

// A value above its limit is refused, not lowered to it. Codes 7 to 12, 23 and 24 are absent
// because SetBasicSetting handles them in its switch, where they depend on other settings, use a
// fallback or fill two variables.
const Capacity kCapacities[] = {
    {2, &g_maxTeachers, 999},
    {3, &g_maxGrades, 12},
    {4, &g_maxClasses, 100},
    {5, &g_maxSubjects, 999},
    {6, &g_maxRooms, 999},
    {13, &g_maxNameDictEntries, 9999},
    {14, &g_maxSubjectNames, 999},
    {15, &g_maxDuties, 999},
    {16, &g_maxMeetings, 999},
    {17, &g_maxSpecialSubjects, 9999},
    {18, &g_maxSubjectPairConditions, 9999},
    {19, &g_maxEvents, 0},
    {20, &g_schoolYear, 0},
    {21, &g_maxCourses, 0},
    {22, &g_maxStudents, 0},
};

// The teacher defaults store a fallback for a value out of range.
bool SetWithFallback(int value, int low, int high, int fallback, int* setting) {
    *setting = value >= low && value <= high ? value : fallback;
    // The result is true even when the fallback was stored, so the caller counts the setting as
    // accepted and marks the settings modified.
    return true;
}

int Default(int code) {
    switch (code) {
        case 2:
            return 999;
        case 3:
            // The only default besides the year that depends on something outside the code: three
            // grades for the junior high edition, twelve otherwise.
            return g_schoolKind == kJuniorHighEdition ? 3 : 12;
        case 4:
            return 100;
        case 7:
            return 5;
        case 8:
            return 6;
        case 9:
            return 4;
        case 10:
            return 5;
        case 11:
            return 4;
        case 12:
            return 20;
        case 13:
            return 2000;
        case 20:
            return CurrentYear();
        case 22:
            return 20000;
        default:
            return 999;
    }
}

std::string Fixed(int value, int width) {
    std::string field(static_cast<std::size_t>(width), ' ');
    IntToFixed(value, width, field.data());
    return field;
}

// Describes the last read only: ReadBasicSettingsFile resets it at its start, then fills it as it
// goes.
BasicSettingsDamage g_damage;
// The file that must not be written over (stored path), "" for none.
std::string g_keptPath;

// The accepted values of a numeric line, by line number; 0 for the lines
// that hold no number of their own.
struct LineRange {
    int low, high;
};
LineRange RangeOfLine(int line) {
    switch (line) {
        case 3:
        case 6:
        case 7:
        case 15:
        case 16:
        case 17:
            return {1, 999};
        case 4:
            return {1, 12};
        case 5:
            return {1, 100};
        case 8:
            return {1, 7};
        case 9:
        case 10:
        case 11:
        case 12:
            return {1, 9};
        case 13:
            return {1, 63};
        case 22:  // the school year: any number its field holds
            return {0, 9999};
        case 14:
        case 18:
        case 19:
        case 21:
        case 24:
        case 26:
            return {1, 9999};
        case 25:
            return {1, 99999};
        case 27:
            return {0, 1};
        default:
            return {0, 0};
    }
}

// Blanks, an optional '-', digits and trailing blanks only.
bool IsCleanNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // At least one digit is required, so an empty line, a blank one or a lone "-" fails.
    if (i == digits) return false;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\r')) ++i;
    // Anything left over makes the text unclean: "  12 " passes, while "12a" and "1 2" stop before
    // the end and fail.
    return i == text.size();
}

// The number of a line when it is clean and in range, else nullopt-like:
// ok false, and the line is noted as damaged.
bool TakeNumber(const std::string& line, int number, int* value) {
    const LineRange range = RangeOfLine(number);
    if (IsCleanNumber(line)) {
        *value = ParseFixedInt(line, static_cast<int>(line.size() < 19 ? line.size() : 19));
        if (*value >= range.low && *value <= range.high) return true;
    }
    g_damage.badLines.push_back(number);
    return false;
}

// Does no checking of its own; the caller has to test the text with IsCleanNumber as well.
int LineNumber(const std::string& line) {
    return ParseFixedInt(line, static_cast<int>(line.size() < 19 ? line.size() : 19));
}

// The title as it is kept in memory: one line, at most 48 bytes, with "\n".
std::string TitleLine(std::string_view text) {
    std::string title(text);
    while (!title.empty() && (title.back() == '\n' || title.back() == '\r')) title.pop_back();
    // A line end inside the title would push every later line of the file down by one, so it
    // becomes a blank.
    for (char& c : title) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    // The cut falls between characters, so a double-byte character at the limit is dropped whole
    // rather than halved.
    title.resize(DbcsSafeLength(title, kTitleBytes));
    return title + "\n";
}

// The code of the setting that a file line holds, 0 for the other lines.
int CodeOfLine(int line) {
    if (line >= 3 && line <= 7) return line - 1;
    if (line >= 8 && line <= 19) return line - 1;
    if (line == 21) return 19;
    if (line == 22) return 20;
    if (line >= 24 && line <= 27) return line - 3;
    return 0;
}

}  // namespace

int SetBasicSetting(int code, int value);

namespace {

// Stores the periods of a file checked against the lunch period of the same
// file, not the one in force before, then that lunch period.
void StorePeriodsAndLunch(int periods, bool haveLunch, int lunch) {
    // Example: lunch 4 is in force and the file gives 3 periods with lunch 2. Checked against 4,
    // the 3 periods would be refused; with 2 in place they pass. The old lunch is then put back,
    // so that a refused new one leaves it unchanged.
    const int lunchBefore = g_lunchAfterPeriod;
    if (haveLunch) g_lunchAfterPeriod = lunch <= 0 ? 1 : lunch;
    SetBasicSetting(8, periods);
    g_lunchAfterPeriod = lunchBefore;
    if (haveLunch) SetBasicSetting(9, lunch);
}

}  // namespace

int SetBasicSetting(int code, int value) {
    if (code < 2 || code > 24) return value;
    // Zero and negative values become 1, except for codes 10 to 12, which have their own fallback,
    // and code 24, where 0 is a valid choice.
    if (code != 10 && code != 11 && code != 12 && code != 24 && value <= 0) value = 1;
    bool accepted = false;
    for (const Capacity& c : kCapacities) {
        if (c.code != code) continue;
        if (c.limit != 0 && value > c.limit) return value;
        *c.setting = value;
        accepted = true;
    }
    switch (code) {
        case 7:
            if (value > g_daysLimit) return value;
            // The grid of days by periods must fit g_cellsLimit. The division rounds down, so the
            // product stays within it.
            if (value * g_periodsPerDay > g_cellsLimit) value = g_cellsLimit / g_periodsPerDay;
            g_daysPerCycle = value;
            accepted = true;
            break;
        case 8:
            if (value > g_periodsLimit) return value;
            // The same bound from the other side: with 63 cells and a cycle of 10 days, 7 periods
            // come down to 63 / 10 = 6.
            if (g_daysPerCycle * value > g_cellsLimit) value = g_cellsLimit / g_daysPerCycle;
            // The day may not end before the lunch period. This is tested after the lowering,
            // since that can bring the periods below lunch.
            if (value < g_lunchAfterPeriod) return value;
            g_periodsPerDay = value;
            accepted = true;
            break;
        case 9:
            // Keeps the same rule as code 8, lunch within the day's periods, so changing both may
            // depend on which is set first.
            if (value > g_periodsPerDay) return value;
            g_lunchAfterPeriod = value;
            accepted = true;
            break;
        case 10:
            // An out-of-range value is replaced, not refused: 12 is stored and returned as 5.
            accepted = SetWithFallback(value, 1, 9, 5, &g_defaultTeacherDailyMax);
            value = g_defaultTeacherDailyMax;
            break;
        case 11:
            accepted = SetWithFallback(value, 1, 9, 4, &g_defaultTeacherConsecutiveMax);
            value = g_defaultTeacherConsecutiveMax;
            break;
        case 12:
            accepted = SetWithFallback(value, 1, 63, 20, &g_defaultTeacherWeeklyLoad);
            value = g_defaultTeacherWeeklyLoad;
            break;
        case 23:
            g_maxElectiveGroups = g_maxElectiveGroupClasses = value;
            accepted = true;
            break;
        case 24:
            if (value != 0 && value != 1) return value;
            g_sixDayWeeks = value;
            accepted = true;
            break;
        default:
            break;
    }
    // Raised even when the stored value is the same as before; refused values have returned
    // earlier. The reader clears it after its own calls.
    if (accepted) g_basicSettingsModified = 1;
    return value;
}

int ReadBasicSettingsFile(std::string_view folder, std::string_view baseName) {
    for (int code = 2; code <= 23; ++code) SetBasicSetting(code, Default(code));
    // Periods may have been refused while the lunch period of an earlier
    // data set was still in force.
    SetBasicSetting(8, Default(8));
    // Cleared here as well as at the end, so that the early returns below do not leave the
    // defaults looking like a user's change.
    g_basicSettingsModified = 0;

    g_damage = BasicSettingsDamage{};
    MakeDataFilePaths(folder, baseName);
    // The protection lasts from one read to the next; each read decides it anew.
    g_keptPath.clear();
    // Looked up before opening, because a failed open alone cannot tell a missing file from a
    // locked one.
    const bool exists = PathExists(g_dataPath);
    CTextFileReader reader;
    if (!CanOpenForReading(g_dataPath) || reader.Open(g_dataPath) != 0) {
        // A file that is there but cannot be read is not a missing one: it
        // stays as it is until it can be read again.
        if (exists) {
            g_damage.unreadable = true;
            g_keptPath = g_dataPath;
        }
        return 1;
    }
    std::string line;
    if (!reader.NextLine(&line)) {
        // An empty file holds nothing to lose, so unlike the other two cases it is not protected
        // from being written over.
        g_damage.empty = exists;
        return 1;
    }
    const int version = CheckDataFileHeader(line);
    // Zero and negative versions both protect the file, but only a negative one stops the read.
    // With zero the lines below are still tried, and usable values replace the defaults.
    if (version <= 0) {
        g_damage.noHeader = true;
        g_keptPath = g_dataPath;
    }
    if (version < 0) return 2;

    // The periods are checked against the lunch period of the same file, so
    // both are stored once both lines have been read.
    int periods = 0, lunch = 0;
    bool havePeriods = false, haveLunch = false;
    // The header is already consumed, so counting starts at 2. A file that ends early just leaves
    // the remaining settings as they are.
    for (int number = 2; number <= kLines && reader.NextLine(&line); ++number) {
        if (number == 9) {
            havePeriods = TakeNumber(line, number, &periods);
        } else if (number == 10) {
            haveLunch = TakeNumber(line, number, &lunch);
        } else if (number == 2) {
            g_schoolName = line.substr(0, DbcsSafeLength(line, kSchoolNameBytes));
        } else if (number == 20) {
            // The mode fills the first four bytes alone, and in mode 2 more numbers follow on the
            // same line, so only this part is tested for being clean.
            const std::string modeField = line.substr(0, 4);
            const int mode = LineNumber(modeField);
            const bool clean = IsCleanNumber(modeField) && mode >= 0 && mode <= 3;
            if (!clean) g_damage.badLines.push_back(number);
            g_weekMode = clean ? mode : 0;
            if (g_weekMode == 2) {
                for (int i = 0; i < g_periodsPerDay && i < g_periodsLimit; ++i) {
                    // Each value is four bytes wide after the mode: index 2 starts at byte 4 + 4 *
                    // 2 = 12. A line that ends before that gives 0.
                    const std::size_t column = 4 + 4 * static_cast<std::size_t>(i);
                    g_periodWeekValues[i] =
                        column < line.size() ? ParseFixedInt(line.substr(column), 4) : 0;
                }
            }
        } else if (number == kTitleLine) {
            g_dataSetTitle = TitleLine(line);
        } else if (const int code = CodeOfLine(number); code != 0) {
            // A line that is no clean number, or one outside its range (a
            // number wider than its field would come back as '*'s), keeps
            // the default instead of shrinking a table to 1 row.
            int value = 0;
            if (TakeNumber(line, number, &value)) SetBasicSetting(code, value);
        }
    }
    if (havePeriods) {
        StorePeriodsAndLunch(periods, haveLunch, lunch);
    } else if (haveLunch) {
        // With no usable periods line, lunch is checked against the periods already in force.
        SetBasicSetting(9, lunch);
    }
    g_basicSettingsModified = 0;
    // Damaged lines still give 0; the caller learns of them from LastBasicSettingsDamage.
    return 0;
}

// The reference is to shared state that the next read overwrites, so copy it if it must outlast
// that.
const BasicSettingsDamage& LastBasicSettingsDamage() {
    return g_damage;
}

std::string BasicSettingsDamageText(std::string_view baseName) {
    const std::string file = "基本設定ファイル " + std::string(baseName) + ".DAT ";
    // An unreadable or empty file has no lines to report, so these two cases return alone. A bad
    // header and bad lines can occur together and are joined below.
    if (g_damage.unreadable)
        return file +
               "を開けません。ほかのプログラムが使用中か、読み取りの権限がありません。\r\n"
               "既定の設定で起動し、このファイルには書き込みません。";
    if (g_damage.empty) return file + "は空です。既定の設定で起動します。";
    std::string text;
    if (g_damage.noHeader)
        text = file +
               "の先頭行が正しくありません。\r\n読み取れた値のほかは既定の設定で起動し、"
               "このファイルには書き込みません。";
    if (!g_damage.badLines.empty()) {
        if (!text.empty()) text += "\r\n";
        text += file + "の ";
        for (std::size_t i = 0; i < g_damage.badLines.size(); ++i) {
            if (i > 0) text += "、";
            text += std::to_string(g_damage.badLines[i]);
        }
        text += " 行目の値が正しくないため、その設定は既定の値を使います。";
    }
    return text;
}

int WriteBasicSettingsFile(std::string_view folder, std::string_view baseName) {
    if (!g_keptPath.empty()) {
        MakeDataFilePaths(folder, baseName);
        // The paths are built first because the comparison is between stored paths. If the kept
        // file has since disappeared there is nothing to protect, and the write goes ahead.
        if (g_dataPath == g_keptPath && PathExists(g_keptPath)) {
            CurrentHost().ShowText("基本設定ファイル " + std::string(baseName) +
                                       ".DAT は読み込めなかったため、上書きしません。"
                                       "\r\n設定の変更はファイルに保存されません。",
                                   "時間割作成システム", MessageIcon::kWarning);
            // The modified flag stays up, since the changes are still unsaved.
            return kNotWritten;
        }
    }
    DataFileWriter writer;
    if (writer.Begin(folder, baseName) != kWritten) return kNotWritten;
    writer.WriteHeader();
    writer.WriteLine(
        std::string_view(g_schoolName).substr(0, DbcsSafeLength(g_schoolName, kSchoolNameBytes)));
    const int settings[] = {g_maxTeachers, g_maxGrades, g_maxClasses, g_maxSubjects, g_maxRooms};
    for (int value : settings) writer.WriteLine(Fixed(value, 4));
    // A two-week cycle of 10 or 11 days is kept as its week of 5 or 6.
    writer.WriteLine(Fixed(g_daysPerCycle > g_daysLimit ? g_daysPerCycle - 5 : g_daysPerCycle, 4));
    const int more[] = {g_periodsPerDay,
                        g_lunchAfterPeriod,
                        g_defaultTeacherDailyMax,
                        g_defaultTeacherConsecutiveMax,
                        g_defaultTeacherWeeklyLoad,
                        g_maxNameDictEntries,
                        g_maxSubjectNames,
                        g_maxDuties,
                        g_maxMeetings,
                        g_maxSpecialSubjects,
                        g_maxSubjectPairConditions};
    for (int value : more) writer.WriteLine(Fixed(value, 4));
    std::string weekLine = Fixed(g_weekMode, 4);
    // The per-period values are appended only in mode 2, the one mode in which the reader looks
    // for them.
    if (g_weekMode == 2) {
        for (int i = 0; i < g_periodsPerDay && i < g_periodsLimit; ++i) {
            weekLine += Fixed(g_periodWeekValues[i], 4);
        }
    }
    writer.WriteLine(weekLine);
    writer.WriteLine(Fixed(g_maxEvents, 4));
    writer.WriteLine(Fixed(g_schoolYear, 4));
    const std::string title = TitleLine(g_dataSetTitle);
    // TitleLine's result always ends in "\n", so the subtraction cannot underflow, even for an
    // empty title.
    writer.WriteLine(std::string_view(title).substr(0, title.size() - 1));
    writer.WriteLine(Fixed(g_maxCourses, 4));
    // Five wide, unlike the other numbers, because the accepted range runs to 99999 and the
    // default of 20000 already needs five digits.
    writer.WriteLine(Fixed(g_maxStudents, 5));
    writer.WriteLine(Fixed(g_maxElectiveGroups, 4));
    writer.WriteLine(Fixed(g_sixDayWeeks, 4));
    const int result = writer.Finish();
    // A failed write leaves the flag up, so the settings still count as unsaved.
    if (result == kWritten) g_basicSettingsModified = 0;
    return result;
}

int ReadDataSetTitle(std::string_view folder, std::string_view baseName, std::string* title) {
    MakeDataFilePaths(folder, baseName);
    CTextFileReader reader;
    if (reader.Open(g_dataPath) != 0) return 1;
    std::string line;
    // Set before the loop so that a file shorter than 23 lines gives an empty title and still
    // returns 0. When the file cannot be opened, *title is left untouched.
    title->assign(1, '\n');
    for (int number = 1; number <= kTitleLine && reader.NextLine(&line); ++number) {
        if (number == kTitleLine) *title = TitleLine(line);
    }
    return 0;
}

int WriteDataSetTitle(std::string_view folder, std::string_view baseName, std::string_view title) {
    if (g_envUpdate == kReadOnlyUpdate) return kNotWritten;
    MakeDataFilePaths(folder, baseName);
    // A file the last read could not make sense of keeps all its lines.
    if (!g_keptPath.empty() && g_dataPath == g_keptPath) return kNotWritten;
    CTextFileReader reader;
    if (reader.Open(g_dataPath) != 0) return kNotWritten;
    std::vector<std::string> lines;
    std::string line;
    while (static_cast<int>(lines.size()) < kLines && reader.NextLine(&line)) lines.push_back(line);
    lines.resize(kLines);
    const std::string newTitle = TitleLine(title);
    lines[kTitleLine - 1] = newTitle.substr(0, newTitle.size() - 1);

    DataFileWriter writer;
    // Uses the paths MakeDataFilePaths set above, so nothing in between may change them.
    if (writer.BeginAtPaths() != kWritten) return kNotWritten;
    // The header goes back as the first line read, which is why WriteHeader is not called here.
    for (const std::string& l : lines) writer.WriteLine(l);
    return writer.Finish();
}

}  // namespace kvr
