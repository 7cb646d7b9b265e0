/*
 * Fills the term dates and the linked list of spans from files in the base folder, with defaults
 * for what is missing or unusable. LoadCalendarData runs the sequence: term dates, release of the
 * old list, then one node per accepted line, appended at the tail so that file order is kept. The
 * first node takes its week frame from the settings globals and later nodes from their own
 * folders, so g_baseDir, g_schoolYear and the settings must be set before the call. After success
 * g_currentSpan points at the first node.
 */
#include "app_rules/calendar_data.h"

#include <cstring>
#include <fstream>
#include <new>
#include <string>

#include "app_rules/school_calendar.h"
#include "base/host.h"
#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/native_path.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/text_file_reader.h"

namespace kvr {

// Holds 24 characters with no terminating zero, so it must be read by length.
char g_termDates[24] = {};

namespace {

// The whole year and at most 35 spans.
constexpr int kSpanListLimit = 36;

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The length test comes first because the digits are then read by index. Days up to 31 pass in
// each month; only TermDatesConsistent looks at real month lengths.
bool IsMonthDay(std::string_view mmdd) {
    if (mmdd.size() != 4 || !AllDigits(mmdd)) return false;
    const int month = (mmdd[0] - '0') * 10 + (mmdd[1] - '0');
    const int day = (mmdd[2] - '0') * 10 + (mmdd[3] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The texts are copied without a terminating zero and are read back by length, as LoadCalendarData
// does with start and end.
SpanNode WholeYear() {
    SpanNode node{};
    std::memcpy(node.number, "01", 2);
    std::memcpy(node.start, "0401", 4);
    std::memcpy(node.end, "0331", 4);
    std::memset(node.timetableName, 0, sizeof node.timetableName);
    return node;
}

// "01,0401,0331," and a line end: the whole year with no timetable.
void WriteWholeYearList(const std::string& path) {
    if (g_envUpdate == kReadOnlyUpdate) return;
    const std::string tmp = JoinFolder(g_baseDir, "kvrkik00.$$$");
    const std::string bak = JoinFolder(g_baseDir, "kvrkik00.bak");
    {
        std::ofstream out(FsPath(tmp), std::ios::binary | std::ios::trunc);
        if (!out) return;
        out << "01,0401,0331,\r\n";
        // Closing here brings out errors from the final flush, so a partly written temporary file
        // is removed instead of committed.
        out.close();
        if (out.fail()) {
            RemoveFile(tmp);
            return;
        }
    }
    CommitDataFile(path, bak, tmp);
}

// Adds a copy of value after last and moves last to it; a null last means the list is empty and
// the node becomes its head. On failure the list stays as it was.
bool Append(SpanNode*& last, const SpanNode& value) {
    SpanNode* node = new (std::nothrow) SpanNode(value);
    if (node == nullptr) {
        CurrentHost().ShowText("メモリ不足です", "実施期間情報", MessageIcon::kError);
        return false;
    }
    node->next = nullptr;
    if (last == nullptr) {
        g_spanList = node;
    } else {
        last->next = node;
    }
    last = node;
    return true;
}

// The list was read in part: the file is kept beside it as it was, since
// the next write of the list replaces it.
void TellUnreadSpans(int badLines, int extraSpans) {
    if (badLines == 0 && extraSpans == 0) return;
    const std::string path = JoinFolder(g_baseDir, "kvrkik00.dat");
    // False for a read-only data set or a failed copy; the message then leaves out the sentence
    // about the kept file.
    const bool kept =
        g_envUpdate != kReadOnlyUpdate && CopyFileOver(path, JoinFolder(g_baseDir, "kvrkik00.old"));
    std::string text;
    if (badLines > 0) {
        text += "実施期間情報ファイル(kvrkik00.dat)に読めない行が" + std::to_string(badLines) +
                "行ありました。この行は使用しません。\r\n";
    }
    if (extraSpans > 0) {
        // The limit of 36 includes the whole-year entry, so the user is told 35.
        text += "実施期間は" + std::to_string(kSpanListLimit - 1) + "期間までです。それより後の" +
                std::to_string(extraSpans) + "期間は使用しません。\r\n";
    }
    if (kept) text += "元のファイルは kvrkik00.old に残しました。";
    CurrentHost().ShowText(text, "実施期間情報", MessageIcon::kWarning);
}

// The file is there and could not be read (locked, forbidden, a read
// error): the whole year stands in for the list, which is then not written,
// and the file is kept beside it as far as it can be copied.
void TellUnreadableSpanList(const std::string& path) {
    const bool kept =
        g_envUpdate != kReadOnlyUpdate && CopyFileOver(path, JoinFolder(g_baseDir, "kvrkik00.old"));
    std::string text =
        "実施期間情報ファイル(kvrkik00.dat)を読み込めませんでした。"
        "ほかのプログラムが使用中か、読み取りの権限がないか、読み取りの途中でエラーが起きました。\r"
        "\n"
        "全期間だけで続けます。実施期間の一覧は、ファイルを失わないよう保存しません。\r\n";
    if (kept) text += "元のファイルは kvrkik00.old に残しました。";
    CurrentHost().ShowText(text, "実施期間情報", MessageIcon::kWarning);
}

}  // namespace

bool TermDatesConsistent(std::string_view dates) {
    if (dates.size() != 24 || !AllDigits(dates)) return false;
    int number[6] = {};
    for (int n = 0; n < 6; ++n) {
        const int month = (dates[n * 4] - '0') * 10 + (dates[n * 4 + 1] - '0');
        const int day = (dates[n * 4 + 2] - '0') * 10 + (dates[n * 4 + 3] - '0');
        // The month must be proved 1-12 before it is used as an index into g_monthStartDay.
        if (month < 1 || month > 12) return false;
        if (day < 1 || day > DaysInMonth(month, g_schoolYear + 1)) return false;
        number[n] = g_monthStartDay[month] + day;
    }
    // A term may last a single day, but two terms may not share one: a term 1 ending 0731 needs
    // term 2 to start on 0801 or later.
    return number[1] >= number[0] && number[3] >= number[2] && number[5] >= number[4] &&
           number[1] < number[2] && number[3] < number[4];
}

void ReadTermDates() {
    // The defaults go in first, so each early return below leaves a complete set.
    std::memcpy(g_termDates, kDefaultTermDates, sizeof g_termDates);
    CTextFileReader reader;
    if (reader.Open(JoinFolder(g_baseDir, "gakibo.dat")) != 0) return;
    // Lines are joined until 24 characters are there, so six lines of four digits read the same as
    // one line of 24. Anything beyond is ignored.
    std::string text, line;
    while (reader.NextLine(&line) == 1 && text.size() < sizeof g_termDates) text += line;
    if (text.size() < sizeof g_termDates) return;
    // A damaged file keeps the dates of a new data set.
    if (!TermDatesConsistent(std::string_view(text).substr(0, sizeof g_termDates))) return;
    std::memcpy(g_termDates, text.data(), sizeof g_termDates);
}

// In "02,0401,0720,ABC" the fields start at offsets 0, 3, 8 and 13. The characters between them
// are skipped without a check, and the order of start and end is not tested.
std::optional<SpanNode> ParseSpanLine(std::string_view line) {
    if (line.size() < 12) return std::nullopt;
    const std::string_view number = line.substr(0, 2);
    const std::string_view start = line.substr(3, 4);
    const std::string_view end = line.substr(8, 4);
    if (!AllDigits(number) || !IsMonthDay(start) || !IsMonthDay(end)) return std::nullopt;
    SpanNode node{};
    std::memcpy(node.number, number.data(), 2);
    std::memcpy(node.start, start.data(), 4);
    std::memcpy(node.end, end.data(), 4);
    if (line.size() > 13) {
        // The name is cut at 243 bytes, which must not exceed the size of timetableName. The node
        // was zeroed, so a shorter name is followed by zeros.
        std::string_view name = line.substr(13, 243);
        std::memcpy(node.timetableName, name.data(), name.size());
    }
    return node;
}

void ReadSpanWeekFrame(std::string_view folder, SpanNode& node) {
    node.weekMode = 0;
    node.alternateSaturday = 1;
    node.daysPerWeek = 5;
    CTextFileReader reader;
    if (reader.Open(JoinFolder(folder, "kvrbas00.dat")) != 0) return;
    std::string line;
    int days = -1, mode = -1, saturday = -1;
    for (int n = 1; reader.NextLine(&line) == 1 && n <= 27; ++n) {
        const int digit = line.size() >= 4 && line[3] >= '0' && line[3] <= '9' ? line[3] - '0' : -1;
        if (n == 8) days = digit;
        if (n == 20) mode = digit;
        if (n == 27) saturday = digit;
    }
    // The three values are taken together or not at all; a file with fewer than 27 lines leaves
    // saturday at -1 and so keeps the defaults.
    if (days < 0 || mode < 0 || saturday < 0) return;
    node.daysPerWeek = static_cast<std::uint8_t>(days);
    node.weekMode = static_cast<std::uint8_t>(mode);
    node.alternateSaturday = static_cast<std::uint8_t>(saturday);
}

int LoadCalendarData() {
    ReadTermDates();
    // Also clears g_spanListUnread, so it has to run before the flag is set below.
    FreeYearLists();

    const std::string path = JoinFolder(g_baseDir, "kvrkik00.dat");
    SpanNode* last = nullptr;
    CTextFileReader reader;
    const int opened = reader.Open(path);
    // Separates a file that exists but cannot be opened from one that is missing; only the missing
    // one is written anew.
    g_spanListUnread = opened != 0 && PathExists(path);
    if (g_spanListUnread) {
        TellUnreadableSpanList(path);
    } else if (opened == 0) {
        std::string line;
        int count = 0, badLines = 0, extraSpans = 0;
        while (reader.NextLine(&line) == 1) {
            std::optional<SpanNode> node = ParseSpanLine(line);
            // A line that names no span is passed over and told.
            if (!node) {
                // Lines of nothing but spaces and tabs are skipped without being counted as bad.
                if (line.find_first_not_of(" \t") != std::string::npos) ++badLines;
                continue;
            }
            // Tested after parsing, so bad lines use up no place and the surplus spans are still
            // counted for the message.
            if (count >= kSpanListLimit) {
                ++extraSpans;
                continue;
            }
            ++count;
            // The first span has no folder read for it; its frame is set from the settings below.
            // For later spans the folder name is start and end joined, such as 04010720.
            if (last != nullptr) {
                std::string dates(node->start, 4);
                dates.append(node->end, 4);
                ReadSpanWeekFrame(JoinFolder(g_baseDir, dates), *node);
            }
            if (!Append(last, *node)) return 0;
        }
        TellUnreadSpans(badLines, extraSpans);
    } else {
        WriteWholeYearList(path);
    }
    // Covers the missing file, the unreadable one and one without a usable line, so the list has a
    // head from here on.
    if (g_spanList == nullptr && !Append(last, WholeYear())) return 0;

    g_spanList->weekMode = static_cast<std::uint8_t>(g_weekMode);
    g_spanList->alternateSaturday = static_cast<std::uint8_t>(g_sixDayWeeks);
    g_spanList->daysPerWeek = static_cast<std::uint8_t>(g_daysPerCycle);
    g_currentSpan = g_spanList;
    return 1;
}

// Nodes are deleted from the head, with next saved before each delete. Pointers to nodes held
// elsewhere are invalid afterwards, which is why g_currentSpan is cleared too.
void FreeYearLists() {
    g_spanListUnread = false;
    while (g_spanList != nullptr) {
        SpanNode* next = g_spanList->next;
        delete g_spanList;
        g_spanList = next;
    }
    g_currentSpan = nullptr;
}

}  // namespace kvr
