#pragma once

namespace kvr {

struct MeetingRec {
    char code[10];
};

}  // namespace kvr
