/*
 * Swaps the help viewer for a function that records topics until the object is destroyed; the list
 * and the saved viewer are file-wide, so a second object alive at the same time would clear the
 * first one's topics.
 */
#include "recorded_help.h"

#include <fstream>

#include "framework/application_help.h"

namespace kvr::uitest {

namespace {

std::vector<int> g_topics;
fw::HelpViewer g_previous = nullptr;

bool Record(HWND, const std::wstring&, int topic) {
    g_topics.push_back(topic);
    return true;
}

}  // namespace

RecordedHelp::RecordedHelp(bool fileExists)
    : file_(std::filesystem::temp_directory_path() / "kvr_recorded_help.HLP") {
    // A file left by an earlier run would otherwise make fileExists false untrue.
    std::filesystem::remove(file_);
    if (fileExists) std::ofstream(file_) << "help";
    g_topics.clear();
    fw::SetApplicationHelpFile(file_.wstring());
    g_previous = fw::SetHelpViewer(&Record);
}

RecordedHelp::~RecordedHelp() {
    fw::SetHelpViewer(g_previous);
    fw::SetApplicationHelpFile({});
    std::filesystem::remove(file_);
}

const std::vector<int>& RecordedHelp::Topics() const {
    return g_topics;
}

}  // namespace kvr::uitest
