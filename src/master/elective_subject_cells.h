// What the course and student screens show of each elective subject: the
// rows are the marked subjects in table order, each with its name, the
// elective group that holds it, its teachers and rooms and its numbers.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kvr {

// 1-based subject rows of the marked subject heads, in table order.
std::vector<int> ElectiveSubjectRows();

// Name, abbreviation, group name, teachers, rooms, class count, consecutive
// length, units: the columns after the mark. The group name is blank when no
// group holds the subject.
using ElectiveSubjectCells = std::array<std::string, 8>;
ElectiveSubjectCells MakeElectiveSubjectCells(int subjectRow);

// The 20-byte name of the elective group whose members name the subject
// (the first such group in table order); empty when none does.
std::string ElectiveGroupNameOfSubject(int subjectRow);

// 選択群のソート of both screens: subject blocks ordered by their elective
// group, continuation rows kept with their heads; the pieces are relinked
// and rebuilt and the subjects saved.
void SortSubjectsByElectiveGroup();

// value right-aligned in width characters and then suffix; a value too wide
// for them fills them with "*" rather than showing other digits.
std::string FixedCount(int value, int width, const char* suffix = "");

}  // namespace kvr
