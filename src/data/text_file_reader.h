// A text file read whole and handed out line by line, line ends removed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvr {

class CTextFileReader {
  public:
    CTextFileReader() = default;
    ~CTextFileReader();
    CTextFileReader(const CTextFileReader&) = delete;
    CTextFileReader& operator=(const CTextFileReader&) = delete;

    // 0 read, 1 missing or not openable, -1 no memory, kReadFailed (see
    // opened_file.h).
    int Open(std::string_view storedPath);
    // 1 with the next line (without its CR LF or LF), 0 at the end.
    int NextLine(std::string* out);
    // Whether the line NextLine gave last had its line end (the last line of
    // a file cut short has none).
    bool LineEnded() const { return lineEnded_; }
    void Free();

  private:
    char* buffer_ = nullptr;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
    bool lineEnded_ = false;
};

}  // namespace kvr
