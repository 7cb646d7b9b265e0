// What the calendar tests set up alike: the school year's month tables and
// events of the whole school added to the table.
#pragma once

namespace kvr {
struct EventRec;
}

namespace kvr::test {

// g_schoolYear and the month tables of that school year.
void UseSchoolYear(int year);
// An event of the whole school, every period, appended to the table.
EventRec& AddEvent(const char* name, int m1, int d1, int m2, int d2);

}  // namespace kvr::test
