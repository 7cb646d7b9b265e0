#pragma once
namespace lib {
// Declared for every source of the library.
int Width(double inches);
}  // namespace lib
