#include "data/basic_settings.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "base/fixed_number.h"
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
constexpr int kStudentsLine = 25;  // the one number five columns wide
constexpr std::size_t kTitleBytes = 48;
constexpr std::size_t kSchoolNameBytes = 40;

int CurrentYear() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return local != nullptr ? local->tm_year + 1900 : 2000;
}

// Settings stored as they come, within an upper limit (0 none).
struct Capacity {
    int code;
    int* setting;
    int limit;
};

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
    return true;
}

int Default(int code) {
    switch (code) {
        case 2:
            return 999;
        case 3:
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

int LineNumber(const std::string& line) {
    return ParseFixedInt(line, static_cast<int>(line.size() < 19 ? line.size() : 19));
}

// The title as it is kept in memory: one line, at most 48 bytes, with "\n".
std::string TitleLine(std::string_view text) {
    std::string title(text);
    while (!title.empty() && (title.back() == '\n' || title.back() == '\r')) title.pop_back();
    for (char& c : title) {
        if (c == '\n' || c == '\r') c = ' ';
    }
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
    const int lunchBefore = g_lunchAfterPeriod;
    if (haveLunch) g_lunchAfterPeriod = lunch <= 0 ? 1 : lunch;
    SetBasicSetting(8, periods);
    g_lunchAfterPeriod = lunchBefore;
    if (haveLunch) SetBasicSetting(9, lunch);
}

}  // namespace

int SetBasicSetting(int code, int value) {
    if (code < 2 || code > 24) return value;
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
            if (value * g_periodsPerDay > g_cellsLimit) value = g_cellsLimit / g_periodsPerDay;
            g_daysPerCycle = value;
            accepted = true;
            break;
        case 8:
            if (value > g_periodsLimit) return value;
            if (g_daysPerCycle * value > g_cellsLimit) value = g_cellsLimit / g_daysPerCycle;
            if (value < g_lunchAfterPeriod) return value;
            g_periodsPerDay = value;
            accepted = true;
            break;
        case 9:
            if (value > g_periodsPerDay) return value;
            g_lunchAfterPeriod = value;
            accepted = true;
            break;
        case 10:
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
    if (accepted) g_basicSettingsModified = 1;
    return value;
}

int ReadBasicSettingsFile(std::string_view folder, std::string_view baseName) {
    for (int code = 2; code <= 23; ++code) SetBasicSetting(code, Default(code));
    // Periods may have been refused while the lunch period of an earlier
    // data set was still in force.
    SetBasicSetting(8, Default(8));
    g_basicSettingsModified = 0;

    MakeDataFilePaths(folder, baseName);
    CTextFileReader reader;
    if (reader.Open(g_dataPath) != 0) return 1;
    std::string line;
    if (!reader.NextLine(&line)) return 1;
    if (CheckDataFileHeader(line) < 0) return 2;

    // The periods are checked against the lunch period of the same file, so
    // both are stored once both lines have been read.
    int periods = 0, lunch = 0;
    bool havePeriods = false, haveLunch = false;
    for (int number = 2; number <= kLines && reader.NextLine(&line); ++number) {
        if (number == 9) {
            periods = LineNumber(line);
            havePeriods = true;
        } else if (number == 10) {
            lunch = LineNumber(line);
            haveLunch = true;
        } else if (number == 2) {
            g_schoolName = line.substr(0, DbcsSafeLength(line, kSchoolNameBytes));
        } else if (number == 20) {
            const int mode = LineNumber(line);
            g_weekMode = mode >= 0 && mode <= 3 ? mode : 0;
            if (g_weekMode == 2) {
                for (int i = 0; i < g_periodsPerDay && i < g_periodsLimit; ++i) {
                    const std::size_t column = 4 + 4 * static_cast<std::size_t>(i);
                    g_periodWeekValues[i] =
                        column < line.size() ? ParseFixedInt(line.substr(column), 4) : 0;
                }
            }
        } else if (number == kTitleLine) {
            g_dataSetTitle = TitleLine(line);
        } else if (const int code = CodeOfLine(number); code != 0) {
            // A number wider than its field would be written back as '*'s and
            // read as 1 the next time: a damaged line keeps the default.
            const int value = LineNumber(line);
            if (value <= (number == kStudentsLine ? 99999 : 9999)) SetBasicSetting(code, value);
        }
    }
    if (havePeriods) StorePeriodsAndLunch(periods, haveLunch, lunch);
    g_basicSettingsModified = 0;
    return 0;
}

int WriteBasicSettingsFile(std::string_view folder, std::string_view baseName) {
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
    if (g_weekMode == 2) {
        for (int i = 0; i < g_periodsPerDay && i < g_periodsLimit; ++i) {
            weekLine += Fixed(g_periodWeekValues[i], 4);
        }
    }
    writer.WriteLine(weekLine);
    writer.WriteLine(Fixed(g_maxEvents, 4));
    writer.WriteLine(Fixed(g_schoolYear, 4));
    const std::string title = TitleLine(g_dataSetTitle);
    writer.WriteLine(std::string_view(title).substr(0, title.size() - 1));
    writer.WriteLine(Fixed(g_maxCourses, 4));
    writer.WriteLine(Fixed(g_maxStudents, 5));
    writer.WriteLine(Fixed(g_maxElectiveGroups, 4));
    writer.WriteLine(Fixed(g_sixDayWeeks, 4));
    const int result = writer.Finish();
    if (result == kWritten) g_basicSettingsModified = 0;
    return result;
}

int ReadDataSetTitle(std::string_view folder, std::string_view baseName, std::string* title) {
    MakeDataFilePaths(folder, baseName);
    CTextFileReader reader;
    if (reader.Open(g_dataPath) != 0) return 1;
    std::string line;
    title->assign(1, '\n');
    for (int number = 1; number <= kTitleLine && reader.NextLine(&line); ++number) {
        if (number == kTitleLine) *title = TitleLine(line);
    }
    return 0;
}

int WriteDataSetTitle(std::string_view folder, std::string_view baseName, std::string_view title) {
    if (g_envUpdate == kReadOnlyUpdate) return kNotWritten;
    MakeDataFilePaths(folder, baseName);
    CTextFileReader reader;
    if (reader.Open(g_dataPath) != 0) return kNotWritten;
    std::vector<std::string> lines;
    std::string line;
    while (static_cast<int>(lines.size()) < kLines && reader.NextLine(&line)) lines.push_back(line);
    lines.resize(kLines);
    const std::string newTitle = TitleLine(title);
    lines[kTitleLine - 1] = newTitle.substr(0, newTitle.size() - 1);

    DataFileWriter writer;
    if (writer.BeginAtPaths() != kWritten) return kNotWritten;
    for (const std::string& l : lines) writer.WriteLine(l);
    return writer.Finish();
}

}  // namespace kvr
