// Reading a small file whole through the platform, by a wide path, while
// other programs may hold it open for writing.
#pragma once

#include <cstddef>
#include <string>

namespace kvr::fw {

// At most limit bytes from the start of the file; empty when it cannot be read.
std::string ReadFileBytes(const std::wstring& path, std::size_t limit);

}  // namespace kvr::fw
