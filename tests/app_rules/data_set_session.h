// The program's own start-up load and exit save driven on a folder, for the
// data-safety tests and the kill harness.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app_rules/startup_loader.h"

namespace kvr::test {

struct SampleSet {
    const char* name;  // folder under samples/
    int schoolKind;
};
// The junior-high and the high-school samples.
const std::vector<SampleSet>& SampleSets();
std::string SampleSetFolder(const SampleSet& set);

// Every file of a folder by name with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder);
// Copies the data files (".DAT") of one folder into another.
void CopyDataFiles(const std::string& from, const std::string& to);

// A fresh folder for tests that commit thousands of files, in memory where
// the system has a memory file system, removed at the end of its scope.
class MemoryFolder {
  public:
    MemoryFolder();
    ~MemoryFolder();
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// The program's start on the folder: the model is made anew and loaded as at
// start-up. LoadStartupDataSet's result.
int StartProgram(const std::string& folder, int schoolKind, StartupLoadReport* report = nullptr);
// Runs the step in a child process that ends on the spot at the first
// message the step shows, as a program killed before the user read it: what
// it wrote until then is on the disk, nothing after. True when it ended
// there; false when it showed nothing, and where no process can be forked.
bool RunKilledAtFirstMessage(const std::function<void()>& step);
// Whether RunKilledAtFirstMessage can run here.
bool CanRunKilled();
// Every kind marked modified and saved as at exit: the number of kinds whose
// save failed.
int SaveEverything();

}  // namespace kvr::test
