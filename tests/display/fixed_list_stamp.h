// The time the printed lists' tests stamp their page headers with:
// 7 April 2026, 9:05, so that a header reads "26/ 4/ 7" and " 9: 5".
#pragma once

#include <ctime>

namespace kvr::test {

inline std::tm FixedListStamp() {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 3;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    return t;
}

}  // namespace kvr::test
