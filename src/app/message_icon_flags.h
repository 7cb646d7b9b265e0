// The message-box icon that goes with a host message's kind.
#pragma once

#include <windows.h>

#include "base/host.h"

namespace kvr::app {

UINT MessageIconFlags(MessageIcon icon);

}  // namespace kvr::app
