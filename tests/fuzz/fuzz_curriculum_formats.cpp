// Fuzz target: the curriculum charts' print formats (print1.dat for the
// plan, prinr1.dat for plan and results), read over the defaults, written
// into a folder apart and read back (a damaged file's fields may settle
// only at the second read: equality is not asked).
// Seed files: print1.dat prinr1.dat
#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/curriculum_format.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    for (const char* name : {kPlanFormatFile, kResultsFormatFile}) {
        fuzz::WriteInput(name, data, size);
        if (!ReadCurriculumPrintFormat(in, name, "face", 96)) continue;
        const std::string out = fuzz::OutputFolder(0);
        if (!WriteCurriculumPrintFormat(out, name))
            fuzz::Fail("a format read could not be written");
        if (!ReadCurriculumPrintFormat(out, name, "face", 96))
            fuzz::Fail("a written format does not read back");
    }
    return 0;
}
