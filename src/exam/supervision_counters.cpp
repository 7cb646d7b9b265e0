/*
 * Reads a hand-typed counter and adds a batch of counts to one counter of the teacher table.
 * AddToCounters checks the whole batch before it writes, so a refusal leaves no record half
 * updated.
 */
#include "exam/supervision_counters.h"

#include "base/host.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr::exam {

int ParseTypedCounter(std::string_view text, int old) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Two digits at most: " 7 " gives 7, while "100" and blanks keep old.
    if (text.empty() || text.size() > 2) return old;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return old;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool AddToCounters(int counter, const int* counts, int teacherCount, const char* caption) {
    for (int t = 0; t < teacherCount; ++t) {
        // At 998 a count of 1 passes and 2 is refused.
        if (counts[t] > kCounterLimit - g_teachers[t].supervision[counter]) {
            CurrentHost().ShowText(kNoMoreMessage, caption, MessageIcon::kInformation);
            return false;
        }
    }
    bool added = false;
    for (int t = 0; t < teacherCount; ++t) {
        g_teachers[t].supervision[counter] += counts[t];
        added = added || counts[t] != 0;
    }
    if (added) g_teachersModified = 1;
    return true;
}

}  // namespace kvr::exam
