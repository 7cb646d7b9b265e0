// The engine's pseudo-random numbers: the classic C runtime generator, so
// that the same data, seed and sequence of runs give the same timetable in
// every build.
#pragma once

#include <cstdint>

namespace kvr {

class EngineRandom {
  public:
    explicit EngineRandom(std::uint32_t seed = 1) : state_(seed) {}
    void Seed(std::uint32_t seed) { state_ = seed; }
    // 0 to 32767.
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

  private:
    std::uint32_t state_;
};

// The generator automatic creation draws its start cells from; seeded 1 at
// program start, never again unless a caller asks.
EngineRandom& CreationRandom();
void SeedCreationRandom(std::uint32_t seed);

}  // namespace kvr
