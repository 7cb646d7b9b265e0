// The application help with its viewer replaced for a test: the topics it
// was asked to open, with a help file that exists or one that does not.
#pragma once

#include <filesystem>
#include <vector>

namespace kvr::uitest {

class RecordedHelp {
  public:
    explicit RecordedHelp(bool fileExists = true);
    ~RecordedHelp();
    RecordedHelp(const RecordedHelp&) = delete;
    RecordedHelp& operator=(const RecordedHelp&) = delete;

    // The topics the viewer was asked for, in order.
    const std::vector<int>& Topics() const;

  private:
    std::filesystem::path file_;
};

}  // namespace kvr::uitest
