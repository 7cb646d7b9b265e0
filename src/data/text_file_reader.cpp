#include "data/text_file_reader.h"

#include <cstdio>

#include "data/block_allocator.h"
#include "data/native_path.h"

namespace kvr {

CTextFileReader::~CTextFileReader() {
    Free();
}

int CTextFileReader::Open(std::string_view storedPath) {
    Free();
    std::FILE* file = std::fopen(NativePath(storedPath).c_str(), "rb");
    if (file == nullptr) return 1;
    std::int64_t size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return 1;
    }
    buffer_ = static_cast<char*>(AllocZeroedBlock(static_cast<std::uint64_t>(size) + 300));
    if (buffer_ == nullptr) {
        std::fclose(file);
        return -1;
    }
    size_ = static_cast<std::int64_t>(std::fread(buffer_, 1, static_cast<std::size_t>(size), file));
    std::fclose(file);
    return 0;
}

int CTextFileReader::NextLine(std::string* out) {
    if (buffer_ == nullptr || position_ >= size_) return 0;
    std::int64_t end = position_;
    while (end < size_ && buffer_[end] != '\n') ++end;
    std::int64_t length = end - position_;
    // CR LF and LF both end a line.
    if (end < size_ && length > 0 && buffer_[end - 1] == '\r') --length;
    out->assign(buffer_ + position_, static_cast<std::size_t>(length));
    position_ = end < size_ ? end + 1 : size_;
    return 1;
}

void CTextFileReader::Free() {
    FreeBlock(buffer_);
    buffer_ = nullptr;
    size_ = position_ = 0;
}

}  // namespace kvr
