/*
 * Sets up the school year globals and appends whole-school events to the global event table for
 * the calendar tests.
 */
#include "calendar_fixture.h"

#include <cstring>

#include "app_rules/school_calendar.h"
#include "base/fixed_field.h"
#include "data/event_rec.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr::test {

void UseSchoolYear(int year) {
    g_schoolYear = year;
    SetMonthStartDays(year);
    SetMonthDays(year);
}

EventRec& AddEvent(const char* name, int m1, int d1, int m2, int d2) {
    EventRec& event = g_events[g_eventCount++];
    // Cleared first, so fields not set below are 0 whatever the slot held before.
    std::memset(&event, 0, sizeof event);
    std::memcpy(event.name, ToField(name, 20).data(), 20);
    event.firstDay = SchoolYearDay(m1, d1);
    event.lastDay = SchoolYearDay(m2, d2);
    // The nine low bits, one for each period.
    event.periodMarks = 0x1FF;
    event.gradeMarks = 1;
    // Refers to the table's own slot, so a test can change the event afterwards.
    return event;
}

}  // namespace kvr::test
