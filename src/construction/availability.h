// The blocked times of the board: class, teacher and room cells take the
// codes of the school, grades, duties, homerooms and meetings.
#pragma once

namespace kvr {

// Codes of the blocked times at class, grade and school level.
inline constexpr int kBlockedClass = -9;
inline constexpr int kBlockedGrade = -10;
inline constexpr int kBlockedSchool = -11;
inline constexpr int kTeacherRatherNot = -5;

// Recomputes the blocked-time states of every class, teacher and room cell;
// pieces and the violation bits of placed pieces stay.
void RebuildAvailability();

}  // namespace kvr
