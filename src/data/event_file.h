// The event file: one line per school event with its days, periods, flag
// and the classes and grades it concerns ('A' for the whole school).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

struct EventRec;

// Classes and grades an event can name: what its marks hold.
inline constexpr int kEventClassLimit = 62;
inline constexpr int kEventGradeLimit = 30;

int ReadEventFile(std::string_view folder, std::string_view baseName);
int WriteEventFile(std::string_view folder, std::string_view baseName);
void ParseEventLine(EventRec* rec, std::string_view line);
std::string FormatEventLine(const EventRec& rec);

// After the delete of the class or grade at position n: the marks of the
// later ones move down one place, so that every event still names the same
// records, and a mark of the deleted one goes. An event that lost a mark sets
// g_eventsModified, so that the next save drops the code from the file too.
void RemoveClassFromEvents(int n);
void RemoveGradeFromEvents(int n);

// The codes of the classes (grades) in table order, taken before a reorder;
// after it, Follow… carries every event's marks to the new places of the
// records they named. An event whose marks moved sets g_eventsModified.
std::vector<std::string> ClassOrder();
std::vector<std::string> GradeOrder();
void FollowClassOrder(const std::vector<std::string>& before);
void FollowGradeOrder(const std::vector<std::string>& before);

}  // namespace kvr
