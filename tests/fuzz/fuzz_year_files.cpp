// Fuzz target: the teaching units (tangen.dat) and the lesson results
// (jiseki.dat) read as at start-up, each from the input, written into a
// folder apart and read back: what was written must read whole.
// Seed files: tangen.dat jiseki.dat
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/host.h"
#include "calendar/actual_results.h"
#include "calendar/unit_list.h"
#include "calendar/year_file_read.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    fuzz::WriteInput(kUnitFileName, data, size);
    fuzz::WriteInput(kActualFileName, data, size);
    RecordingHost host;
    ScopedHost scoped(host);
    ReadUnitFile(in);
    ReadActualFile(in);
    const std::string out = fuzz::OutputFolder(0);
    host.answers = {true, true};
    if (!WriteUnitFile(out, host) || !WriteActualFile(out, host))
        fuzz::Fail("the units or results read could not be written");
    const std::size_t units = g_unitList.size(), results = g_actualList.size();
    ReadUnitFile(out);
    ReadActualFile(out);
    if (g_unitFileLoad.Short() || g_actualFileLoad.Short())
        fuzz::Fail("a written units or results file does not read whole");
    if (g_unitList.size() != units || g_actualList.size() != results)
        fuzz::Fail("a written units or results file reads back another count");
    return 0;
}
