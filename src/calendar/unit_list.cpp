/*
 * Holds the units of all teachers in one vector and converts it to and from a file of fixed-width
 * lines. Order is part of the data: the units of one teacher and subject stand side by side as a
 * run, and their place in it is the order in which they are shown and totalled. ReadUnitFile comes
 * first, since it replaces the list, puts the placeholder in front and records the load state that
 * WriteUnitFile passes on before writing. The editing functions find their run through UnitRun and
 * change the vector in place.
 */
#include "calendar/unit_list.h"

#include <algorithm>
#include <cstring>

#include "base/host.h"
#include "calendar/actual_results.h"
#include "calendar/calendar_fields.h"
#include "calendar/calendar_file_write.h"
#include "calendar/year_file_read.h"
#include "data/data_paths.h"

namespace kvr {

std::vector<UnitNode> g_unitList;
YearFileLoad g_unitFileLoad;

namespace {

constexpr char kPlaceholderCode[] = "$$$$%%%%__";
// The last field ends at column 76 and one closing comma follows it.
constexpr std::size_t kLineLength = 77;

// The codes are ten-byte fields compared whole, padding included, not terminated strings.
bool Matches(const UnitNode& node, const char* teacher, const char* subject) {
    return std::memcmp(node.teacherCode, teacher, 10) == 0 &&
           std::memcmp(node.subjectCode, subject, 10) == 0;
}

// An unreadable colour part becomes 255, and a number out of range is brought to the nearer end of
// 0 to 255.
int ColourPart(std::string_view field) {
    int value = 0;
    if (!ReadFieldNumber(field, &value)) return 255;
    return std::clamp(value, 0, 255);
}

}  // namespace

UnitNode PlaceholderUnit() {
    UnitNode node{};
    std::memcpy(node.teacherCode, kPlaceholderCode, 10);
    std::memcpy(node.subjectCode, kPlaceholderCode, 10);
    StoreSeqNo(node.seqNo, 1);
    StoreField(node.name, 30, "$$$$%%%%__temp");
    std::memcpy(node.abbrev, "$#", 2);
    node.hours = 1;
    node.red = node.green = node.blue = 0;
    return node;
}

// The two code fields alone mark the placeholder; its name, hours and colour play no part.
bool IsPlaceholderUnit(const UnitNode& node) {
    return std::memcmp(node.teacherCode, kPlaceholderCode, 10) == 0 &&
           std::memcmp(node.subjectCode, kPlaceholderCode, 10) == 0;
}

std::optional<UnitNode> ParseUnitLine(std::string_view line) {
    // The two codes and the sequence number end at column 26, and a line without them cannot be
    // assigned to anyone. Later fields may be missing: the line is padded with blanks to full
    // length, so the fixed offsets below stay inside it.
    if (line.size() < 26) return std::nullopt;
    std::string padded(line.substr(0, kLineLength));
    padded.resize(kLineLength, ' ');
    const std::string_view text(padded);
    UnitNode node{};
    std::memcpy(node.teacherCode, text.data(), 10);
    std::memcpy(node.subjectCode, text.data() + 11, 10);
    std::memcpy(node.seqNo, text.data() + 22, 4);
    StoreField(node.name, 30, text.substr(27, 30));
    StoreField(node.abbrev, 2, text.substr(58, 2));
    // A unit read from the file has at least one hour, so WriteUnitFile does not drop it for its
    // hours unless they are changed.
    if (!ReadFieldNumber(text.substr(61, 3), &node.hours) || node.hours < 1) node.hours = 1;
    node.red = ColourPart(text.substr(65, 3));
    node.green = ColourPart(text.substr(69, 3));
    node.blue = ColourPart(text.substr(73, 3));
    return node;
}

std::string FormatUnitLine(const UnitNode& node) {
    // The line starts as all commas; the bytes that no field covers, such as 10, 21 and 26, remain
    // as the separators.
    std::string line(kLineLength, ',');
    std::memcpy(&line[0], node.teacherCode, 10);
    std::memcpy(&line[11], node.subjectCode, 10);
    std::memcpy(&line[22], node.seqNo, 4);
    std::memcpy(&line[27], node.name, 30);
    std::memcpy(&line[58], node.abbrev, 2);
    WriteFieldNumber(node.hours, &line[61]);
    WriteFieldNumber(node.red, &line[65]);
    WriteFieldNumber(node.green, &line[69]);
    WriteFieldNumber(node.blue, &line[73]);
    return line;
}

void ReadUnitFile(std::string_view folder) {
    g_unitList.clear();
    g_unitFileLoad = ReadYearFile(JoinFolder(folder, kUnitFileName), ParseUnitLine, &g_unitList);
    // Insertions rely on a first node that names no teacher.
    auto placeholder = std::find_if(g_unitList.begin(), g_unitList.end(), IsPlaceholderUnit);
    if (placeholder == g_unitList.end()) {
        g_unitList.insert(g_unitList.begin(), PlaceholderUnit());
    } else {
        // The rotation brings the placeholder to the front and keeps the order of the nodes it
        // passes, so no run is disturbed.
        std::rotate(g_unitList.begin(), placeholder, placeholder + 1);
    }
    for (UnitNode& node : g_unitList) {
        // The placeholder is left out so that its mark stays as IsPlaceholderUnit expects it.
        if (!IsPlaceholderUnit(node)) ConvertOldSubjectField(node.subjectCode);
    }
}

bool WriteUnitFile(std::string_view folder, Host& host) {
    // Units without hours are dropped from the list in memory too, not just from the file.
    std::erase_if(g_unitList,
                  [](const UnitNode& node) { return node.hours <= 0 && !IsPlaceholderUnit(node); });
    // ReadUnitFile leaves at least the placeholder, so an empty list means nothing was loaded, and
    // the file is left alone.
    if (g_unitList.empty()) return true;
    if (!AgreeToWriteShortFile(&g_unitFileLoad, kUnitFileName, kUnitFileWhat, host)) return false;
    std::string bytes;
    for (const UnitNode& node : g_unitList) bytes += FormatUnitLine(node) + "\r\n";
    if (WriteCalendarFile(folder, kUnitFileName, bytes)) return true;
    host.ShowText("単元情報ファイルは 作成できませんでした。", "単元情報",
                  MessageIcon::kInformation);
    return false;
}

// Returns the indices of the first unbroken block of matching nodes, ascending and adjacent, or
// nothing when there is none. A matching node standing apart from that block would not be found,
// so insertions and moves must keep a run together. The indices hold until the list next changes.
std::vector<int> UnitRun(const char* teacher, const char* subject) {
    std::vector<int> run;
    const int count = static_cast<int>(g_unitList.size());
    int n = 0;
    while (n < count && !Matches(g_unitList[static_cast<std::size_t>(n)], teacher, subject)) ++n;
    while (n < count && Matches(g_unitList[static_cast<std::size_t>(n)], teacher, subject))
        run.push_back(n++);
    return run;
}

// Returns 0 for a refusal, which cannot be mistaken for valid hours because those start at 1.
int ParseUnitHours(std::string_view text) {
    int hours = 0;
    if (!ReadFieldNumber(text, &hours) || hours < 1 || hours > 999) return 0;
    return hours;
}

int AddUnit(const char* teacher, const char* subject, std::string_view name,
            std::string_view abbrev, int hours) {
    UnitNode node{};
    std::memcpy(node.teacherCode, teacher, 10);
    std::memcpy(node.subjectCode, subject, 10);
    StoreField(node.name, 30, name);
    StoreField(node.abbrev, 2, abbrev);
    node.hours = hours;

    const std::vector<int> run = UnitRun(teacher, subject);
    // The first unit of a pair gets number 1 if no results hold a higher one. With units 1, 2 and
    // 4 in the run and results still under 6, the new unit gets 7.
    int largest = run.empty() ? 0 : 1;
    for (int n : run)
        largest = std::max(largest, SeqNoValue(g_unitList[static_cast<std::size_t>(n)].seqNo));
    // A key that results of a deleted unit still use is not given again.
    largest = std::max(largest, LargestResultSeqNo(teacher, subject));
    StoreSeqNo(node.seqNo, largest + 1);

    // The new node goes right behind its run. For a pair without units it goes behind the
    // teacher's last node, and for a teacher without any to the end of the list.
    int place = static_cast<int>(g_unitList.size());
    if (!run.empty()) {
        place = run.back() + 1;
    } else {
        for (int n = 0; n < static_cast<int>(g_unitList.size()); ++n) {
            if (std::memcmp(g_unitList[static_cast<std::size_t>(n)].teacherCode, teacher, 10) == 0)
                place = n + 1;
        }
    }
    g_unitList.insert(g_unitList.begin() + place, node);
    return place;
}

bool DeleteUnit(const char* teacher, const char* subject, int row) {
    const std::vector<int> run = UnitRun(teacher, subject);
    if (row < 0 || row >= static_cast<int>(run.size())) return false;
    g_unitList.erase(g_unitList.begin() + run[static_cast<std::size_t>(row)]);
    return true;
}

bool MoveUnit(const char* teacher, const char* subject, int source, int target) {
    const std::vector<int> run = UnitRun(teacher, subject);
    const int rows = static_cast<int>(run.size());
    if (source < 0 || source >= rows || target < 0 || target >= rows) return false;
    // The unit is put in front of the target, so dropping it on itself or on the next row would
    // change nothing.
    if (target == source || target == source + 1) return false;
    const int from = run[static_cast<std::size_t>(source)];
    const int to = run[static_cast<std::size_t>(target)];
    // In a run A B C D, moving row 0 to 2 gives B A C D, and moving row 3 to 1 gives A D B C. A
    // run has no gaps, so the rotation touches none of its neighbours.
    if (from < to) {
        std::rotate(g_unitList.begin() + from, g_unitList.begin() + from + 1,
                    g_unitList.begin() + to);
    } else {
        std::rotate(g_unitList.begin() + to, g_unitList.begin() + from,
                    g_unitList.begin() + from + 1);
    }
    return true;
}

// Entry n belongs to row n of the run: hours of 2, 3 and 4 give 2, 5 and 9.
std::vector<int> UnitRunTotals(const char* teacher, const char* subject) {
    std::vector<int> totals;
    int sum = 0;
    for (int n : UnitRun(teacher, subject)) {
        sum += g_unitList[static_cast<std::size_t>(n)].hours;
        totals.push_back(sum);
    }
    return totals;
}

}  // namespace kvr
