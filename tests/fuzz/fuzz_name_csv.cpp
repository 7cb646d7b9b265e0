// Fuzz target: a name file chosen for the name CSV import, read as the
// import reads it (a refused file gives no lines); the names taken from it,
// written as the export writes them and read back, come back as they were.
// Seed files:
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_model.h"
#include "master/name_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::WriteInput("names.csv", data, size);
    std::vector<std::string> lines;
    const NameCsvRead read = ReadNameCsvFile(folder + "/names.csv", &lines);
    if (read != NameCsvRead::kRead) {
        if (!lines.empty()) fuzz::Fail("a refused file gave lines");
        return 0;
    }
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        std::string field;
        if (!CsvFirstField(line, &field)) continue;
        const std::string name = CsvDictionaryName(field);
        CsvDictionaryAbbreviation(name);
        CsvSubjectAbbreviation(CsvSubjectName(field));
        names.push_back(name);
    }
    const std::string out = fuzz::OutputFolder(0) + "/names.csv";
    if (!WriteNameCsvFile(out, names)) fuzz::Fail("the names read could not be written");
    std::vector<std::string> back;
    if (ReadNameCsvFile(out, &back) != NameCsvRead::kRead || back.size() != names.size())
        fuzz::Fail("the names written do not read back");
    for (std::size_t n = 0; n < names.size(); ++n) {
        std::string field;
        CsvFirstField(back[n], &field);
        if (field != names[n]) fuzz::Fail("a name written comes back as another");
    }
    return 0;
}
