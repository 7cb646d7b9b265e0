// The number rules of a subject's 連続数, 単位数 and 増減数.
#pragma once

#include <cstdint>
#include <string>

namespace kvr {

// Empty when consecutive v suits the units, else the message.
std::string ConsecutiveError(std::int32_t v, std::int32_t units);
// Units typed v: in week mode 3 first brought into 0..99 together with the
// week-two extra hours. Empty when it suits consecutive, else the message;
// *stored receives the value to store.
std::string UnitsError(std::int32_t v, std::int32_t consecutive, std::int32_t extra,
                       std::int32_t* stored);
// 増減数 typed v kept so that units + v stays within 0..99.
std::int32_t ClampExtraHours(std::int32_t v, std::int32_t units);

}  // namespace kvr
