/*
 * Keeps one generator for the process, so draws and reseeding share its state.
 */
#include "construction/engine_random.h"

namespace kvr {

namespace {
EngineRandom g_creationRandom(1);
}  // namespace

EngineRandom& CreationRandom() {
    return g_creationRandom;
}

void SeedCreationRandom(std::uint32_t seed) {
    g_creationRandom.Seed(seed);
}

}  // namespace kvr
