// Fuzz target: the files of grades, duties, meetings and subject areas share
// one reader; the input is read as each of them into the junior-high
// sample, written back and read again.
// Seed files: KVRGRAB0.DAT KVRAFFB0.DAT KVRMEEB0.DAT KVRSBJB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/code_record_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    constexpr auto kSample = fuzz::kJuniorHigh;
    fuzz::ReadAndWriteBack(kSample, "KVRGRAB0", ReadGradeFile, WriteGradeFile, data, size);
    fuzz::ReadAndWriteBack(kSample, "KVRAFFB0", ReadDutyFile, WriteDutyFile, data, size);
    fuzz::ReadAndWriteBack(kSample, "KVRMEEB0", ReadMeetingFile, WriteMeetingFile, data, size);
    fuzz::ReadAndWriteBack(kSample, "KVRSBJB0", ReadSubjectAreaFile, WriteSubjectAreaFile, data,
                           size);
    return 0;
}
