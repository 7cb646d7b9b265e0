// The three supervision counters of a teacher record: what the teacher file
// holds in three-digit fields, so no count goes beyond 999.
#pragma once

#include <string_view>

namespace kvr::exam {

inline constexpr int kSelfStudy = 0;
inline constexpr int kExamResults = 1;
inline constexpr int kExamAnnual = 2;
inline constexpr int kCounterLimit = 999;
inline constexpr char kNoMoreMessage[] = "これ以上は設定できません｡";

// A counter typed by hand: digits only, 0-99; anything else keeps old.
int ParseTypedCounter(std::string_view text, int old);

// Adds each teacher's count (indexed by 0-based table position) to its
// counter: all or nothing. A sum beyond 999 shows kNoMoreMessage with the
// caption and changes nothing. Sets g_teachersModified when it adds.
bool AddToCounters(int counter, const int* counts, int teacherCount, const char* caption);

}  // namespace kvr::exam
