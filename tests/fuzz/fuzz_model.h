// What every reader's fuzz target shares: a model loaded once from a sample
// data set, so that the records a fuzzed file names find the codes they
// refer to, put back before each input so that an input behaves the same
// whatever ran before it; the folder the input is written into; and a
// folder apart for the writers, so that a write never feeds the next read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvr::fuzz {

inline constexpr std::string_view kJuniorHigh = "junior-high";
inline constexpr std::string_view kHighSchool = "high-school";

using Reader = int (*)(std::string_view folder, std::string_view baseName);
using Writer = int (*)(std::string_view folder, std::string_view baseName);

// Stops the run as a finding: the message (any bytes) on stderr, then an
// abort, which libFuzzer reports with the input.
[[noreturn]] void Fail(const std::string& message);

// On the first call: takes the sample's edition, copies the sample's files
// into a scratch folder and loads them as the program does (basic settings,
// the model they size, every kind of master data). Later calls change
// nothing: a process fuzzes one sample. The scratch folder.
const std::string& LoadSample(std::string_view sample);
// The record tables with their counts and flags, the basic and condition
// settings, the exam slots and the rebuild requests as the sample left them.
void RestoreModel();
// Writes the bytes as fileName (which may name a subfolder) in the scratch
// folder.
void WriteInput(std::string_view fileName, const std::uint8_t* data, std::size_t size);
// The bytes as the file of that path (anywhere).
void WriteInputAt(const std::string& path, const std::uint8_t* data, std::size_t size);
// A folder of the scratch area for the writers; n tells apart the folders of
// one input.
std::string OutputFolder(int n);
// The same folder emptied first, for a target that fills a folder of its own.
std::string EmptyOutputFolder(int n);

// A read that kept rows: done (0) or stopped by a full table (-1).
inline bool KeptRows(int result) {
    return result == 0 || result == -1;
}

// Stops the run unless the result is one of a read that kept rows; what
// names the file for the message.
void ExpectRead(int result, const std::string& what);

// After a read that kept rows: writes the kind back, reads what was written
// and writes that again. A written file that does not read back stops the
// run. (Byte-for-byte equality is not asked: a damaged file may take two
// loads to settle, e.g. a block whose member lines the writer leaves out.)
void WriteAndReadBack(std::string_view baseName, Reader read, Writer write);

// The usual target: restores the model, writes the input as baseName.DAT,
// reads it and, when rows were kept, writes it back and reads that.
void ReadAndWriteBack(std::string_view sample, std::string_view baseName, Reader read, Writer write,
                      const std::uint8_t* data, std::size_t size);

}  // namespace kvr::fuzz
