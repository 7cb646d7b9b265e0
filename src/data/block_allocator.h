// Zero-filled blocks for the tables, grids and work areas of the model, with
// a seam that makes a chosen request fail, so that every out-of-memory path
// can be run.
#pragma once

#include <cstdint>

namespace kvr {

// A zero-filled block of at least one byte; nullptr when it cannot be had.
void* AllocZeroedBlock(std::uint64_t bytes);
void FreeBlock(void* block);

// Makes the n-th request from now fail (n from 1); 0 lets every request
// through. Also restarts the count of requests.
void FailBlockRequestAt(int n);
// Requests since the last FailBlockRequestAt.
int BlockRequestCount();

}  // namespace kvr
