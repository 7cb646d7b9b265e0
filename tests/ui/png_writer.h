// A minimal PNG encoder for window pictures: 8-bit RGB, stored (uncompressed)
// deflate blocks. Pictures are for people to look at, not for comparison.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvr::uitest {

// rgb holds width * height * 3 bytes, rows top to bottom.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

}  // namespace kvr::uitest
