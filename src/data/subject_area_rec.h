#pragma once

namespace kvr {

struct SubjectAreaRec {
    char code[10];
};

}  // namespace kvr
