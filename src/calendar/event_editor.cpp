/*
 * Drives the events screen: a month calendar with day marks, and a panel holding a working copy of
 * one event. The mode decides what input does: in view mode a click loads events from g_events,
 * while in an edit it can fill the active date box. NewEvent or ChangeEvent starts an edit, the
 * setters alter the panel alone, and Register writes it to the table or CancelEdit drops it. The
 * marks are derived from the table, so they are rebuilt whenever the month or the table changes.
 */
#include "calendar/event_editor.h"

#include <cstdio>
#include <cstring>

#include "app_rules/school_calendar.h"
#include "app_rules/screen_entry.h"
#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "base/host.h"
#include "data/event_rec.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr int kTableFullMessage = 97;
constexpr int kEndDateMessage = 101;
constexpr int kDateOrderMessage = 102;
constexpr int kStartDateMessage = 126;

// Both ends are inclusive, and the numbers count days of the school year, so an event running over
// New Year still has firstDay below lastDay.
bool Covers(const EventRec& event, int dayNumber) {
    return event.firstDay <= dayNumber && dayNumber <= event.lastDay;
}

bool ValidDate(int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= g_monthDays[month];
}

std::string TwoDigitText(int value) {
    if (value == 0) return "";
    char text[16];
    std::snprintf(text, sizeof text, "%2d", value);
    return text;
}

}  // namespace

void EventEditor::Open() {
    year = g_schoolYear;
    month = 4;
    selectedDay = 0;
    mode = kEventView;
    activeBox = kNoBox;
    changed = false;
    savedIndex_ = -1;
    ClearPanel();
    RebuildMarks();
    SetPending();
}

std::string EventEditor::Caption() const {
    char text[32];
    std::snprintf(text, sizeof text, "%4d 年 %2d 月", year, month);
    return text;
}

std::string EventEditor::DayText(int day) const {
    if (day < 0 || day >= DaysShown()) return "";
    return TwoDigitText(day + 1) + (marks[day] != 0 ? "*" : "");
}

int EventEditor::DaysShown() const {
    return g_monthDays[month] < 31 ? g_monthDays[month] : 31;
}

int EventEditor::FirstColumn() const {
    return DayOfWeek(month, 1);
}

bool EventEditor::MoveMonth(int delta) {
    if (delta < 0) {
        if (month == 4) return false;
        // The school year runs April to March, so the calendar year changes between December and
        // January: back from January gives 12 and the year drops by one.
        month = month == 1 ? 12 : month - 1;
        if (month == 12) --year;
    } else {
        if (month == 3) return false;
        month = month == 12 ? 1 : month + 1;
        if (month == 1) ++year;
    }
    RebuildMarks();
    return true;
}

DayClick EventEditor::AfterMonthMove() {
    // While a new event is being entered the panel must survive a turn of the month, so that its
    // dates can be picked in different months.
    if (mode == kEventNew) return DayClick::kDone;
    selectedDay = 0;
    return OfferDay();
}

DayClick EventEditor::ClickDay(int day, Host& host) {
    if (mode != kEventView && activeBox == kNameBox) return DayClick::kDone;
    selectedDay = day >= 0 && day < DaysShown() ? day : 0;
    if (mode != kEventView && (activeBox == kStartMonthBox || activeBox == kStartDayBox)) {
        panel.startMonth = month;
        panel.startDay = selectedDay + 1;
        // Moving on to the end date lets the next click set it; the end box then stays active, so
        // a further click replaces the end date.
        activeBox = kEndMonthBox;
        changed = true;
        return DayClick::kDone;
    }
    if (mode != kEventView && (activeBox == kEndMonthBox || activeBox == kEndDayBox)) {
        panel.endMonth = month;
        panel.endDay = selectedDay + 1;
        changed = true;
        return DayClick::kDone;
    }
    if (EditPending() && !host.AskYesNo(kEventChangedQuestion, kEventScreenCaption))
        return DayClick::kDone;
    return OfferDay();
}

DayClick EventEditor::OfferDay() {
    // Loading another event ends an edit the user let go.
    mode = kEventView;
    changed = false;
    activeBox = kNoBox;
    SetPending();
    const std::vector<int> events = EventsOnSelectedDay();
    // With several events the panel stays as it was until the caller passes the user's choice to
    // Load.
    if (events.size() > 1) return DayClick::kChoose;
    Load(events.empty() ? -1 : events[0]);
    return DayClick::kDone;
}

std::vector<int> EventEditor::EventsOnSelectedDay() const {
    std::vector<int> found;
    const int dayNumber = g_monthStartDay[month] + selectedDay;
    for (int i = 0; i < g_eventCount; ++i)
        if (Covers(g_events[i], dayNumber)) found.push_back(i);
    return found;
}

std::vector<int> EventEditor::AllEvents() const {
    std::vector<int> all;
    for (int i = 0; i < g_eventCount; ++i) all.push_back(i);
    return all;
}

void EventEditor::Load(int index) {
    if (index < 0 || index >= g_eventCount) {
        ClearPanel();
        return;
    }
    const EventRec& event = g_events[index];
    current = index;
    panel.name = std::string(FieldText(event.name));
    while (!panel.name.empty() && panel.name.back() == ' ') panel.name.pop_back();
    MonthAndDayOf(event.firstDay, &panel.startMonth, &panel.startDay);
    MonthAndDayOf(event.lastDay, &panel.endMonth, &panel.endDay);
    for (int p = 0; p < 9; ++p) panel.periods[p] = (event.periodMarks >> p & 1) != 0;
    panel.gradeMask = event.gradeMarks;
    panel.classMasks[0] = event.classMarks[0];
    panel.classMasks[1] = event.classMarks[1];
    // The kinds are tested in order: bit 0 is the whole school, bits 1 to 12 (0x1FFE) are grades,
    // and class marks count only when neither is set.
    if ((event.gradeMarks & 1) != 0)
        panel.target = kTargetSchool;
    else if ((event.gradeMarks & 0x1FFE) != 0)
        panel.target = kTargetGrades;
    else if (event.classMarks[0] != 0 || event.classMarks[1] != 0)
        panel.target = kTargetClasses;
    panel.longBreak = event.flag != 0;
}

void EventEditor::ClearPanel() {
    current = -1;
    panel = EventPanel{};
    // EventPanel{} turns all periods off and the target to none; a new event starts instead with
    // every period on and the whole school.
    for (bool& period : panel.periods) period = true;
    panel.target = kTargetSchool;
}

void EventEditor::ActivateBox(int box) {
    if (mode == kEventView || box < kNameBox || box > kEndDayBox) return;
    activeBox = box;
    // Entering a box already counts as a change: it lets Register proceed and makes leaving the
    // edit by a day click ask first.
    changed = true;
}

void EventEditor::NextBox() {
    if (activeBox == kNoBox) return;
    activeBox = activeBox == kEndDayBox ? kNameBox : activeBox + 1;
}

void EventEditor::SetBoxText(int box, const std::string& text) {
    if (mode == kEventView) return;
    if (box == kNameBox) {
        panel.name = text.substr(0, DbcsSafeLength(text, 20));
        return;
    }
    int value = 0;
    for (char c : text) {
        if (c == ' ') continue;
        // The value is checked before it grows, which bounds it to three digits: "123" gives 123
        // and is refused by Register, while "1234" gives 0. Blanks are skipped, so "1 2" is 12.
        if (c < '0' || c > '9' || value > 99) {
            value = 0;
            break;
        }
        value = value * 10 + (c - '0');
    }
    int* fields[] = {&panel.startMonth, &panel.startDay, &panel.endMonth, &panel.endDay};
    if (box >= kStartMonthBox && box <= kEndDayBox) *fields[box - 1] = value;
}

std::string EventEditor::BoxText(int box) const {
    switch (box) {
        case kNameBox:
            return panel.name;
        case kStartMonthBox:
            return TwoDigitText(panel.startMonth);
        case kStartDayBox:
            return TwoDigitText(panel.startDay);
        case kEndMonthBox:
            return TwoDigitText(panel.endMonth);
        case kEndDayBox:
            return TwoDigitText(panel.endDay);
        default:
            return "";
    }
}

void EventEditor::ToggleLongBreak() {
    if (mode == kEventView || current < 0) return;
    changed = true;
    if (panel.longBreak)
        panel.longBreak = false;
    else if (panel.target == kTargetSchool)
        panel.longBreak = true;
}

void EventEditor::SetWholeSchool() {
    if (mode == kEventView || current < 0) return;
    panel.target = kTargetSchool;
    changed = true;
}

void EventEditor::TargetDialogOpened() {
    if (mode == kEventView || current < 0) return;
    panel.longBreak = false;
}

void EventEditor::SetGrades(std::int32_t mask) {
    if (mode == kEventView || current < 0) return;
    panel.target = kTargetGrades;
    // Bit 0 means the whole school in a stored event, so it is removed here: a mask of 7 becomes
    // 6.
    panel.gradeMask = mask & ~1;
    changed = true;
}

void EventEditor::SetClasses(std::uint32_t first, std::uint32_t second) {
    if (mode == kEventView || current < 0) return;
    panel.target = kTargetClasses;
    panel.classMasks[0] = first;
    panel.classMasks[1] = second;
    changed = true;
}

void EventEditor::TogglePeriod(int period) {
    if (mode == kEventView || current < 0 || period < 0 || period >= 9) return;
    panel.periods[period] = !panel.periods[period];
    changed = true;
}

bool EventEditor::NewEvent(Host& host) {
    if (EditPending() && !host.AskYesNo(kEventChangedQuestion, kEventScreenCaption)) return false;
    if (g_events == nullptr || g_eventCount >= g_maxEvents) {
        host.ShowNumberedMessage(kTableFullMessage);
        return false;
    }
    // A second start during an edit keeps the earlier index, because current may then be the
    // unused slot past the last event.
    savedIndex_ = mode == kEventView ? current : savedIndex_;
    ClearPanel();
    // Must follow ClearPanel, which sets current to -1. The slot lies one past the last event and
    // joins the table only when Register raises g_eventCount.
    current = g_eventCount;
    mode = kEventNew;
    activeBox = kNameBox;
    changed = true;
    SetPending();
    return true;
}

bool EventEditor::ChangeEvent() {
    if (current < 0 || current >= g_eventCount) return false;
    savedIndex_ = current;
    changed = false;
    mode = kEventChange;
    SetPending();
    return true;
}

bool EventEditor::Register(Host& host) {
    if (mode == kEventView || !changed || current < 0 || current > g_eventCount ||
        current >= g_maxEvents)
        return false;
    if (!ValidDate(panel.startMonth, panel.startDay)) {
        host.ShowNumberedMessage(kStartDateMessage);
        activeBox = kStartMonthBox;
        return false;
    }
    if (!ValidDate(panel.endMonth, panel.endDay)) {
        host.ShowNumberedMessage(kEndDateMessage);
        activeBox = kEndMonthBox;
        return false;
    }
    // School-year day numbers put 28 December before 7 January, though the month number falls; 30
    // March to 2 April is out of order and refused.
    const int first = SchoolYearDay(panel.startMonth, panel.startDay);
    const int last = SchoolYearDay(panel.endMonth, panel.endDay);
    if (last < first) {
        host.ShowNumberedMessage(kDateOrderMessage);
        activeBox = kStartMonthBox;
        return false;
    }
    EventRec& event = g_events[current];
    // The slot may still hold bytes of an event moved down by Delete, so a new record is zeroed
    // before its fields are set.
    if (mode == kEventNew) std::memset(&event, 0, sizeof event);
    std::memcpy(event.name, ToField(panel.name, 20).data(), sizeof event.name);
    event.firstDay = first;
    event.lastDay = last;
    event.periodMarks = 0;
    for (int p = 0; p < 9; ++p)
        if (panel.periods[p]) event.periodMarks |= 1 << p;
    // Only the chosen kind is written and the others become 0, so marks from an earlier target do
    // not stay in the record.
    event.gradeMarks = panel.target == kTargetSchool   ? 1
                       : panel.target == kTargetGrades ? panel.gradeMask
                                                       : 0;
    const bool classes = panel.target == kTargetClasses;
    event.classMarks[0] = classes ? panel.classMasks[0] : 0;
    event.classMarks[1] = classes ? panel.classMasks[1] : 0;
    event.flag = panel.longBreak && panel.target == kTargetSchool ? 1 : 0;
    if (mode == kEventNew) ++g_eventCount;
    mode = kEventView;
    activeBox = kNoBox;
    changed = false;
    g_eventsModified = 1;
    RebuildMarks();
    SetPending();
    return true;
}

void EventEditor::CancelEdit() {
    const int was = mode;
    mode = kEventView;
    activeBox = kNoBox;
    changed = false;
    SetPending();
    if (was == kEventNew && savedIndex_ < 0) {
        ClearAfterDelete();
        return;
    }
    // Loading from the table throws away the panel's edits; after a new event it returns to the
    // one shown before.
    Load(was == kEventNew ? savedIndex_ : current);
}

std::string EventEditor::DeleteQuestion() const {
    if (current < 0 || current >= g_eventCount) return "";
    std::string name(FieldText(g_events[current].name));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return "「" + name + "」 を削除してもよろしいですか。";
}

bool EventEditor::Delete(Host& host) {
    if (mode != kEventView || current < 0 || current >= g_eventCount) return false;
    if (!host.AskYesNo(DeleteQuestion(), kEventScreenCaption)) return false;
    // Later events move down one place, which keeps the table in order without a gap; with four
    // events, deleting index 1 moves 2 and 3 to 1 and 2.
    for (int i = current; i + 1 < g_eventCount; ++i) g_events[i] = g_events[i + 1];
    --g_eventCount;
    g_eventsModified = 1;
    // The shift leaves current naming another event or none, so it is cleared, and the marks,
    // which hold table positions, are rebuilt.
    ClearAfterDelete();
    RebuildMarks();
    return true;
}

void EventEditor::ClearAfterDelete() {
    ClearPanel();
    for (bool& period : panel.periods) period = false;
    panel.target = kTargetNone;
}

bool EventEditor::DayHasEvent() const {
    const int dayNumber = g_monthStartDay[month] + selectedDay;
    for (int i = 0; i < g_eventCount; ++i)
        if (Covers(g_events[i], dayNumber)) return true;
    return false;
}

bool EventEditor::CanRefer() const {
    return g_eventCount > 0 && !EditPending();
}

void EventEditor::RebuildMarks() {
    std::memset(marks, 0, sizeof marks);
    const int first = g_monthStartDay[month];
    // A mark stores index + 1 so that 0 can mean a free day; where events overlap, the later one
    // in the table wins.
    for (int i = 0; i < g_eventCount; ++i)
        for (int d = 0; d < DaysShown(); ++d)
            if (Covers(g_events[i], first + d)) marks[d] = i + 1;
}

void EventEditor::SetPending() {
    // Follows the mode alone and ignores the changed flag, so it has to be called after each
    // assignment of mode.
    g_eventScreenChanged = mode != kEventView ? 1 : 0;
}

}  // namespace kvr
