// A whole data file read into one block, cut into fixed-width lines in
// memory: the image readers take every field by column.
#pragma once

#include <cstdint>
#include <string_view>

namespace kvr {

// The next line of the image into a width-byte field: at most width - 1
// bytes of the line, every byte below 0x20 blanked, the rest blanks, no
// terminator. Never anything of the following line. nullptr once *position
// is past end; a file ending in LF thus yields one more, all-blank line.
char* ReadMemLine(char* dst, int width, const char* image, std::int64_t* position,
                  std::int64_t end);

class FileImage {
  public:
    FileImage() = default;
    ~FileImage();
    FileImage(const FileImage&) = delete;
    FileImage& operator=(const FileImage&) = delete;

    // 0 read; 1 missing or not openable; -1 no memory, after "メモリ不足です"
    // was shown with the kind's caption. The file is closed on every path.
    int Load(std::string_view storedPath, const char* caption);
    // Next line as ReadMemLine does it.
    char* NextLine(char* dst, int width);
    // No byte was read: the file is empty (or was not loaded).
    bool IsEmpty() const { return size_ == 0; }

  private:
    char* block_ = nullptr;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
};

}  // namespace kvr

namespace kvr {

// Width of the lines the image readers cut.
inline constexpr int kImageLineWidth = 256;

// Builds the paths of folder\baseName.DAT, loads the file and reads its
// header line: 0 with the file's version; 1 missing, not openable or empty;
// 2 bad header; -1 no memory (the message was shown).
int OpenDataImage(FileImage& image, std::string_view folder, std::string_view baseName,
                  const char* caption, int* version);

}  // namespace kvr
