// Fuzz target: the standard-data conversions of a new data set, with the
// input as both the subject-name file and the class file of the junior-high
// sample's folder: subjects made from the subject names, pieces made from
// those subjects and the classes; what they write must then load.
// Seed files: KVRLCOB0.DAT KVRCLAB0.DAT
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/piece_file.h"
#include "data/standard_data_files.h"
#include "data/subject_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    fuzz::WriteInput("KVRLCOB0.DAT", data, size);
    fuzz::WriteInput("KVRCLAB0.DAT", data, size);
    if (ConvertOldSubjectFile(in) != 0) return 0;
    fuzz::ExpectRead(ReadSubjectFile(in, "KVRLESB0"), "the subjects made");
    if (ConvertSubjectsToPieces(in) != 0) return 0;
    fuzz::ExpectRead(ReadPieceFile(in, "KVRPIEB0"), "the pieces made");
    return 0;
}
