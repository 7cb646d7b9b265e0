// The event file: one line per school event with its days, periods, flag
// and the classes and grades it concerns ('A' for the whole school).
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct EventRec;

// Classes and grades an event can name: what its marks hold.
inline constexpr int kEventClassLimit = 62;
inline constexpr int kEventGradeLimit = 30;

int ReadEventFile(std::string_view folder, std::string_view baseName);
int WriteEventFile(std::string_view folder, std::string_view baseName);
void ParseEventLine(EventRec* rec, std::string_view line);
std::string FormatEventLine(const EventRec& rec);

}  // namespace kvr
