#include "base/date_stamp.h"

#include "base/fixed_number.h"

namespace kvr {

void FormatNowDateTime(char* dateField, char* timeField) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    FormatDateTime(local, dateField, timeField);
}

void FormatDateTime(const std::tm& when, char* dateField, char* timeField) {
    IntToFixed(when.tm_year + 1900, 4, dateField);
    dateField[4] = '/';
    IntToFixed(when.tm_mon + 1, 2, dateField + 5);
    dateField[7] = '/';
    IntToFixed(when.tm_mday, 2, dateField + 8);
    IntToFixed(when.tm_hour, 2, timeField);
    timeField[2] = ':';
    IntToFixed(when.tm_min, 2, timeField + 3);
}

std::tm LocalWriteTime(std::filesystem::file_time_type when) {
    // <chrono> itself cannot be compiled for Shift-JIS; <filesystem> brings the clocks.
    // The file clock's own conversion: one taken through the two clocks' now()
    // lands a second or two early and differs from one listing to the next.
    using namespace std::chrono;
    const auto system = floor<seconds>(file_clock::to_sys(when));
    const std::time_t stamp = system_clock::to_time_t(system);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &stamp);
#else
    localtime_r(&stamp, &local);
#endif
    return local;
}

}  // namespace kvr
