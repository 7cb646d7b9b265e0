/*
 * Holds a whole file in one block and cuts lines from it by moving a position forward. Until Open
 * succeeds there are no lines; each line is copied out, so it outlives the block.
 */
#include "data/text_file_reader.h"

#include "data/block_allocator.h"
#include "data/opened_file.h"

namespace kvr {

CTextFileReader::~CTextFileReader() {
    Free();
}

int CTextFileReader::Open(std::string_view storedPath) {
    Free();
    return LoadWholeFile(storedPath, 300, &buffer_, &size_);
}

int CTextFileReader::NextLine(std::string* out) {
    if (buffer_ == nullptr || position_ >= size_) return 0;
    std::int64_t end = position_;
    while (end < size_ && buffer_[end] != '\n') ++end;
    // An empty line has length 0; testing that below keeps buffer_[-1] from being read at the
    // file's start.
    std::int64_t length = end - position_;
    // CR LF and LF both end a line.
    if (end < size_ && length > 0 && buffer_[end - 1] == '\r') --length;
    out->assign(buffer_ + position_, static_cast<std::size_t>(length));
    lineEnded_ = end < size_;
    position_ = end < size_ ? end + 1 : size_;
    return 1;
}

void CTextFileReader::Free() {
    FreeBlock(buffer_);
    buffer_ = nullptr;
    size_ = position_ = 0;
}

}  // namespace kvr
