#include "../../../src/lib/first.cpp"
#include "../../../src/lib/second.cpp"
#include "../../../src/lib/third.cpp"
