// A small data model allocated for each test, a host that records what the
// model shows, and scratch folders for the file tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/host.h"

namespace kvr::test {

// Puts every setting, flag and count back to the values a fresh start has,
// with small capacities so that full tables are quick to reach.
void ResetModelSettings();

class ModelTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    RecordingHost host;

  private:
    Host* previousHost_ = nullptr;
};

// A fresh empty folder, removed with everything in it at the end of its scope.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string File(std::string_view name) const;

  private:
    std::string path_;
};

std::string ReadBytes(const std::string& path);
// The lines of a data file's bytes, without their CR LF ends.
std::vector<std::string> CrLfLines(const std::string& bytes);
void WriteBytes(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);
// A file under tests/data/fixtures.
std::string FixturePath(std::string_view name);
// Every "\r\n" turned into "\n".
std::string WithLfOnly(std::string_view text);

// A data-file reader or writer: the folder and the base name of the file.
using DataFileFunction = int (*)(std::string_view folder, std::string_view baseName);

// Reads bytes as the file baseName.DAT of a scratch folder and writes the
// model back into another one, expecting the write to succeed: the bytes
// written. The reader's result goes to readResult when it is given.
std::string RoundTripFile(std::string_view baseName, DataFileFunction read, DataFileFunction write,
                          std::string_view bytes, int* readResult = nullptr);

}  // namespace kvr::test
