// What the lesson-results screen decides: teacher, subject and week, the
// classes with their planned day counts, each class's row for the week,
// and the unit dialog's session over one class and week.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/actual_results.h"
#include "calendar/pair_choice.h"
#include "calendar/result_weeks.h"

namespace kvr {

class Host;

// What the term results screen gets from the results screen: its own copy
// of the plan, so that a later subject choice there changes nothing here.
struct TermResultsHandOver {
    std::array<char, 10> teacher{};
    std::array<char, 10> subject{};
    int teacherRecord = 0;
    std::vector<std::string> classes;
    std::vector<std::array<int, 366>> planned;
};

class ResultInput : public PairChoice {
  public:
    // slot: the plane of the hours the screen counts in (the curriculum
    // display 0, the results 1, the curriculum results 2).
    // The charts offer the pairs as their screens do: the display with
    // whole names, both with a special subject's first member only.
    explicit ResultInput(int slot = 1)
        : PairChoice(slot == 1 ? Style{} : Style{slot == 0 ? 10 : 8, true}), slot_(slot) {}
    void Open();
    bool ChooseTeacher(int index);
    // As the choice's, and the classes and their hours go with the chosen
    // teacher's delete.
    void Follow(const RowMap& teachers);
    // The classes of the pair; their plan from the hours over the spans
    // (the timetable being edited as the work file, nothing else written).
    bool ChooseSubject(int index);

    const std::vector<std::string>& Classes() const { return classes_; }
    // The planned day counts of class n (nullptr past the list).
    const int* Planned(int n) const;
    void SetPlanned(int n, const std::array<int, 366>& days);

    ResultWeek week;
    std::string WeekLabel() const { return ResultWeekLabel(week); }
    WeekResultRow Row(int n) const;
    ResultKey KeyOf(int n) const;

    TermResultsHandOver HandOver() const;

  private:
    int slot_;
    std::vector<std::string> classes_;
    std::vector<std::array<int, 366>> planned_;
};

// 単元内訳入力: the units of the pair with the hours held of one class in
// one week. 取 消 puts back what the class and week had when it opened.
class UnitResultSession {
  public:
    // False, after "単元がありません。", when the pair has no units.
    bool Begin(const ResultInput& input, int classIndex, Host& host);
    int Rows() const { return static_cast<int>(units_.size()); }
    // Ｎｏ, 単元名, 略称, 実績 of a row.
    std::array<std::string, 4> RowTexts(int row) const;
    int Hours(int row) const;
    int Total() const;
    // A typed actual for a row: its first two characters; not a number
    // keeps the value.
    void Enter(int row, std::string_view text);
    // 登 録: false, after the message, when the file could not be written.
    bool Register(Host& host);
    void Cancel();

  private:
    std::array<char, 10> teacher_{}, subject_{}, className_{};
    int week_ = 0;
    std::vector<int> units_;  // positions in the unit list
    std::vector<ActualResultNode> opened_;
    ResultKey Key() const { return {teacher_.data(), subject_.data(), className_.data()}; }
};

}  // namespace kvr
