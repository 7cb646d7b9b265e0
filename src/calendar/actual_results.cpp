/*
 * Holds the hours taught in one global list, which is read from the year file, queried and changed
 * by key, unit and week, and written back whole. ReadActualFile comes first: it replaces the list,
 * puts a placeholder at its front and keeps in g_actualFileLoad how the file loaded, which
 * WriteActualFile consults before it replaces the file. Lookups scan the list and compare
 * fixed-width fields byte for byte, so a key must be padded exactly as the stored fields are.
 */
#include "calendar/actual_results.h"

#include <algorithm>
#include <cstring>

#include "calendar/calendar_fields.h"
#include "calendar/calendar_file_write.h"
#include "calendar/year_file_read.h"
#include "data/data_paths.h"

namespace kvr {

std::vector<ActualResultNode> g_actualList;
YearFileLoad g_actualFileLoad;

namespace {

constexpr char kPlaceholderCode[] = "$$$$%%%%__";
// Three 10-byte codes, the 4-byte seqNo and two 3-byte numbers, each with a comma after it: 33 + 5
// + 8 = 46.
constexpr std::size_t kLineLength = 46;

}  // namespace

ActualResultNode PlaceholderResult() {
    ActualResultNode node{};
    std::memcpy(node.teacherCode, kPlaceholderCode, 10);
    std::memcpy(node.subjectCode, kPlaceholderCode, 10);
    std::memcpy(node.className, kPlaceholderCode, 10);
    StoreSeqNo(node.seqNo, 1);
    node.week = -1;
    node.hours = 1;
    return node;
}

bool IsPlaceholderResult(const ActualResultNode& node) {
    return std::memcmp(node.teacherCode, kPlaceholderCode, 10) == 0 &&
           std::memcmp(node.subjectCode, kPlaceholderCode, 10) == 0 &&
           std::memcmp(node.className, kPlaceholderCode, 10) == 0;
}

std::optional<ActualResultNode> ParseResultLine(std::string_view line) {
    // One less than kLineLength: the last number ends at 42 + 3 = 45, so a line that lost its
    // closing comma still reads.
    if (line.size() < 45) return std::nullopt;
    ActualResultNode node{};
    std::memcpy(node.teacherCode, line.data(), 10);
    std::memcpy(node.subjectCode, line.data() + 11, 10);
    std::memcpy(node.className, line.data() + 22, 10);
    std::memcpy(node.seqNo, line.data() + 33, 4);
    if (!ReadFieldNumber(line.substr(38, 3), &node.week)) return std::nullopt;
    if (!ReadFieldNumber(line.substr(42, 3), &node.hours)) return std::nullopt;
    return node;
}

std::string FormatResultLine(const ActualResultNode& node) {
    // The fields written below leave the commas at 10, 21, 32, 37, 41 and 45 standing as
    // separators.
    std::string line(kLineLength, ',');
    std::memcpy(&line[0], node.teacherCode, 10);
    std::memcpy(&line[11], node.subjectCode, 10);
    std::memcpy(&line[22], node.className, 10);
    std::memcpy(&line[33], node.seqNo, 4);
    WriteFieldNumber(node.week, &line[38]);
    WriteFieldNumber(node.hours, &line[42]);
    return line;
}

void ReadActualFile(std::string_view folder) {
    g_actualList.clear();
    g_actualFileLoad =
        ReadYearFile(JoinFolder(folder, kActualFileName), ParseResultLine, &g_actualList);
    // Insertions rely on a first node that names no teacher.
    auto placeholder = std::find_if(g_actualList.begin(), g_actualList.end(), IsPlaceholderResult);
    if (placeholder == g_actualList.end()) {
        g_actualList.insert(g_actualList.begin(), PlaceholderResult());
    } else {
        // Rotating moves the placeholder to the front and shifts the entries before it back by one
        // in their old order; a swap could drop the first entry into the middle of another class's
        // group.
        std::rotate(g_actualList.begin(), placeholder, placeholder + 1);
    }
    for (ActualResultNode& node : g_actualList) {
        // The placeholder is known only by its three marker codes, so its subject field must stay
        // as it is.
        if (!IsPlaceholderResult(node)) ConvertOldSubjectField(node.subjectCode);
    }
}

bool WriteActualFile(std::string_view folder, Host& host) {
    // A result set to no hours is gone; the placeholder stays whatever hours a
    // damaged file gave it, or the next read would put in another.
    std::erase_if(g_actualList, [](const ActualResultNode& node) {
        return node.hours <= 0 && !IsPlaceholderResult(node);
    });
    // An empty list, as before the first read, counts as success and leaves the file on disk
    // untouched.
    if (g_actualList.empty()) return true;
    if (!AgreeToWriteShortFile(&g_actualFileLoad, kActualFileName, kActualCaption, host))
        return false;
    std::string bytes;
    for (const ActualResultNode& node : g_actualList) bytes += FormatResultLine(node) + "\r\n";
    return WriteCalendarFile(folder, kActualFileName, bytes);
}

bool IsResultOfClass(const ActualResultNode& node, const ResultKey& key) {
    return std::memcmp(node.teacherCode, key.teacher, 10) == 0 &&
           std::memcmp(node.subjectCode, key.subject, 10) == 0 &&
           std::memcmp(node.className, key.className, 10) == 0;
}

int LargestResultSeqNo(const char* teacher, const char* subject) {
    int largest = 0;
    for (const ActualResultNode& node : g_actualList) {
        if (std::memcmp(node.teacherCode, teacher, 10) == 0 &&
            std::memcmp(node.subjectCode, subject, 10) == 0)
            largest = std::max(largest, SeqNoValue(node.seqNo));
    }
    return largest;
}

// The first matching entry decides; 0 can mean an entry set to zero as well as none at all.
int ResultHours(const ResultKey& key, const char* seqNo, int week) {
    for (const ActualResultNode& node : g_actualList) {
        if (IsResultOfClass(node, key) && std::memcmp(node.seqNo, seqNo, 4) == 0 &&
            node.week == week)
            return node.hours;
    }
    return 0;
}

// Changes the entry of this unit and week if there is one, otherwise inserts it so that a class's
// entries stay together. With unit 1 at indexes 3 and 4 and unit 2 of the same class at 5, a new
// week of unit 1 goes in at 5 and unit 2 moves to 6. Zero hours stay in the list until
// WriteActualFile drops them. An insertion invalidates references and iterators into g_actualList.
void SetResultHours(const ResultKey& key, const char* seqNo, int week, int hours) {
    int lastOfUnit = -1, lastOfClass = -1;
    for (std::size_t n = 0; n < g_actualList.size(); ++n) {
        ActualResultNode& node = g_actualList[n];
        if (!IsResultOfClass(node, key)) continue;
        lastOfClass = static_cast<int>(n);
        if (std::memcmp(node.seqNo, seqNo, 4) != 0) continue;
        if (node.week == week) {
            node.hours = hours;
            return;
        }
        lastOfUnit = static_cast<int>(n);
    }
    ActualResultNode node{};
    std::memcpy(node.teacherCode, key.teacher, 10);
    std::memcpy(node.subjectCode, key.subject, 10);
    std::memcpy(node.className, key.className, 10);
    std::memcpy(node.seqNo, seqNo, 4);
    node.week = week;
    node.hours = hours;
    const int after = lastOfUnit >= 0 ? lastOfUnit : lastOfClass;
    const auto place = after >= 0 ? g_actualList.begin() + after + 1 : g_actualList.end();
    g_actualList.insert(place, node);
}

// Sums over all units of the class, since seqNo is not compared.
int ResultHoursOfWeek(const ResultKey& key, int week) {
    int sum = 0;
    for (const ActualResultNode& node : g_actualList)
        if (IsResultOfClass(node, key) && node.week == week) sum += node.hours;
    return sum;
}

int ResultHoursUpToWeek(const ResultKey& key, int week) {
    int sum = 0;
    for (const ActualResultNode& node : g_actualList)
        if (IsResultOfClass(node, key) && node.week <= week) sum += node.hours;
    return sum;
}

// "123" gives 12 and " 5" gives 5, while "-1", "5a" and an empty text keep old.
int ParseActualInput(std::string_view text, int old) {
    int value = 0;
    if (!ReadFieldNumber(text.substr(0, 2), &value) || value < 0) return old;
    return value;
}

}  // namespace kvr
