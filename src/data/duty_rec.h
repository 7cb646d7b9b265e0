#pragma once

namespace kvr {

struct DutyRec {
    char code[10];
};

}  // namespace kvr
