/*
 * Counts the lesson hours of one subject, for each class column and each day of the school year,
 * into one slot of g_dayHours. HoursSpanReading::Read first turns the span list and its timetable
 * files into lessons that point at described pieces. Compute then takes each usable span:
 * CountSpan tallies the matching lessons by week slot and lays them over the span's days, and
 * AddUnblockedHours adds up the periods that no event blocks. SumDayHours and SumHoursByTerm only
 * read a slot, so a computation must have filled it first. The tally arrays and the name copy are
 * globals shared by successive calls, so two computations must not overlap.
 */
#include "hours/hours_over_spans.h"

#include <algorithm>
#include <cstring>

#include "app_rules/school_calendar.h"
#include "base/fixed_number.h"
#include "base/host.h"
#include "construction/hours_dates.h"
#include "construction/span_master_tables.h"
#include "construction/timetable_snapshot.h"
#include "data/checked_load.h"
#include "data/code.h"
#include "data/data_paths.h"
#include "data/event_rec.h"
#include "data/file_image.h"
#include "data/name_dict_entry.h"
#include "data/native_path.h"
#include "data/opened_file.h"
#include "data/piece_links.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "datasets/span_dates.h"
#include "datasets/span_load_text.h"

namespace kvr {

// A slot holds the result of one computation at a time: the next one for the same slot wipes it,
// so a caller working through several subjects must take its sums in between.
int g_dayHours[kHoursSlots][kHoursColumns][kHoursDays];
int g_termHours1 = 0, g_termHours2 = 0, g_termHours3 = 0;

namespace {

// Week slots of the counters: two weeks of seven days.
constexpr int kWeekSlots = 14;

// Lessons by column, day of the year and period, before events are taken off. Periods index from
// 1, hence the extra element; element 0 stays unused.
int g_cellLessons[kHoursColumns][kHoursDays][kHoursPeriods + 1];
// Lessons of the span in hand by column and week slot: 0-6 are Sunday to Saturday of the first
// week, 7-13 those of the second.
int g_counter[kHoursColumns][kWeekSlots][kHoursPeriods + 1];
// 1 where an event blocks that day and period for the column in hand; rebuilt for each column.
unsigned char g_eventMask[kHoursDays][kHoursPeriods + 1];

// Owned here; nullptr means that no copy has been taken yet.
std::vector<NameDictEntry>* g_nameDictCopy = nullptr;

// Taken once and kept, even when the dictionary was empty at that moment, so later changes to the
// dictionary are not seen until FreeHoursNameCopy. That call also ends the life of the reference
// returned here.
const std::vector<NameDictEntry>& NameCopy() {
    if (g_nameDictCopy == nullptr) {
        g_nameDictCopy = new std::vector<NameDictEntry>();
        if (g_nameDict != nullptr && g_nameDictCount > 0) {
            g_nameDictCopy->assign(g_nameDict, g_nameDict + g_nameDictCount);
        }
    }
    return *g_nameDictCopy;
}

// Copies exactly ten bytes and adds no terminator, so text must have ten readable bytes.
HoursCode ToCode(const char* text) {
    HoursCode code{};
    std::memcpy(code.data(), text, code.size());
    return code;
}

bool IsBlank(const char* code, int width) {
    for (int i = 0; i < width; ++i) {
        if (code[i] != ' ' && code[i] != '\0') return false;
    }
    return true;
}

// A table of the kinds a span's pieces are looked up in: the live one for
// the current span, the span's own for the others.
struct PieceTables {
    // Borrowed pointers: the tables must outlive this struct. A count of 0 goes with an absent
    // table, so that Find never touches a null pointer.
    const PieceRec* pieces;
    int pieceCount;
    const SubjectRec* subjects;
    int subjectCount;
    const SpecialSubjectRec* specials;
    int specialCount;

    // Returns the 1-based row of the first match, 0 for none; callers subtract 1 before indexing.
    template <typename Rec>
    static int Find(const Rec* table, int count, const char* code) {
        for (int n = 0; n < count; ++n) {
            if (CodesEqual(table[n].code, code)) return n + 1;
        }
        return 0;
    }
};

// What the piece at 1-based row stands for: its matching key and teachers.
HoursSpanReading::Piece DescribePiece(const PieceTables& t, int row) {
    HoursSpanReading::Piece piece;
    const PieceRec& rec = t.pieces[row - 1];
    // A special subject is matched by its own code, while its teachers come from its member
    // subjects. Without a head row it keeps the key but has no teachers, so it can still match by
    // code alone.
    if (rec.subjectCode[0] == 'J') {
        piece.key = ToCode(rec.subjectCode);
        const int head = PieceTables::Find(t.specials, t.specialCount, rec.subjectCode);
        if (head == 0) return piece;
        const int members = std::max(0, t.specials[head - 1].memberCount);
        // Member rows stand directly after the head row: a head at row 4 with three members takes
        // rows 5 to 7, cut off at the end of the table.
        for (int m = head + 1; m <= head + members && m <= t.specialCount; ++m) {
            const int s =
                PieceTables::Find(t.subjects, t.subjectCount, t.specials[m - 1].memberSubjectCode);
            if (s == 0) continue;
            piece.teachers.push_back(ToCode(t.subjects[s - 1].teacherCode));
            // The pair lets a member lesson be found under the member's own subject name, which
            // the key, being the 'J' code, would not allow.
            piece.heads.emplace_back(ToCode(t.subjects[s - 1].teacherCode),
                                     ToCode(t.subjects[s - 1].subjectNameCode));
        }
        return piece;
    }
    const int s = PieceTables::Find(t.subjects, t.subjectCount, rec.subjectCode);
    if (s == 0) {
        // No subject: a key no row code has.
        piece.key.fill('\0');
        return piece;
    }
    const SubjectRec& head = t.subjects[s - 1];
    piece.key = ToCode(head.subjectNameCode);
    // Only the head row goes into heads, while the loop below puts the teacher of each of the
    // subject's rows into teachers. That is the difference between the two teacher rules in
    // Matches.
    piece.heads.emplace_back(ToCode(head.teacherCode), ToCode(head.subjectNameCode));
    // A row count of 0 or less still gives the head row itself.
    const int rows = std::max(1, head.rowCount);
    for (int k = 0; k < rows && s + k <= t.subjectCount; ++k) {
        piece.teachers.push_back(ToCode(t.subjects[s - 1 + k].teacherCode));
    }
    return piece;
}

// Reads the timetable lines of one file into span: 0, or the result of
// loading the file when it could not be read (1 missing or not opened, -1
// no memory, kReadFailed).
int ReadLessons(std::string_view path, int pass, const PieceTables& tables,
                HoursSpanReading::Span* span, std::vector<int>* pieceIndex) {
    FileImage image;
    const int loaded = image.Load(path, "時数計算");
    if (loaded != 0) return loaded;
    const std::vector<NameDictEntry>& names = NameCopy();
    char line[kImageLineWidth];
    bool first = true;
    while (image.NextLine(line, kImageLineWidth) != nullptr) {
        // The first line of the file is not a lesson and is passed over.
        if (first) {
            first = false;
            continue;
        }
        // Lines have fixed columns: piece code at 5, day at 16, period at 20, class code at 30. A
        // line whose piece is not in the tables is dropped.
        const int row = PieceTables::Find(tables.pieces, tables.pieceCount, line + 5);
        if (row == 0) continue;
        HoursSpanReading::Lesson lesson;
        lesson.pass = pass;
        lesson.day = FixedToInt(line + 16, 3);
        lesson.period = FixedToInt(line + 20, 3);
        // The period later indexes g_counter without another check, so it must be held to 1-9
        // here. The day has only its lower end checked; CounterSlot rejects those too large.
        if (lesson.period < 1 || lesson.period > kHoursPeriods || lesson.day < 0) continue;
        // The file gives a class code but columns are matched by name, so the code is translated
        // here. A lesson without an entry stays unnamed and falls in no column.
        for (const NameDictEntry& entry : names) {
            if (CodesEqual(entry.code, line + 30)) {
                lesson.className = ToCode(entry.name);
                lesson.named = true;
                break;
            }
        }
        // Maps a piece's table row to its place in span->pieces, -1 until its first lesson. The
        // caller passes the same vector for both week files, so a piece found in both is described
        // once.
        int& index = (*pieceIndex)[static_cast<std::size_t>(row - 1)];
        if (index < 0) {
            index = static_cast<int>(span->pieces.size());
            span->pieces.push_back(DescribePiece(tables, row));
        }
        lesson.piece = index;
        span->lessons.push_back(lesson);
    }
    return 0;
}

// The work file of the current span, in its own folder under the data
// set's root; "" without a root.
std::string HoursWorkPath() {
    // WriteHoursWorkFile writes and ReadSpanLessons reads through this one path, so both mean the
    // same file.
    if (g_dataSetDir.empty()) return std::string();
    return SnapshotPath(SpanFolderUnder(g_dataSetDir, g_currentSpan));
}

// What is said of a timetable file of the span that is there and could
// not be read whole, by the result of loading it.
std::string TimetableNotReadText(const SpanNode& node, const std::string& path, int loaded) {
    const std::size_t slash = path.find_last_of("\\/");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // kReadFailed is tested before the sign, so that it gets its own text whatever its value.
    const LoadTrouble trouble = loaded == kReadFailed ? LoadTrouble::kReadFailed
                                : loaded < 0          ? LoadTrouble::kNoMemory
                                                      : LoadTrouble::kUnreadable;
    return SpanFilesLead(&node) + name + " を読み込めませんでした。" + LoadTroubleText(trouble);
}

// notRead gathers, one line each, the files of the span that are there and
// could not be read whole: counting the span as if they were empty would
// give it no lessons.
void ReadSpanLessons(const SpanNode& node, bool current, HoursSpanReading::Span* span,
                     std::string* notRead) {
    // MakeTimetableFilePaths leaves its answer in the global path variables, so they are saved
    // here and put back at the end; otherwise the paths of another span would stay in force.
    const std::string dataPath = g_dataPath, bakPath = g_bakPath, tmpPath = g_tmpPath;
    if (current) {
        const PieceTables live{
            g_pieces,          g_pieces != nullptr ? g_pieceCount : 0,
            g_subjects,        g_subjects != nullptr ? g_subjectCount : 0,
            g_specialSubjects, g_specialSubjects != nullptr ? g_specialSubjectCount : 0};
        std::vector<int> index(static_cast<std::size_t>(std::max(0, live.pieceCount)), -1);
        const std::string work = HoursWorkPath();
        // The work file is read as pass 1 in each week mode, so CounterSlot takes its day numbers
        // as running on into the second week. If it cannot be read the span is merely left unused,
        // and nothing is added to notRead.
        span->used = !work.empty() && ReadLessons(work, 1, live, span, &index) == 0;
    } else {
        const std::string folder = SpanFolderPath(&node);
        SpanMasterTables tables;
        const KindsLoad load = LoadSpanMasterTables(folder, &tables);
        TellRecoveries(load, folder);
        if (!load.Whole()) {
            if (!notRead->empty()) *notRead += "\r\n";
            *notRead += KindsNotLoadedText(&node, load);
        } else if (!load.results.empty() && load.results.back() == 0) {
            const PieceTables own{
                tables.pieces.data(),          static_cast<int>(tables.pieces.size()),
                tables.subjects.data(),        static_cast<int>(tables.subjects.size()),
                tables.specialSubjects.data(), static_cast<int>(tables.specialSubjects.size())};
            std::vector<int> index(tables.pieces.size(), -1);
            const std::string name = SpanTimetableName(node);
            bool read = true;
            // Only a two-week span has a second file. Passes count from 1 but the path call takes
            // 0 or 1, and the first failure ends the loop.
            for (int pass = 1; read && pass <= (node.weekMode >= 1 ? 2 : 1); ++pass) {
                MakeTimetableFilePaths(folder, name, pass - 1);
                const std::string path = g_dataPath;
                const int loaded = ReadLessons(path, pass, own, span, &index);
                read = loaded == 0;
                // A span without its timetable counts as before; one whose
                // timetable is there but unread is not counted at all.
                if (!read && PathExists(path)) {
                    if (!notRead->empty()) *notRead += "\r\n";
                    *notRead += TimetableNotReadText(node, path, loaded);
                }
            }
            span->used = read;
        }
        // When the second week's file fails, the first week's lessons are already in the span;
        // they are dropped so that an unused span holds none.
        if (!span->used) {
            span->lessons.clear();
            span->pieces.clear();
        }
    }
    g_dataPath = dataPath;
    g_bakPath = bakPath;
    g_tmpPath = tmpPath;
}

// The week rule a computation counts a span with.
struct WeekRule {
    // 0 is a one-week timetable; other values use both weeks. Mode 2 also mirrors the first
    // Saturday, and in mode 3 the second file's days already run on from the first week.
    int weekMode;
    int saturday;
    // The last day number that belongs to the first week, such as 6 with Saturdays or 5 without;
    // higher numbers are in the second.
    int firstWeekDays;
};

// The counter slot of a lesson's day, -1 outside the cycle.
int CounterSlot(const HoursSpanReading::Lesson& lesson, const WeekRule& rule) {
    // Both week lengths must land on the same slots. Monday in the second file is day 1: with
    // six-day weeks 1 + 6 = 7, then + 1 for the Sunday gives 8; with five-day weeks 1 + 5 = 6,
    // then + 2 for the weekend gives 8 as well. In a one-week timetable day 7 is Sunday and
    // becomes 0.
    int day = lesson.day;
    if (rule.weekMode == 0) {
        if (day == 7) day = 0;
        return day >= 0 && day <= 6 ? day : -1;
    }
    if (lesson.pass == 2 && rule.weekMode != 3) day += rule.firstWeekDays;
    if (day > rule.firstWeekDays) day += rule.saturday != 0 ? 1 : 2;
    return day >= 0 && day < kWeekSlots ? day : -1;
}

// The Saturday of week 1 in the fixed two-week mode also stands at the
// cell the basic settings mirror it to.
int MirrorSlot(int period, const WeekRule& rule, int* mirrorPeriod) {
    if (period < 1 || period > g_periodsLimit) return -1;
    // The setting packs day and period as tens and units: 83 is day 8, period 3. With six days in
    // the first week, day 8 moves on by one for the Sunday and gives slot 9. A value of 0 or less
    // means no mirror cell.
    const int value = g_periodWeekValues[period - 1];
    if (value <= 0) return -1;
    int day = value / 10;
    *mirrorPeriod = value % 10;
    if (*mirrorPeriod < 1 || *mirrorPeriod > kHoursPeriods) return -1;
    if (day > rule.firstWeekDays) ++day;
    return day >= 0 && day < kWeekSlots ? day : -1;
}

// Compares all ten bytes, so the padding must agree too. If two columns carry the same name, the
// first takes all the lessons.
int ColumnOf(const HoursSpanReading::Lesson& lesson, const std::vector<HoursCode>& columns) {
    if (!lesson.named) return -1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == lesson.className) return static_cast<int>(i);
    }
    return -1;
}

// Grade looks at the key alone. Teacher also wants the teacher among all who give the piece.
// TeacherByName wants teacher and subject name together in one heads pair, so a co-teacher does
// not count.
enum class Match { Grade, Teacher, TeacherByName };

bool Matches(const HoursSpanReading::Piece& piece, Match match, const HoursCode& code,
             const HoursCode& teacher) {
    switch (match) {
        case Match::Grade:
            return piece.key == code;
        case Match::Teacher:
            return piece.key == code && std::find(piece.teachers.begin(), piece.teachers.end(),
                                                  teacher) != piece.teachers.end();
        case Match::TeacherByName:
            for (const auto& head : piece.heads) {
                if (head.first == teacher && head.second == code) return true;
            }
            return false;
    }
    return false;
}

// False as well for days past the end of the year, which CountSpan may ask about in the last week.
bool IsMonthStart(int day, int schoolYear) {
    for (int month = 1; month <= 12; ++month) {
        if (HoursDayNumber(month, 1, schoolYear) == day) return true;
    }
    return false;
}

// Works in two steps: tally the span's matching lessons into week slots, then copy the right slot
// to each day of the span.
void CountSpan(const HoursSpanReading::Span& span, const WeekRule& rule, Match match,
               const HoursCode& code, const HoursCode& teacher,
               const std::vector<HoursCode>& columns) {
    const int columnCount = static_cast<int>(columns.size());
    for (int i = 0; i < columnCount; ++i) std::memset(g_counter[i], 0, sizeof g_counter[i]);
    // Remembers the answer for each piece (-1 not asked yet), since many lessons share a piece and
    // the comparison walks its teachers.
    std::vector<signed char> matched(span.pieces.size(), -1);
    for (const HoursSpanReading::Lesson& lesson : span.lessons) {
        signed char& m = matched[static_cast<std::size_t>(lesson.piece)];
        if (m < 0)
            m = Matches(span.pieces[static_cast<std::size_t>(lesson.piece)], match, code, teacher)
                    ? 1
                    : 0;
        if (m == 0) continue;
        const int column = ColumnOf(lesson, columns);
        if (column < 0) continue;
        const int slot = CounterSlot(lesson, rule);
        if (slot < 0) continue;
        // Adds rather than sets, so several matching lessons of a class in the same period count
        // separately.
        ++g_counter[column][slot][lesson.period];
        int mirrorPeriod = 0;
        if (rule.weekMode == 2 && slot == 6) {
            const int mirror = MirrorSlot(lesson.period, rule, &mirrorPeriod);
            if (mirror >= 0) ++g_counter[column][mirror][mirrorPeriod];
        }
    }
    const bool twoWeeks = rule.weekMode != 0;
    // The walk starts at 1 April even for a span that begins later, so that weekday and week are
    // right when its first day is reached.
    int weekday = DayOfWeek(4, 1);
    int week = 0;
    for (int d = 0; d < kHoursDays; ++d) {
        // Days outside the span keep what other spans laid there; on a shared day the span counted
        // later replaces the earlier one.
        if (d >= span.startDay && d <= span.endDay) {
            // For example, Wednesday (3) of the second week is slot 1 * 7 + 3 = 10.
            const int slot = twoWeeks ? week * 7 + weekday : weekday;
            for (int i = 0; i < columnCount; ++i) {
                for (int p = 1; p <= kHoursPeriods; ++p) {
                    g_cellLessons[i][d][p] = g_counter[i][slot][p];
                }
            }
        }
        if (++weekday > 6) {
            weekday = 0;
            if (twoWeeks) {
                week = 1 - week;
                // Day d is a Saturday here, so d + 1 to d + 6 are the coming Sunday to Friday. If
                // a month begins on one of them, that week is a first week again; a month
                // beginning on a Saturday does not restart the alternation.
                for (int k = 1; k <= 6; ++k) {
                    if (IsMonthStart(d + k, g_schoolYear)) week = 0;
                }
            }
        }
    }
}

// The class at the table position a column's name gives (0 for none).
int ClassOfColumn(const HoursCode& name) {
    // The first entry with this name decides: if its code is not in the class table the answer is
    // 0, and later entries of the same name are not tried.
    for (const NameDictEntry& entry : NameCopy()) {
        if (std::memcmp(entry.name, name.data(), name.size()) != 0) continue;
        for (int k = 1; k <= g_classCount && g_classes != nullptr; ++k) {
            if (CodesEqual(g_classes[k - 1].code, entry.code)) return k;
        }
        return 0;
    }
    return 0;
}

void AddUnblockedHours(int slot, const std::vector<HoursCode>& columns) {
    // The clamp keeps the period index inside g_eventMask whatever the setting holds.
    const int periods = std::clamp(g_periodsPerDay, 0, kHoursPeriods);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int cls = ClassOfColumn(columns[i]);
        // A column without a class gets grade 0, and then only events for the whole school block
        // it.
        const int grade = cls > 0 ? GetGradeOfClass(cls) : 0;
        std::memset(g_eventMask, 0, sizeof g_eventMask);
        for (int e = 0; e < g_eventCount && g_events != nullptr; ++e) {
            const EventRec& event = g_events[e];
            if (!EventConcernsClass(event, cls, grade)) continue;
            // Cut to the days of the table, so an event reaching over either end of the year marks
            // just the part inside; one wholly outside marks nothing.
            const int first = std::max(0, event.firstDay);
            const int last = std::min(kHoursDays - 1, event.lastDay);
            for (int p = 1; p <= periods; ++p) {
                // Bit 0 stands for period 1.
                if ((event.periodMarks >> (p - 1) & 1) == 0) continue;
                for (int d = first; d <= last; ++d) g_eventMask[d][p] = 1;
            }
        }
        int* hours = g_dayHours[slot][i];
        for (int d = 0; d < kHoursDays; ++d) {
            for (int p = 1; p <= kHoursPeriods; ++p) {
                // The slot was wiped at the start of the computation, so these additions start
                // from zero.
                if (g_eventMask[d][p] == 0) hours[d] += g_cellLessons[i][d][p];
            }
        }
    }
}

// Pads short names with blanks to ten bytes and cuts longer ones, as the comparison needs.
// Stopping at kHoursColumns keeps the column index inside the global arrays.
std::vector<HoursCode> ColumnCodes(const std::vector<std::string>& columns) {
    std::vector<HoursCode> codes;
    for (const std::string& name : columns) {
        if (static_cast<int>(codes.size()) >= kHoursColumns) break;
        HoursCode code;
        code.fill(' ');
        std::memcpy(code.data(), name.data(), std::min(name.size(), code.size()));
        codes.push_back(code);
    }
    return codes;
}

// Wipes the chosen slot and the shared day table but leaves the other slots alone. The day table
// must go too, because CountSpan writes only the days of its span.
void Clear(int slot) {
    std::memset(g_dayHours[slot], 0, sizeof g_dayHours[slot]);
    std::memset(g_cellLessons, 0, sizeof g_cellLessons);
}

// Shared by the three public computations; teacher is nullptr when only the code matters.
int Compute(Match match, const char* teacher, const char* code,
            const std::vector<std::string>& columnNames, int slot,
            const HoursSpanReading* reading) {
    if (slot < 0 || slot >= kHoursSlots) return kHoursNothingToCount;
    // Done before the codes are checked, so a call that counts nothing leaves zeros and not the
    // hours of the previous subject. Only a slot outside the table returns before this.
    Clear(slot);
    if (IsBlank(code, kCodeLength) || (teacher != nullptr && IsBlank(teacher, kCodeLength)) ||
        columnNames.empty()) {
        return kHoursNothingToCount;
    }
    NameCopy();
    HoursSpanReading own;
    if (reading == nullptr) {
        own.Read();
        reading = &own;
    }
    // Catches both a reading handed in and the one just made, whose result was not looked at
    // above.
    if (!reading->Whole()) return kHoursNothingToCount;
    const std::vector<HoursCode> columns = ColumnCodes(columnNames);
    const HoursCode codeKey = ToCode(code);
    HoursCode teacherKey{};
    if (teacher != nullptr) teacherKey = ToCode(teacher);
    for (const HoursSpanReading::Span& span : reading->Spans()) {
        if (!span.used) continue;
        // Starts from the week settings in force; the grade rule then replaces the Saturday and
        // week length with the span's own.
        WeekRule rule{span.weekMode, g_sixDayWeeks, g_firstWeekDays};
        if (match == Match::Grade) {
            // Each span counts with its own Saturdays; the teachers' counts
            // keep the current span's, as the curriculum screens expect.
            rule.saturday = span.saturday;
            if (span.weekMode != 0) rule.firstWeekDays = span.saturday != 0 ? 6 : 5;
        }
        CountSpan(span, rule, match, codeKey, teacherKey, columns);
    }
    // Runs once after all spans, since the day table then holds the whole year; running it per
    // span would add earlier spans' days again.
    AddUnblockedHours(slot, columns);
    return 0;
}

}  // namespace

HoursSpanReading::HoursSpanReading() = default;
HoursSpanReading::~HoursSpanReading() = default;

// Collects the troubles of all spans before telling the user, so that one message names them
// together.
bool HoursSpanReading::Read() {
    spans_.clear();
    std::string notRead;
    NameCopy();
    // A data set without a span list is the whole year alone, the current
    // span, kept with the week settings in force.
    SpanNode wholeYear{};
    std::memcpy(wholeYear.number, "01", 2);
    std::memcpy(wholeYear.start, "0401", 4);
    std::memcpy(wholeYear.end, "0331", 4);
    wholeYear.weekMode = static_cast<std::uint8_t>(g_weekMode);
    wholeYear.alternateSaturday = static_cast<std::uint8_t>(g_sixDayWeeks != 0 ? 1 : 0);
    std::memset(wholeYear.timetableName, ' ', sizeof wholeYear.timetableName);
    // The stand-alone node has no successor, so the loop below runs once with it, and it is its
    // own current span.
    const SpanNode* list = g_spanList != nullptr ? g_spanList : &wholeYear;
    const SpanNode* currentSpan = g_spanList != nullptr ? g_currentSpan : &wholeYear;
    bool firstEntry = true;
    for (const SpanNode* node = list; node != nullptr; node = node->next) {
        // Compared by number and not by address; with a list but no current span, no entry counts
        // as current.
        const bool current =
            currentSpan != nullptr && std::memcmp(node->number, currentSpan->number, 2) == 0;
        const bool named = !IsBlank(node->timetableName, 8);
        // The first entry is taken even without a timetable name; later ones need a name or must
        // be the current span.
        if (firstEntry || current || named) {
            Span span;
            std::memcpy(span.number, node->number, 2);
            span.startDay = HoursDayNumberOf(node->start, g_schoolYear);
            span.endDay = HoursDayNumberOf(node->end, g_schoolYear);
            // A first span whose start gives no valid day begins on 1 April, so that the start of
            // the year is not left out.
            if (firstEntry && span.startDay < 0) span.startDay = 0;
            span.weekMode = node->weekMode;
            span.saturday = node->alternateSaturday;
            ReadSpanLessons(*node, current, &span, &notRead);
            spans_.push_back(std::move(span));
        }
        firstEntry = false;
        if (static_cast<int>(spans_.size()) >= kMaxSpans) break;
    }
    whole_ = notRead.empty();
    if (whole_) return true;
    // One unread file discards all spans, since totals without that span would look complete but
    // be too low.
    spans_.clear();
    CurrentHost().ShowText(notRead + "\r\n時数は計算していません。", "時数計算",
                           MessageIcon::kWarning);
    return false;
}

int ComputeHoursForGrade(const char* code, const std::vector<std::string>& columns, int slot,
                         const HoursSpanReading* reading) {
    return Compute(Match::Grade, nullptr, code, columns, slot, reading);
}

int ComputeHoursForSpans(const char* teacher, const char* code,
                         const std::vector<std::string>& columns, int slot,
                         const HoursSpanReading* reading) {
    // The slot picks the rule: the hours screen accepts any teacher of the subject's rows, other
    // slots only the head pairs.
    if (slot != kHoursScreenSlot) {
        return ComputeHoursForTeacherInSlot(teacher, code, columns, slot, reading);
    }
    return Compute(Match::Teacher, teacher, code, columns, slot, reading);
}

int ComputeHoursForTeacherInSlot(const char* teacher, const char* code,
                                 const std::vector<std::string>& columns, int slot,
                                 const HoursSpanReading* reading) {
    return Compute(Match::TeacherByName, teacher, code, columns, slot, reading);
}

// Both ends count. The range is cut to the table, so callers may pass a day of -1 or one past the
// year's end.
int SumDayHours(int slot, int column, int first, int last) {
    if (slot < 0 || slot >= kHoursSlots || column < 0 || column >= kHoursColumns) return 0;
    first = std::max(0, first);
    last = std::min(kHoursDays - 1, last);
    int sum = 0;
    for (int d = first; d <= last; ++d) sum += g_dayHours[slot][column][d];
    return sum;
}

// The two codes are only checked for blanks and choose nothing: the hours summed are those the
// last computation left in the slot.
int SumHoursByTerm(const char* code1, const char* code2, int column, const char* mmdd, int slot) {
    if (IsBlank(code1, kCodeLength) || IsBlank(code2, kCodeLength) || column < 0 ||
        column >= kHoursColumns || slot < 0 || slot >= kHoursSlots) {
        return kHoursNothingToCount;
    }
    // Comes after the check, so a refused call leaves the totals of the one before.
    g_termHours1 = g_termHours2 = g_termHours3 = 0;
    const int before = HoursDayNumberOf(mmdd, g_schoolYear);
    // The date itself is left out: "0501" is day 30, so days 0 to 29, all of April, are summed.
    // For "0401" the range is empty and the result 0.
    const int result = SumDayHours(slot, column, 0, before - 1);
    int* totals[3] = {&g_termHours1, &g_termHours2, &g_termHours3};
    for (int term = 0; term < 3 && g_termDatesBlock != nullptr; ++term) {
        // Each term takes eight bytes from offset 24, its first and last day as MMDD: the second
        // term starts at 32 and its last day is at 36.
        const char* dates = g_termDatesBlock + 24 + term * 8;
        const int first = HoursDayNumberOf(dates, g_schoolYear);
        const int last = HoursDayNumberOf(dates + 4, g_schoolYear);
        // A term with an invalid date keeps its total of 0, and the other terms are still summed.
        if (first < 0 || last < 0) continue;
        *totals[term] = SumDayHours(slot, column, first, last);
    }
    return result;
}

bool EventConcernsClass(const EventRec& event, int cls, int grade) {
    // Bit 0 of gradeMarks is the whole school, so grade n has bit n.
    if ((event.gradeMarks & 1) != 0) return true;
    if (grade >= 1 && grade <= 30 && (event.gradeMarks >> grade & 1) != 0) return true;
    if (cls >= 1 && cls <= 30) return (event.classMarks[0] >> (cls - 1) & 1u) != 0;
    // The first mask ends at class 30, so class 31 is bit 0 of the second and class 62 is its bit
    // 31.
    if (cls >= 31 && cls <= 62) return (event.classMarks[1] >> (cls - 31) & 1u) != 0;
    return false;
}

// May be called with no copy taken. The next computation copies the dictionary as it stands then.
void FreeHoursNameCopy() {
    delete g_nameDictCopy;
    g_nameDictCopy = nullptr;
}

bool WriteHoursWorkFile() {
    const std::string work = HoursWorkPath();
    if (!work.empty()) {
        // The old file goes first, so a failed write cannot leave an earlier timetable to be
        // counted; the second removal takes away a partly written one.
        RemoveFile(work);
        if (WriteTimetableSaveFile(-1, 0, work, 0) == 0) return true;
        RemoveFile(work);
    }
    CurrentHost().ShowText(
        "作業ファイル ST_TEMP.$$$ が書き込めなかったため、時数を計算できませんでした。", "時数計算",
        MessageIcon::kInformation);
    return false;
}

}  // namespace kvr
