// Fuzz target: the message file shipped beside the program (Kvrndata.msg),
// read a section at a time as the new-data dialog shows them: no section
// holds more than the file's lines, each ended with CR LF.
// Seed files: Kvrndata.msg
#include <cstddef>
#include <cstdint>
#include <string>

#include "datasets/new_data_set.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::WriteInput(kMessageFileName, data, size);
    const std::string path = folder + "/" + kMessageFileName;
    for (int section = 0; section <= 9; ++section) {
        const std::string text = ReadHelpSection(path, section);
        // Every line gains at most its CR LF, and a lone CR or LF line end
        // two bytes.
        if (text.size() > 2 * size + 2) fuzz::Fail("a section is longer than the file");
        if (!text.empty() && text.compare(text.size() - 2, 2, "\r\n") != 0)
            fuzz::Fail("a section does not end with its line end");
    }
    return 0;
}
