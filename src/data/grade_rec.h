#pragma once

namespace kvr {

struct GradeRec {
    char code[10];
};

}  // namespace kvr
