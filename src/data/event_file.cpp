/*
 * Turns event records into fixed-column text lines and back, and keeps their class and grade marks
 * in step with the tables. In memory a mark is a bit for a table position, while the file holds
 * the record's code, so the class and grade tables must be filled before events are read. Any
 * change of position must therefore be carried into the marks. A delete closes the gap with the
 * Remove functions, and a reorder takes the codes beforehand and passes them to the matching
 * Follow function afterwards.
 */
#include "data/event_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "data/classes.h"
#include "data/code.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/event_rec.h"
#include "data/file_header.h"
#include "data/fixed_line.h"
#include "data/grade_rec.h"
#include "data/piece_links.h"
#include "data/record_line_files.h"
#include "data/school_class_rec.h"
#include "data/school_year_days.h"
#include "data/tables.h"
#include "data/text_file_reader.h"

namespace kvr {

namespace {

// A slot is a code and the comma after it, so codes begin at columns 41, 52, 63 and so on.
constexpr int kSlotStart = 41;
constexpr int kSlotWidth = 11;

// Class 30 is bit 29 of the first word and class 31 is bit 0 of the second. A number outside 1 to
// 62 is ignored, so callers pass lookup results and mapped positions of 0 without a test.
void MarkClass(EventRec* rec, int n) {
    if (n >= 1 && n <= 30) {
        rec->classMarks[0] |= 1u << (n - 1);
    } else if (n >= 31 && n <= kEventClassLimit) {
        rec->classMarks[1] |= 1u << (n - 31);
    }
}

bool ClassMarked(const EventRec& rec, int n) {
    if (n >= 1 && n <= 30) return (rec.classMarks[0] >> (n - 1) & 1u) != 0;
    if (n >= 31 && n <= kEventClassLimit) return (rec.classMarks[1] >> (n - 31) & 1u) != 0;
    return false;
}

// Takes four columns, month then day with nothing between them; DayAt reads the same layout back.
void PutDay(FixedLine& line, int column, int dayNumber) {
    int month = 0, day = 0;
    MonthAndDayOf(dayNumber, &month, &day);
    line.Number(column, month, 2).Number(column + 2, day, 2);
}

int DayAt(const LineFields& f, int column) {
    return SchoolYearDay(f.Number(column, 2), f.Number(column + 2, 2));
}

bool IsBlankLine(std::string_view line) {
    for (char c : line) {
        if (c != ' ' && c != '\t') return false;
    }
    return true;
}

}  // namespace

// The record is cleared first because the marks below are only ever added by OR.
void ParseEventLine(EventRec* rec, std::string_view line) {
    const LineFields f(line);
    *rec = EventRec{};
    CopyTextDbcsSafe(rec->name, f.Slice(0, 20), 20);
    rec->firstDay = DayAt(f, 21);
    rec->lastDay = DayAt(f, 26);
    // The column decides the period, not the digit: a '7' in column 33 marks period 3.
    for (int p = 1; p <= 9; ++p) {
        const char c = f.At(30 + p);
        if (c >= '1' && c <= '9') rec->periodMarks |= 1 << (p - 1);
    }
    rec->flag = f.At(40) == '1' ? 1 : 0;
    // Every slot up to the end of the line: the writer puts as many codes
    // as the marks hold.
    for (int column = kSlotStart; static_cast<std::size_t>(column) < line.size();
         column += kSlotWidth) {
        const std::string_view slot = f.Slice(column, kCodeLength);
        // The whole school replaces grade marks gathered from earlier slots and ends the scan;
        // class marks already set stay.
        if (!slot.empty() && slot[0] == 'A') {
            rec->gradeMarks = 1;
            break;
        }
        // A slot cut off by the end of the line is dropped, since the copy below needs a full
        // code's length.
        if (slot.size() < static_cast<std::size_t>(kCodeLength)) break;
        char code[kCodeLength];
        std::memcpy(code, slot.data(), kCodeLength);
        if (code[0] == 'C') {
            MarkClass(rec, FindClassByCode(code));
        } else if (code[0] == 'G') {
            const int g = FindGradeByCode(code);
            // Grade g sits on bit g, not g - 1, because bit 0 stands for the whole school.
            if (g >= 1 && g <= kEventGradeLimit) rec->gradeMarks |= 1 << g;
        }
    }
}

std::string FormatEventLine(const EventRec& rec) {
    FixedLine line(51);
    line.Text(0, std::string_view(rec.name, sizeof rec.name), 20).Comma(20);
    PutDay(line, 21, rec.firstDay);
    line.Comma(25);
    PutDay(line, 26, rec.lastDay);
    line.Comma(30);
    for (int p = 1; p <= 9; ++p) {
        if ((rec.periodMarks >> (p - 1) & 1) != 0)
            line.Text(30 + p, std::string(1, static_cast<char>('0' + p)), 1);
    }
    line.Text(40, rec.flag == 1 ? "1" : "0", 1);
    std::string text = line.str();
    // Only the exact value 1 is written as 'A', and then no class or grade codes follow it.
    if (rec.gradeMarks == 1) {
        text.replace(41, 1, "A");
        return text.substr(0, 51);
    }
    std::string codes;
    auto add = [&codes](const char* code) {
        if (!codes.empty()) codes += ',';
        codes.append(code, kCodeLength);
    };
    // Stops at the table's count as well as the mask's limit, because a mark beyond the last class
    // has no code to write.
    for (int n = 1; n <= g_classCount && n <= kEventClassLimit; ++n) {
        if (ClassMarked(rec, n)) add(g_classes[n - 1].code);
    }
    for (int g = 1; g <= g_gradeCount && g <= kEventGradeLimit; ++g) {
        if ((rec.gradeMarks >> g & 1) != 0) add(g_grades[g - 1].code);
    }
    // With no codes the line still keeps one blank slot, columns 41 to 50, which the parser passes
    // over.
    if (codes.empty()) return text.substr(0, 51);
    return text.substr(0, kSlotStart) + codes;
}

// Works from the position alone and never looks at the class table. Each event's marks are rebuilt
// in a copy, as the old ones are still being read.
void RemoveClassFromEvents(int n) {
    if (g_events == nullptr || n < 1 || n > kEventClassLimit) return;
    for (int e = 0; e < g_eventCount; ++e) {
        EventRec& rec = g_events[e];
        // Only a lost mark needs a save: marks that merely shift still name the same codes in the
        // file.
        if (ClassMarked(rec, n)) g_eventsModified = 1;
        EventRec moved = rec;
        moved.classMarks[0] = moved.classMarks[1] = 0;
        // Class 31 crosses from the second mask into the first.
        for (int k = 1; k <= kEventClassLimit; ++k) {
            // With n = 5, marks 3, 5 and 31 become 3 and 30.
            if (k != n && ClassMarked(rec, k)) MarkClass(&moved, k < n ? k : k - 1);
        }
        rec.classMarks[0] = moved.classMarks[0];
        rec.classMarks[1] = moved.classMarks[1];
    }
}

void RemoveGradeFromEvents(int n) {
    if (g_events == nullptr || n < 1 || n > kEventGradeLimit) return;
    for (int e = 0; e < g_eventCount; ++e) {
        const auto marks = static_cast<std::uint32_t>(g_events[e].gradeMarks);
        if ((marks >> n & 1u) != 0) g_eventsModified = 1;
        // Bit 0, the whole school, is below every grade and stays; an event
        // of the deleted grade alone is left with no grade rather than
        // widened to the whole school.
        const std::uint32_t below = marks & ((1u << n) - 1u);
        // With n = 2 and marks 1101 in binary, below is 0001 and above is 0100, giving 0101: grade
        // 3 is now grade 2. The limit of 30 keeps the shift by n + 1 within 32 bits.
        const std::uint32_t above = marks >> (n + 1) << n;
        g_events[e].gradeMarks = static_cast<std::int32_t>(below | above);
    }
}

namespace {

// Where each of the earlier positions (1-based) stands now, 0 for a record
// no longer in the table.
template <class Rec>
std::vector<int> NewPositions(const std::vector<std::string>& before, const Rec* rows, int count) {
    // Entry 0 is unused, so the result is indexed by the old 1-based position.
    std::vector<int> now(before.size() + 1, 0);
    for (std::size_t k = 0; k < before.size(); ++k) {
        for (int n = 1; n <= count && rows != nullptr; ++n) {
            if (CodesEqual(rows[n - 1].code, before[k].data())) {
                now[k + 1] = n;
                break;
            }
        }
    }
    return now;
}

// Returns copies of the codes, not pointers, because the reorder moves the records they came from.
template <class Rec>
std::vector<std::string> CodesInOrder(const Rec* rows, int count) {
    std::vector<std::string> codes;
    for (int n = 1; n <= count && rows != nullptr; ++n)
        codes.emplace_back(rows[n - 1].code, kCodeLength);
    return codes;
}

}  // namespace

std::vector<std::string> ClassOrder() {
    return CodesInOrder(g_classes, g_classCount);
}

std::vector<std::string> GradeOrder() {
    return CodesInOrder(g_grades, g_gradeCount);
}

// If classes A, B, C become C, A, B, the new positions are 2, 3, 1, and an event marking 1 and 3
// then marks 2 and 1. A class gone from the table maps to 0, which MarkClass drops.
void FollowClassOrder(const std::vector<std::string>& before) {
    if (g_events == nullptr) return;
    const std::vector<int> now = NewPositions(before, g_classes, g_classCount);
    const int last = std::min(static_cast<int>(before.size()), kEventClassLimit);
    for (int e = 0; e < g_eventCount; ++e) {
        EventRec& rec = g_events[e];
        EventRec moved = rec;
        moved.classMarks[0] = moved.classMarks[1] = 0;
        for (int k = 1; k <= last; ++k) {
            if (ClassMarked(rec, k)) MarkClass(&moved, now[static_cast<std::size_t>(k)]);
        }
        // An event marking both of two swapped classes ends with the same masks and needs no save.
        if (moved.classMarks[0] == rec.classMarks[0] && moved.classMarks[1] == rec.classMarks[1])
            continue;
        rec.classMarks[0] = moved.classMarks[0];
        rec.classMarks[1] = moved.classMarks[1];
        g_eventsModified = 1;
    }
}

void FollowGradeOrder(const std::vector<std::string>& before) {
    if (g_events == nullptr) return;
    const std::vector<int> now = NewPositions(before, g_grades, g_gradeCount);
    const int last = std::min(static_cast<int>(before.size()), kEventGradeLimit);
    for (int e = 0; e < g_eventCount; ++e) {
        const auto marks = static_cast<std::uint32_t>(g_events[e].gradeMarks);
        // Bit 0, the whole school, belongs to no grade and stays.
        std::uint32_t moved = marks & 1u;
        for (int k = 1; k <= last; ++k) {
            const int to = now[static_cast<std::size_t>(k)];
            // Without the lower bound, a vanished grade, mapped to 0, would set bit 0 and widen
            // the event to the whole school.
            if ((marks >> k & 1u) != 0 && to >= 1 && to <= kEventGradeLimit) moved |= 1u << to;
        }
        if (moved == marks) continue;
        g_events[e].gradeMarks = static_cast<std::int32_t>(moved);
        g_eventsModified = 1;
    }
}

// Returns 1 for a missing or empty file, 2 for a bad header and -1 when the table is full or
// absent. The count is zeroed first, so a failed open leaves no events, while -1 keeps those read
// so far.
int ReadEventFile(std::string_view folder, std::string_view baseName) {
    g_eventCount = 0;
    MakeDataFilePaths(folder, baseName);
    CTextFileReader reader;
    if (reader.Open(g_dataPath) != 0) return 1;
    std::string line;
    if (reader.NextLine(&line) == 0) return 1;
    if (CheckDataFileHeader(line) < 0) return 2;
    int result = 0;
    while (reader.NextLine(&line) != 0) {
        // Tested before the room check, so blank lines after the last event that fits do not give
        // -1.
        if (IsBlankLine(line)) continue;
        if (g_events == nullptr || g_eventCount >= g_maxEvents) {
            result = -1;
            break;
        }
        ParseEventLine(&g_events[g_eventCount++], line);
    }
    g_eventsModified = 0;
    return result;
}

// The filter accepts every record, so an event left with no class or grade is still written.
int WriteEventFile(std::string_view folder, std::string_view baseName) {
    return WriteRecordLines(
        folder, baseName, g_events, g_eventCount, g_eventsModified,
        [](const EventRec&) { return true; }, FormatEventLine);
}

}  // namespace kvr
