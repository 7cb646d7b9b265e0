// Fuzz target: the school-year lists loaded as at start-up, with the input as
// the span list, the term dates and the basic settings of the whole-year
// span's folder ("04010331") in the junior-high sample's base folder.
// Seed files:
#include <cstddef>
#include <cstdint>

#include "app_rules/calendar_data.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    fuzz::WriteInput("kvrkik00.dat", data, size);
    fuzz::WriteInput("gakibo.dat", data, size);
    fuzz::WriteInput("04010331/kvrbas00.dat", data, size);
    LoadCalendarData();
    FreeYearLists();
    return 0;
}
