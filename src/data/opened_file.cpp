#include "data/opened_file.h"

#include "data/block_allocator.h"
#include "data/native_path.h"

namespace kvr {

OpenedFile::OpenedFile(std::string_view storedPath) : file_(OpenFile(storedPath, "rb")) {}

OpenedFile::~OpenedFile() {
    if (file_ != nullptr) std::fclose(file_);
}

int LoadWholeFile(std::string_view storedPath, std::int64_t slack, char** block,
                  std::int64_t* size) {
    *block = nullptr;
    *size = 0;
    const OpenedFile file(storedPath);
    if (file.get() == nullptr) return 1;
    std::int64_t length = -1;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) length = std::ftell(file.get());
    if (length < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return 1;
    *block = static_cast<char*>(AllocZeroedBlock(static_cast<std::uint64_t>(length + slack)));
    if (*block == nullptr) return -1;
    *size = static_cast<std::int64_t>(
        std::fread(*block, 1, static_cast<std::size_t>(length), file.get()));
    return 0;
}

}  // namespace kvr
