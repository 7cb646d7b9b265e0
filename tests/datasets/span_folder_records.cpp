/*
 * Works out from file texts what a span's folder should hold and lists how a real folder differs
 * from it. ReadFolderBytes loads a folder into a map keyed by upper-case name, OnlyFiles narrows
 * it, and FittedToCycle hands the files shaped by the week to their own rewriters. RecordFaults
 * then compares the expected map with the actual one. The rewriters split text with Lines, edit
 * fixed zero-based columns and put it back with Joined, so their results end every line in CR LF.
 * Nothing but the constant name lists is kept between calls.
 */
#include "span_folder_records.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kvr::test {

namespace {

namespace fs = std::filesystem;

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold in non-ASCII names.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The length is tested first; otherwise the subtraction would wrap round for a text shorter
    // than the ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The lines of the bytes without their ends; a last line without an end
// counts too.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        // The start of the next line is fixed before end is moved to the end of the bytes.
        // "a\r\nb" gives "a" and "b"; a final line end adds no empty line, and empty bytes give no
        // lines.
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        pos = next;
    }
    return lines;
}

// Also ends the last line, so bytes with bare line feeds or an unfinished last line come back
// changed even when no record was edited.
std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

int Number(const std::string& line, std::size_t column) {
    // A line too short for the whole field counts as 0, as does a blank field, since atoi finds no
    // digits there.
    if (line.size() < column + 3) return 0;
    return std::atoi(line.substr(column, 3).c_str());
}

// The attribute a subject of the cycle keeps: 0 for a time it does not have.
int KeptAttribute(int attribute, const WeekCycle& cycle) {
    if (attribute < 1 || attribute > 30) return 0;
    // Times run to 10 with week mode 0 or a nonzero six-day flag, otherwise to 8.
    const int limit = cycle.weekMode == 0 || cycle.sixDayWeeks != 0 ? 10 : 8;
    // Values from 20 up are a time with 20 added. With a limit of 8, 28 is time 8 and stays, while
    // 29 is time 9 and becomes 0. Values 11 to 19 are above either limit and are cleared too.
    const int time = attribute >= 20 ? attribute - 20 : attribute;
    return time > limit ? 0 : attribute;
}

std::string WithNumber(std::string line, std::size_t column, int value) {
    char field[8];
    std::snprintf(field, sizeof field, "%3d", value);
    // Three characters are replaced, so the value must fit in three: 1000 would push the rest of
    // the line one column to the right. The line must reach the column, or replace throws; the
    // callers here check that with the head tests first.
    line.replace(column, 3, field);
    return line;
}

std::string WithAttribute(const std::string& line, std::size_t column, const WeekCycle& cycle) {
    return WithNumber(line, column, KeptAttribute(Number(line, column), cycle));
}

// The columns of the extra hours of the second week.
constexpr std::size_t kSubjectExtra = 75, kSpecialExtra = 49;

bool IsSubjectHead(const std::string& line) {
    // The length test comes first, as it makes the fixed positions readable and also covers the
    // fields at 71 and 75 that are rewritten later.
    return line.size() > 81 && line[0] == 'L' && line[37] == 'T' && line[48] == 'R';
}

bool IsSpecialHead(const std::string& line) {
    // More than 55 characters means the attribute in columns 53 to 55 is complete. Lines starting
    // with "JC" are not heads.
    return line.size() > 55 && line[0] == 'J' && line[1] != 'C' && line[52] == ',';
}

// Lessons of a current folder read again without a second week keep none
// of its extra hours.
bool DropsWeekTwo(const WeekCycle& cycle) {
    return cycle.current && cycle.weekMode != 3;
}

std::string FittedSubjects(const std::string& bytes, const WeekCycle& cycle) {
    std::vector<std::string> lines = Lines(bytes), out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        // The header and LCONT lines pass unchanged. A line that is neither of these nor a head is
        // left out of the expected file.
        if (n == 0 || line.compare(0, 5, "LCONT") == 0) {
            out.push_back(line);
        } else if (IsSubjectHead(line)) {
            const std::string fitted = WithAttribute(line, 71, cycle);
            // The extra hours are zeroed on the line whose attribute is already fitted, so both
            // changes end up in one record.
            out.push_back(DropsWeekTwo(cycle) ? WithNumber(fitted, kSubjectExtra, 0) : fitted);
        }
    }
    return Joined(out);
}

std::string FittedSpecialSubjects(const std::string& bytes, const WeekCycle& cycle) {
    std::vector<std::string> lines = Lines(bytes), out;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        // Lines of at most one character after the header are dropped. Unlike in the subject file,
        // other lines that are no heads are kept as they are.
        if (n > 0 && line.size() <= 1) continue;
        if (n == 0 || !IsSpecialHead(line)) {
            out.push_back(line);
            continue;
        }
        const std::string fitted = WithAttribute(line, 53, cycle);
        out.push_back(DropsWeekTwo(cycle) ? WithNumber(fitted, kSpecialExtra, 0) : fitted);
    }
    return Joined(out);
}

bool IsAttributeCode(const std::string& line) {
    // The test for an empty line guards the access to the first character. A "B" line counts only
    // when it starts with B0000.
    return !line.empty() && (std::string("ACGMRT").find(line[0]) != std::string::npos ||
                             line.compare(0, 5, "B0000") == 0);
}

std::string FittedAttributes(const std::string& bytes, int days, int periods) {
    const std::vector<std::string> lines = Lines(bytes);
    std::vector<std::string> out;
    // A day without marks: a leading space and one dot per period, so four periods give a space
    // and "....".
    const std::string blank = " " + std::string(static_cast<std::size_t>(periods), '.');
    int written = 0;
    bool inBlock = false;
    // Fills the open block up to the wanted days. A block with 5 day lines and days 6 gets one
    // blank line; before the first code line there is no block and nothing is added.
    auto complete = [&] {
        for (; inBlock && written < days; ++written) out.push_back(blank);
    };
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (n == 0) {
            out.push_back(line);
        } else if (IsAttributeCode(line)) {
            // The previous block must be filled before the next code line is put out, or its blank
            // days would land in the wrong block.
            complete();
            out.push_back(line);
            inBlock = true;
            written = 0;
        } else if (inBlock && !line.empty() && line[0] == ' ' && written < days) {
            // Cut first, then padded: with 7 periods a day of 9 marks loses the last two and a day
            // of 5 gains two dots. Day lines beyond the wanted number match no branch and are
            // dropped.
            std::string day = line.substr(0, 1 + static_cast<std::size_t>(periods));
            day.resize(1 + static_cast<std::size_t>(periods), '.');
            out.push_back(day);
            ++written;
        }
    }
    // No code line follows the last block, so it is filled here.
    complete();
    return Joined(out);
}

}  // namespace

const std::vector<std::string>& SpanAddFiles() {
    static const std::vector<std::string> files = {
        "KVRBAS00.DAT", "KVRCODB0.DAT", "KVRLCOB0.DAT", "KVRTEAB0.DAT", "KVRROMB0.DAT",
        "KVRCLAB0.DAT", "KVRGRAB0.DAT", "KVRSBJB0.DAT", "KVRMEEB0.DAT", "KVRLESB0.DAT",
        "KVRSPEB0.DAT", "KVRPIEB0.DAT", "KVRATRB0.DAT", "KVRRULB0.DAT", "KVRATRB2.DAT",
        "KVRCRSB0.DAT", "KVRSLCB0.DAT", "KVRSLLB0.DAT", "KVRSTDB0.DAT"};
    return files;
}

const std::vector<std::string>& DivisionFiles() {
    static const std::vector<std::string> files = {"KVRBAS00.DAT", "KVRCODB0.DAT", "KVRMEEB0.DAT",
                                                   "KVRAFFB0.DAT", "KVRATRB0.DAT", "KVRATRB2.DAT",
                                                   "KVRGRAB0.DAT", "KVRCLAB0.DAT", "KVRROMB0.DAT",
                                                   "KVRTEAB0.DAT", "KVRRULB0.DAT", "KVRSBJB0.DAT"};
    return files;
}

FolderBytes ReadFolderBytes(const std::string& folder) {
    FolderBytes files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // Upper case makes the keys independent of how the names are written on disk, and lets the
        // test below catch ".bak" as well.
        const std::string name = Upper(entry.path().filename().string());
        if (EndsWith(name, ".BAK")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The entry is made even for an empty file, so that it counts as present and not as
        // missing.
        files[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

FolderBytes OnlyFiles(const FolderBytes& files, const std::vector<std::string>& names) {
    FolderBytes only;
    for (const std::string& name : names) {
        // A name the folder doesn't have is passed over, so it is not expected later either.
        const auto found = files.find(Upper(name));
        if (found != files.end()) only.insert(*found);
    }
    return only;
}

std::string WithCycleLines(const std::string& basicSettings, const WeekCycle& cycle) {
    std::vector<std::string> lines = Lines(basicSettings);
    // The days per week are used just in week mode 0. In the other modes the six-day flag decides:
    // 1 gives 6 days, anything else 5.
    const int days = cycle.weekMode == 0 ? cycle.daysPerWeek : cycle.sixDayWeeks == 1 ? 6 : 5;
    // The first numbers are line indices counted from 0 with the header, not columns.
    const std::pair<std::size_t, int> values[] = {
        {7, days}, {19, cycle.weekMode}, {26, cycle.sixDayWeeks}};
    for (const auto& [at, value] : values) {
        char text[16];
        std::snprintf(text, sizeof text, "%4d", value);
        // A file with too few lines keeps its length; the missing setting is not added.
        if (at < lines.size()) lines[at] = text;
    }
    return Joined(lines);
}

FolderBytes FittedToCycle(FolderBytes files, const WeekCycle& cycle, int periods) {
    // The map is the function's own copy, so the caller's source files stay as they were read.
    for (auto& [name, bytes] : files) {
        if (name == "KVRLESB0.DAT") bytes = FittedSubjects(bytes, cycle);
        if (name == "KVRSPEB0.DAT") bytes = FittedSpecialSubjects(bytes, cycle);
        if (name == "KVRBAS00.DAT") bytes = WithCycleLines(bytes, cycle);
        if (name == "KVRATRB0.DAT") {
            // Must stay the same choice as in WithCycleLines, or the attribute blocks and the
            // basic settings would expect different numbers of days.
            const int days = cycle.weekMode == 0      ? cycle.daysPerWeek
                             : cycle.sixDayWeeks == 1 ? 6
                                                      : 5;
            bytes = FittedAttributes(bytes, days, periods);
        }
        // The second week gets 5 days whatever the six-day flag says.
        if (name == "KVRATRB2.DAT" && cycle.weekMode != 0)
            bytes = FittedAttributes(bytes, 5, periods);
    }
    // Removed after the loop, because erasing the element being visited would invalidate the
    // loop's iterator.
    if (cycle.weekMode == 0) files.erase("KVRATRB2.DAT");
    return files;
}

std::string WithSubjectUnits(const std::string& subjectNames,
                             const std::map<std::string, int>& unitsByCode) {
    std::vector<std::string> lines = Lines(subjectNames);
    // Starts at 1 to leave the header alone even if its first ten characters match a code.
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const auto found = unitsByCode.find(lines[n].substr(0, 10));
        // A line needs 39 characters for columns 36 to 38 to exist; shorter ones and codes not in
        // the map keep their text.
        if (found == unitsByCode.end() || lines[n].size() < 39) continue;
        char units[8];
        std::snprintf(units, sizeof units, "%3d", found->second);
        lines[n].replace(36, 3, units);
    }
    return Joined(lines);
}

std::string WithWeekTwoHours(const std::string& bytes, bool special, int hours) {
    std::vector<std::string> lines = Lines(bytes);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        if (!(special ? IsSpecialHead(lines[n]) : IsSubjectHead(lines[n]))) continue;
        lines[n] = WithNumber(lines[n], special ? kSpecialExtra : kSubjectExtra, hours);
        // Stops after the first head, so one record changes; without a head the records stay as
        // they are.
        break;
    }
    return Joined(lines);
}

int RecordCount(const std::string& bytes) {
    const std::vector<std::string> lines = Lines(bytes);
    // Empty bytes have no header to take off, so they count as 0 rather than -1.
    return lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
}

std::vector<std::string> RecordFaults(const FolderBytes& expected, const FolderBytes& actual,
                                      const std::string& where) {
    std::vector<std::string> faults;
    for (const auto& [name, bytes] : expected) {
        const std::string file = where + "/" + name;
        const auto found = actual.find(name);
        if (found == actual.end()) {
            faults.push_back(file + " is missing (" + std::to_string(RecordCount(bytes)) +
                             " records)");
            continue;
        }
        // Equal bytes need no closer look. Everything below explains a difference already known to
        // exist, so one file may give several lines.
        if (found->second == bytes) continue;
        std::vector<std::string> want = Lines(bytes), have = Lines(found->second);
        const bool header = !want.empty() && !have.empty() && want.front() == have.front();
        if (!header) faults.push_back(file + ": the header is not the one it should be");
        // The headers are judged separately above and removed here, so that a wrong one isn't
        // reported again as a record lacking and a record too many.
        if (!want.empty()) want.erase(want.begin());
        if (!have.empty()) have.erase(have.begin());
        // Sorted copies are compared because set_difference needs sorted input; want and have keep
        // their file order for the check below. Repeats count: a record expected twice and found
        // once is reported as one lacking.
        std::vector<std::string> sortedWant = want, sortedHave = have, lacks, extra;
        std::sort(sortedWant.begin(), sortedWant.end());
        std::sort(sortedHave.begin(), sortedHave.end());
        std::set_difference(sortedWant.begin(), sortedWant.end(), sortedHave.begin(),
                            sortedHave.end(), std::back_inserter(lacks));
        std::set_difference(sortedHave.begin(), sortedHave.end(), sortedWant.begin(),
                            sortedWant.end(), std::back_inserter(extra));
        if (!lacks.empty())
            faults.push_back(file + " lacks " + std::to_string(lacks.size()) + " of " +
                             std::to_string(want.size()) + " records, the first \"" +
                             lacks.front() + "\"");
        if (!extra.empty())
            faults.push_back(file + " has " + std::to_string(extra.size()) +
                             " records it should not, the first \"" + extra.front() + "\"");
        // The same records with the same counts, but in another sequence.
        if (lacks.empty() && extra.empty() && want != have)
            faults.push_back(file + " holds its records out of order");
        // Header and records agree although the bytes don't, which leaves the line ends, a missing
        // last one included.
        if (want == have && header) faults.push_back(file + " differs in its line ends");
    }
    // The first loop goes through the expected names and can't see extra files, so the actual ones
    // are checked against them here.
    for (const auto& [name, bytes] : actual) {
        if (expected.count(name) == 0) faults.push_back(where + "/" + name + " is left over");
    }
    return faults;
}

}  // namespace kvr::test
