// Fuzz target: an exam timetable of the high-school sample with the input as
// its slots (.SKD) and the sample's cells (.SKN), written back and read again.
// Seed files: EXAM01.SKD
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/exam_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kHighSchool);
    fuzz::RestoreModel();
    fuzz::WriteInput("EXAM01.SKD", data, size);
    if (fuzz::KeptRows(ReadExamTimetableFile(in, "EXAM01"))) {
        fuzz::WriteAndReadBack("EXAM01", ReadExamTimetableFile, WriteExamTimetableFile);
    }
    return 0;
}
