/*
 * Loads a data file into one block and hands it out as blank-padded lines of fixed width.
 * OpenDataImage builds the path, has the image loaded and uses up the first line as the header, so
 * the caller's next NextLine gives the first line of data. The image owns its block and keeps the
 * reading position between calls.
 */
#include "data/file_image.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/dbcs.h"
#include "base/host.h"
#include "data/block_allocator.h"
#include "data/opened_file.h"

namespace kvr {

namespace {

constexpr std::int64_t kImageSlack = 300;

}  // namespace

char* ReadMemLine(char* dst, int width, const char* image, std::int64_t* position,
                  std::int64_t end) {
    if (dst == nullptr || width < 1 || *position > end) return nullptr;
    std::memset(dst, ' ', static_cast<std::size_t>(width));
    std::int64_t lineEnd = *position;
    while (lineEnd < end && image[lineEnd] != '\n') ++lineEnd;
    const std::int64_t length = lineEnd - *position;
    // One byte of the field always stays blank: with width 256, a line of 300 bytes keeps 255 and
    // the other 45 are skipped.
    const std::size_t kept =
        static_cast<std::size_t>(length < width - 1 ? length : std::int64_t{width} - 1);
    const std::string_view line(image + *position, kept);
    // A double-byte character cut by the width is left out whole.
    const std::size_t whole =
        static_cast<std::int64_t>(kept) < length ? DbcsSafeLength(line, kept) : kept;
    for (std::size_t i = 0; i < whole; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        dst[i] = c < 0x20 ? ' ' : line[i];
    }
    *position = lineEnd + 1;
    return dst;
}

FileImage::~FileImage() {
    FreeBlock(block_);
}

int FileImage::Load(std::string_view storedPath, const char* caption) {
    // Dropping the old block and zeroing size and position first lets one image be loaded
    // repeatedly.
    FreeBlock(block_);
    block_ = nullptr;
    size_ = position_ = 0;
    const int result = LoadWholeFile(storedPath, kImageSlack, &block_, &size_);
    if (result == -1) CurrentHost().ShowText("メモリ不足です", caption, MessageIcon::kError);
    return result;
}

char* FileImage::NextLine(char* dst, int width) {
    if (block_ == nullptr) return nullptr;
    return ReadMemLine(dst, width, block_, &position_, size_);
}

}  // namespace kvr

#include "data/data_paths.h"
#include "data/file_header.h"

namespace kvr {

int OpenDataImage(FileImage& image, std::string_view folder, std::string_view baseName,
                  const char* caption, int* version) {
    MakeDataFilePaths(folder, baseName);
    const int loaded = image.Load(g_dataPath, caption);
    if (loaded != 0) return loaded;
    char line[kImageLineWidth];
    if (image.IsEmpty() || image.NextLine(line, kImageLineWidth) == nullptr) return 1;
    *version = CheckDataFileHeader(std::string_view(line, kImageLineWidth));
    // A line without the prefix gives version 0 and still returns 0; only an unknown version
    // character leads to 2.
    return *version < 0 ? 2 : 0;
}

}  // namespace kvr
