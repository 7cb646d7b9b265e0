#include "data/block_allocator.h"

#include <cstddef>
#include <cstdlib>

namespace kvr {

namespace {

int g_failAt = 0;
int g_requests = 0;

// Far above any table the settings allow, far below what overflows a size.
constexpr std::uint64_t kLargestBlock = std::uint64_t{1} << 34;

}  // namespace

void* AllocZeroedBlock(std::uint64_t bytes) {
    ++g_requests;
    if (g_failAt != 0 && g_requests == g_failAt) return nullptr;
    if (bytes > kLargestBlock) return nullptr;
    return std::calloc(bytes == 0 ? 1 : static_cast<std::size_t>(bytes), 1);
}

void FreeBlock(void* block) {
    std::free(block);
}

void FailBlockRequestAt(int n) {
    g_failAt = n;
    g_requests = 0;
}

int BlockRequestCount() {
    return g_requests;
}

}  // namespace kvr
