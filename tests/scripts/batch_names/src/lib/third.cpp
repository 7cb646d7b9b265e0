#include "lib/width.h"
namespace lib {
namespace {
using std::string;  // a using-declaration defines nothing
}  // namespace
int Margin() {
    return Width(2.5) + row.Width(1);
}
}  // namespace lib
