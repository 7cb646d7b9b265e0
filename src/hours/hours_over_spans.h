// Lesson hours per class and day over the spans of the school year: each
// span counts with its own timetable, the current span with the timetable
// being edited (the work file "ST_TEMP.$$$" the caller wrote), and periods
// blocked by school events do not count. Nothing of the live tables, the
// week settings or the board is changed by a computation.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kvr {

inline constexpr int kHoursSlots = 4;
inline constexpr int kHoursColumns = 100;
inline constexpr int kHoursDays = 366;
inline constexpr int kHoursPeriods = 9;
// The slot of the hours screen; 0-2 belong to the curriculum screens.
inline constexpr int kHoursScreenSlot = 3;
// Blank codes or no columns: nothing was counted.
inline constexpr int kHoursNothingToCount = 20000;

// Hours per slot, column and day number (1 April = 0).
extern int g_dayHours[kHoursSlots][kHoursColumns][kHoursDays];
// The term totals SumHoursByTerm leaves.
extern int g_termHours1, g_termHours2, g_termHours3;

using HoursCode = std::array<char, 10>;

// Every span that counts, read once: its dates, week settings and the
// lessons of its timetable with what each lesson's piece stands for. A
// computation for many rows (the hours screen's 計算) reads the spans once
// and hands the reading to every call.
class HoursSpanReading {
  public:
    HoursSpanReading();
    ~HoursSpanReading();
    HoursSpanReading(const HoursSpanReading&) = delete;
    HoursSpanReading& operator=(const HoursSpanReading&) = delete;

    // Reads the span list and every span's files; the current span from the
    // live tables and the work file in the data-set folder. Each span's
    // files are read as the start reads the data set's: when one that is
    // there could not be read whole, the user is told which and that
    // nothing is counted, and false is returned (no span is counted).
    bool Read();
    // Every file that was there was read whole; a computation with a
    // reading that is not counts nothing.
    bool Whole() const { return whole_; }

    struct Piece {
        HoursCode key{};                  // 'L' pieces the subject-name code, 'J' their own
        std::vector<HoursCode> teachers;  // who gives the lesson
        std::vector<std::pair<HoursCode, HoursCode>> heads;  // head teacher, subject name
    };
    struct Lesson {
        int piece = 0;  // index into pieces
        int pass = 1;   // 2: the second week's file
        int day = 0;
        int period = 0;
        HoursCode className{};  // blank-free placeholder when the class has no name
        bool named = false;
    };
    struct Span {
        char number[2] = {' ', ' '};
        int startDay = -1;
        int endDay = -1;
        int weekMode = 0;
        int saturday = 0;
        bool used = false;  // its files were there: its days take its lessons
        std::vector<Piece> pieces;
        std::vector<Lesson> lessons;
    };
    const std::vector<Span>& Spans() const { return spans_; }

  private:
    std::vector<Span> spans_;
    bool whole_ = true;
};

// Writes the timetable being edited as the work file the current span
// counts with, in the span's own folder, in place of the one before. False
// when it could not be written: the user has been told, and no work file is
// left, so that no earlier timetable counts for the span.
bool WriteHoursWorkFile();

// One subject (subject-name code) or special subject (its code), every
// lesson of it: 20000 for a blank code, no columns or a reading of the
// spans that was not whole (told), else 0 with
// g_dayHours[slot] filled. columns are class names (the first ten bytes
// count); at most 100 are taken. reading may be nullptr: the spans are then
// read for this call.
int ComputeHoursForGrade(const char* code, const std::vector<std::string>& columns, int slot,
                         const HoursSpanReading* reading = nullptr);
// One teacher's lessons of one subject: slot 3 the hours screen's rule,
// any other slot ComputeHoursForTeacherInSlot.
int ComputeHoursForSpans(const char* teacher, const char* code,
                         const std::vector<std::string>& columns, int slot,
                         const HoursSpanReading* reading = nullptr);
// The curriculum screens' rule: the subject's head-row teacher gives it.
int ComputeHoursForTeacherInSlot(const char* teacher, const char* code,
                                 const std::vector<std::string>& columns, int slot,
                                 const HoursSpanReading* reading = nullptr);

// The hours of column in slot before the date (MMDD), and the three term
// totals from the term dates block; 20000 (totals untouched) for a blank
// code or a column outside the table.
int SumHoursByTerm(const char* code1, const char* code2, int column, const char* mmdd, int slot);

// The sum of column over days first ... last of slot (0 when last < first).
int SumDayHours(int slot, int column, int first, int last);

// Whether an event blocks the class at table position cls of grade: the
// whole school, its grade, or its class in one of the two class masks.
struct EventRec;
bool EventConcernsClass(const EventRec& event, int cls, int grade);

// The copy of the name dictionary the computation matches class names
// with, taken at the first call; freed when the hours screen closes.
void FreeHoursNameCopy();

}  // namespace kvr
