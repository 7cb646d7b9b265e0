// Zero-filled blocks for the tables, grids and work areas of the model, with
// a seam that makes a chosen request fail, so that every out-of-memory path
// can be run.
#pragma once

#include <cstdint>

namespace kvr {

// A zero-filled block of at least one byte; nullptr when it cannot be had.
void* AllocZeroedBlock(std::uint64_t bytes);
// The same for a table sized by a capacity of the basic settings, which most
// schools fill only in part: a large one is taken from the system as pages
// that read as zero and cost nothing until first written.
void* AllocCapacityBlock(std::uint64_t bytes);
// Frees a block of either.
void FreeBlock(void* block);

// Zeroes bytes from start, inside one block of AllocZeroedBlock. Whole pages
// of it are handed back to the system where it gives them again zero-filled
// when next written, so that clearing a capacity-sized grid costs nothing
// for the pages never written since.
void ZeroBlockBytes(void* start, std::uint64_t bytes);

// Makes the n-th request from now fail (n from 1); 0 lets every request
// through. Also restarts the count of requests.
void FailBlockRequestAt(int n);
// Requests since the last FailBlockRequestAt.
int BlockRequestCount();

}  // namespace kvr
