#include "data/opened_file.h"

#include <algorithm>

#include "data/block_allocator.h"
#include "data/native_path.h"

namespace kvr {

OpenedFile::OpenedFile(std::string_view storedPath)
    : file_(AllowFileOp(FileOp::kOpenRead, storedPath) ? OpenFile(storedPath, "rb") : nullptr) {}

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
    char* bytes = static_cast<char*>(AllocZeroedBlock(static_cast<std::uint64_t>(length + slack)));
    if (bytes == nullptr) return -1;
    // A read that fails is no end of the file: what came before it is not
    // the whole file, so none of it is handed out.
    // Nor is a read that ends early, or a file whose size changed while it
    // was read (another program writing it).
    std::int64_t got = 0;
    bool failed = false;
    while (got < length && !failed) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::int64_t>(length - got, kReadBlock));
        const std::size_t read = ReadBlockOf(file.get(), bytes + got, wanted, storedPath, &failed);
        got += static_cast<std::int64_t>(read);
        if (read < wanted) break;
    }
    if (failed || got < length || std::ferror(file.get()) != 0 ||
        OpenFileSize(file.get()) != length) {
        FreeBlock(bytes);
        return kReadFailed;
    }
    *block = bytes;
    *size = got;
    return 0;
}

bool ReadWholeFile(std::string_view storedPath, std::string* bytes) {
    char* block = nullptr;
    std::int64_t size = 0;
    if (LoadWholeFile(storedPath, 0, &block, &size) != 0) return false;
    bytes->assign(block, static_cast<std::size_t>(size));
    FreeBlock(block);
    return true;
}

std::vector<std::string> SmallFileLines(std::string_view storedPath) {
    std::vector<std::string> lines;
    std::string bytes;
    if (!ReadWholeFile(storedPath, &bytes)) return lines;
    std::string line;
    for (const char c : bytes) {
        if (c == '\n') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace kvr
