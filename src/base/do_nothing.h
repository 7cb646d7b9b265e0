// The one handler that deliberately does nothing: ignored commands, OK and
// Cancel handlers that must not close their dialog, element destructors of
// painted-cell arrays.
#pragma once

namespace kvr {

inline void DoNothing() {}

}  // namespace kvr
