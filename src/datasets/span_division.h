// The span division of a new data set: spans with their weeks and, per
// subject name, the weekly hours of each span against the annual figure;
// written as span folders whose subject names carry the span's hours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/subject_name_rec.h"
#include "datasets/annual_credits.h"

namespace kvr {

// One column of the division: the annual figures (entry 0, no dates) or a
// span with its dates (MMDD) and weeks.
struct SpanDivisionEntry {
    std::vector<std::int32_t> values;
    std::string start;
    std::string end;
    std::int32_t weeks = 1;
};

// What the numeric keypad gives back when it was cancelled.
inline constexpr int kKeypadCancelled = -100;

class SpanDivision {
  public:
    // The subject names of the folder's subject-name file and the annual
    // figures of its kvrylnb0.dat (zeros without one). The program's own
    // subject-name table is left as it was. The subject-name file is read
    // as the start reads it: when it is there and could not be read whole,
    // the user is told that the division is not made, and false is
    // returned; Write then writes nothing.
    bool Load(std::string_view folder);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const SubjectNameRec& Row(int row) const { return rows_[row]; }
    const AnnualCreditRec& Credit(int row) const { return credits_[row]; }
    // Entry 0 is the annual column, 1 and on the spans in order.
    int EntryCount() const { return static_cast<int>(entries_.size()); }
    const SpanDivisionEntry& Entry(int entry) const { return entries_[entry]; }

    // The rows of grade group 0-2 (codes ending in 1, 2, 3), in row order.
    std::vector<int> GroupRows(int group) const;
    std::int32_t GroupSum(int entry, int group) const;
    // The sum over the spans of the row's hours times the span's weeks.
    std::int32_t Total(int row) const;
    // -1 below the annual figure (black), 0 equal (blue), 1 above (red).
    int RowState(int row) const;

    // A new span with no hours and one week, in its place: its entry, or -1
    // refused (the message was shown).
    int AddSpan(std::string_view start, std::string_view end);
    // New dates for a span: its entry afterwards, or -1 refused.
    int MoveSpan(int entry, std::string_view start, std::string_view end);
    void RemoveSpan(int entry);
    // The keypad's result stored: weeks of 0 become 1, a cancelled keypad
    // stores nothing. False when nothing was stored.
    bool SetWeeks(int entry, int keypad);
    bool SetValue(int entry, int row, int keypad);

    // The span list as the confirmation lists it, "M/D-M/D" per line.
    std::string SpanLines() const;
    // Writes every span folder and the span list file into the data set's
    // folder as one step (the folders made whole under working names take
    // their names as the list is written). A failure is told and what the
    // division made is removed; 1 written, 0 not (nothing is written after
    // a Load that was not whole).
    int Write(std::string_view folder) const;

  private:
    bool Conflicts(std::string_view start, std::string_view end, int except) const;
    int Insert(SpanDivisionEntry entry);

    std::vector<SubjectNameRec> rows_;
    std::vector<AnnualCreditRec> credits_;
    std::vector<SpanDivisionEntry> entries_;
    // What Load told of a subject-name file not read whole; "" when it was.
    std::string notRead_;
};

// The files a span folder of the division is given from the data set.
const std::vector<std::string>& DivisionFolderFiles();

}  // namespace kvr
