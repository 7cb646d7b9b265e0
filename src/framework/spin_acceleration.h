// How fast an up-down control steps while its arrow is held: after so many
// seconds, so much a step.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace kvr::fw {

struct SpinStep {
    unsigned seconds;
    int increment;
};

// steps: in order of their seconds, the first from 0.
void SetSpinAcceleration(HWND spin, std::initializer_list<SpinStep> steps);

}  // namespace kvr::fw
