// Reading a file by its stored path: a file opened for reading that is
// closed on every way out, and a whole file read into one block.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

class OpenedFile {
  public:
    // Opens the file for binary reading; get() is nullptr when it cannot.
    explicit OpenedFile(std::string_view storedPath);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    std::FILE* get() const { return file_; }

  private:
    std::FILE* file_;
};

// A read failed before the end of the file (a disk or network error, or a
// file cut while it was read).
inline constexpr int kReadFailed = 3;

// Reads the whole file into a zeroed block (from AllocZeroedBlock) of its
// size and slack bytes more, which the caller frees: 0 with *block and
// *size; 1 missing, not openable or of no known size; -1 no memory;
// kReadFailed. *block is nullptr unless the result is 0.
int LoadWholeFile(std::string_view storedPath, std::int64_t slack, char** block,
                  std::int64_t* size);

// The whole bytes of a file; false when it cannot be read whole.
bool ReadWholeFile(std::string_view storedPath, std::string* bytes);
// The lines of a small text file (CR LF or LF), empty lines left out; none
// when it cannot be read.
std::vector<std::string> SmallFileLines(std::string_view storedPath);

}  // namespace kvr
