// The date and time stamp written into lists and file headers.
#pragma once

#include <ctime>
#include <filesystem>

namespace kvr {

// The current local date as 10 bytes "YYYY/MM/DD" and time as 5 bytes "HH:MM",
// month, day, hour and minute right-aligned with a blank (" 4/ 1"); no terminators.
void FormatNowDateTime(char* dateField, char* timeField);
void FormatDateTime(const std::tm& when, char* dateField, char* timeField);

// A file's last write as local time.
std::tm LocalWriteTime(std::filesystem::file_time_type when);

}  // namespace kvr
