/*
 * Runs the entry of lesson results in two stages. ResultInput adds to the teacher and subject
 * choice the pair's classes, their planned hours per day and a week. UnitResultSession then takes
 * one class and week from it and edits hours per unit directly in g_actualList. Edits stay in
 * memory until Register writes them, and Cancel falls back to a copy of the list.
 */
#include "calendar/result_input.h"

#include <cstdio>
#include <cstring>

#include "base/host.h"
#include "calendar/calendar_fields.h"
#include "calendar/unit_list.h"
#include "data/data_paths.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "hours/hours_over_spans.h"

namespace kvr {

void ResultInput::Open() {
    OpenChoice();
    classes_.clear();
    planned_.clear();
    week = FirstResultWeek();
}

bool ResultInput::ChooseTeacher(int index) {
    // A refused choice, such as the same teacher again, keeps the classes and plans already
    // loaded.
    if (!PairChoice::ChooseTeacher(index)) return false;
    classes_.clear();
    planned_.clear();
    return true;
}

void ResultInput::Follow(const RowMap& teachers) {
    PairChoice::Follow(teachers);
    // A teacher who survives the delete keeps classes and plans, since only the record number has
    // moved.
    if (TeacherIndex() >= 0) return;
    classes_.clear();
    planned_.clear();
}

bool ResultInput::ChooseSubject(int index) {
    if (!PairChoice::ChooseSubject(index)) return false;
    classes_ = ChartClasses(TeacherRecord(), SubjectCode());
    // planned_ gets one zeroed year per class before anything can fail. The early returns below
    // still report true: the subject is chosen, only its plan stays at zero.
    planned_.assign(classes_.size(), std::array<int, 366>{});
    if (!WriteHoursWorkFile()) return true;
    if (ComputeHoursForTeacherInSlot(TeacherCode(), SubjectCode(), classes_, slot_) != 0)
        return true;
    // The hours table has kHoursColumns columns, so classes beyond that keep a zero plan. The copy
    // takes 366 ints from each column.
    for (std::size_t n = 0; n < classes_.size() && n < kHoursColumns; ++n)
        std::memcpy(planned_[n].data(), g_dayHours[slot_][n], sizeof planned_[n]);
    return true;
}

const int* ResultInput::Planned(int n) const {
    if (n < 0 || n >= static_cast<int>(planned_.size())) return nullptr;
    return planned_[static_cast<std::size_t>(n)].data();
}

void ResultInput::SetPlanned(int n, const std::array<int, 366>& days) {
    if (n >= 0 && n < static_cast<int>(planned_.size()))
        planned_[static_cast<std::size_t>(n)] = days;
}

// n must be a valid class position; Row checks it before calling here.
ResultKey ResultInput::KeyOf(int n) const {
    return {TeacherCode(), SubjectCode(), classes_[static_cast<std::size_t>(n)].data()};
}

WeekResultRow ResultInput::Row(int n) const {
    if (n < 0 || n >= static_cast<int>(classes_.size())) return {};
    return ComputeWeekResultRow(Planned(n), KeyOf(n), week);
}

TermResultsHandOver ResultInput::HandOver() const {
    TermResultsHandOver handOver;
    std::memcpy(handOver.teacher.data(), TeacherCode(), 10);
    std::memcpy(handOver.subject.data(), SubjectCode(), 10);
    handOver.teacherRecord = TeacherRecord();
    handOver.classes = classes_;
    handOver.planned = planned_;
    return handOver;
}

bool UnitResultSession::Begin(const ResultInput& input, int classIndex, Host& host) {
    if (!input.HasChoice() || classIndex < 0 ||
        classIndex >= static_cast<int>(input.Classes().size()))
        return false;
    // The codes are copied, so a later choice on the screen does not redirect an open session.
    // Each class string must hold at least 10 bytes.
    std::memcpy(teacher_.data(), input.TeacherCode(), 10);
    std::memcpy(subject_.data(), input.SubjectCode(), 10);
    std::memcpy(className_.data(), input.Classes()[static_cast<std::size_t>(classIndex)].data(),
                10);
    week_ = input.week.weekNumber;
    units_ = UnitRun(teacher_.data(), subject_.data());
    if (units_.empty()) {
        host.ShowText("単元がありません。", "実績入力", MessageIcon::kInformation);
        return false;
    }
    // The snapshot takes the whole list, so Cancel puts back the results of all classes and weeks,
    // not only this one. It is taken last: Cancel belongs to a session whose Begin returned true.
    opened_ = g_actualList;
    return true;
}

int UnitResultSession::Hours(int row) const {
    if (row < 0 || row >= Rows()) return 0;
    // units_ holds positions, not copies, so g_unitList must keep its order and size while the
    // session is open. The unit's seqNo, together with the key and week, finds the result.
    const UnitNode& unit =
        g_unitList[static_cast<std::size_t>(units_[static_cast<std::size_t>(row)])];
    return ResultHours(Key(), unit.seqNo, week_);
}

std::array<std::string, 4> UnitResultSession::RowTexts(int row) const {
    std::array<std::string, 4> texts;
    if (row < 0 || row >= Rows()) return texts;
    const UnitNode& unit =
        g_unitList[static_cast<std::size_t>(units_[static_cast<std::size_t>(row)])];
    char number[16];
    std::snprintf(number, sizeof number, "%2d", row + 1);
    texts[0] = number;
    texts[1] = TrimmedField(unit.name, 30);
    texts[2] = TrimmedField(unit.abbrev, 2);
    texts[3] = std::to_string(Hours(row));
    return texts;
}

int UnitResultSession::Total() const {
    int total = 0;
    for (int row = 0; row < Rows(); ++row) total += Hours(row);
    return total;
}

void UnitResultSession::Enter(int row, std::string_view text) {
    if (row < 0 || row >= Rows()) return;
    const int old = Hours(row);
    // The old value is the fallback for text that is no number, so such input ends at the
    // comparison below and leaves the list alone.
    const int value = ParseActualInput(text, old);
    if (value == old) return;
    const UnitNode& unit =
        g_unitList[static_cast<std::size_t>(units_[static_cast<std::size_t>(row)])];
    SetResultHours(Key(), unit.seqNo, week_, value);
}

bool UnitResultSession::Register(Host& host) {
    if (WriteActualFile(g_baseDir, host)) {
        // After a successful write the snapshot moves forward, so a later Cancel goes back to what
        // was written. After a failed one the edits and the older snapshot both remain, and the
        // user can retry or cancel.
        opened_ = g_actualList;
        return true;
    }
    host.ShowText(kActualWriteFailed, kActualCaption, MessageIcon::kInformation);
    return false;
}

void UnitResultSession::Cancel() {
    g_actualList = opened_;
}

}  // namespace kvr
