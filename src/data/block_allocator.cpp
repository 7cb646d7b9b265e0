#include "data/block_allocator.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>

#include <vector>
#endif

namespace kvr {

namespace {

int g_failAt = 0;
int g_requests = 0;

// Far above any table the settings allow, far below what overflows a size.
constexpr std::uint64_t kLargestBlock = std::uint64_t{1} << 34;

#ifndef _WIN32
// From a page on a block is mapped on its own: the C library's calloc
// clears a block it carves out of memory it already holds, which writes
// (and so faults in) every page of it whether or not the model ever uses it,
// and a page touched costs far more than a mapping made.
constexpr std::uint64_t kMappedBlock = std::uint64_t{4} << 10;

struct MappedBlock {
    void* start;
    std::size_t bytes;
};

// The blocks mapped and not yet freed (a few dozen: the model's large
// tables and a file being read). Kept apart from the blocks, whose pages
// nothing may write before the model does.
std::vector<MappedBlock>& MappedBlocks() {
    static std::vector<MappedBlock> blocks;
    return blocks;
}

std::size_t PageBytes() {
    static const std::size_t bytes = [] {
        const long size = ::sysconf(_SC_PAGESIZE);
        return size > 0 ? static_cast<std::size_t>(size) : std::size_t{4096};
    }();
    return bytes;
}

void* MapZeroedBlock(std::uint64_t bytes) {
    const std::size_t page = PageBytes();
    const std::size_t length = (static_cast<std::size_t>(bytes) + page - 1) / page * page;
    std::vector<MappedBlock>& blocks = MappedBlocks();
    // Room for the entry first, so that a mapping is never made and lost.
    if (blocks.size() == blocks.capacity()) {
        try {
            blocks.reserve(blocks.size() * 2 + 32);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    void* start =
        ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return nullptr;
    blocks.push_back({start, length});
    return start;
}

bool UnmapBlock(void* block) {
    std::vector<MappedBlock>& blocks = MappedBlocks();
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        if (blocks[n].start != block) continue;
        ::munmap(block, blocks[n].bytes);
        blocks[n] = blocks.back();
        blocks.pop_back();
        return true;
    }
    return false;
}
#endif

}  // namespace

void* AllocZeroedBlock(std::uint64_t bytes) {
    ++g_requests;
    if (g_failAt != 0 && g_requests == g_failAt) return nullptr;
    if (bytes > kLargestBlock) return nullptr;
    return std::calloc(bytes == 0 ? 1 : static_cast<std::size_t>(bytes), 1);
}

void* AllocCapacityBlock(std::uint64_t bytes) {
#ifndef _WIN32
    if (bytes >= kMappedBlock && bytes <= kLargestBlock) {
        ++g_requests;
        if (g_failAt != 0 && g_requests == g_failAt) return nullptr;
        return MapZeroedBlock(bytes);
    }
#endif
    return AllocZeroedBlock(bytes);
}

void FreeBlock(void* block) {
#ifndef _WIN32
    if (block != nullptr && UnmapBlock(block)) return;
#endif
    std::free(block);
}

void ZeroBlockBytes(void* start, std::uint64_t bytes) {
    auto* begin = static_cast<unsigned char*>(start);
#ifdef __linux__
    // Linux gives the pages of a private anonymous mapping back zero-filled
    // after MADV_DONTNEED; elsewhere the advice may keep their contents.
    const std::uintptr_t page = PageBytes();
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(begin) + bytes) / page * page;
    if (last > first && last - first >= 4 * page) {
        auto* pages = reinterpret_cast<unsigned char*>(first);
        const std::size_t pageBytes = static_cast<std::size_t>(last - first);
        if (::madvise(pages, pageBytes, MADV_DONTNEED) == 0) {
            std::memset(begin, 0, static_cast<std::size_t>(pages - begin));
            std::memset(pages + pageBytes, 0,
                        static_cast<std::size_t>(begin + bytes - (pages + pageBytes)));
            return;
        }
    }
#endif
    std::memset(begin, 0, static_cast<std::size_t>(bytes));
}

void FailBlockRequestAt(int n) {
    g_failAt = n;
    g_requests = 0;
}

int BlockRequestCount() {
    return g_requests;
}

}  // namespace kvr
