// A span folder made anew under a working name and put in place, together
// with the span list, as one step: the list written is the moment the step
// is taken. A program ended before it leaves the folders and the list as they
// were (the start removes the working folder and takes a replaced folder
// back); ended after it, the start finishes the step from what the list
// names (RepairSpanFolders).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kvr {

// The folder "MMDDMMDD" a new one takes the place of waits under its name
// followed by this and the new folder's name ("05010731.by06010731") until
// the list is written, so that the start knows what replaced it.
inline constexpr char kSpanFolderReplacedBy[] = ".by";

// The working name of the span folder made anew, and the name of the folder
// it replaces while the step is taken.
std::string MakingFolderOf(const std::string& folder);
std::string ReplacedFolderOf(const std::string& replaced, const std::string& folder);

// Makes folder's working folder afresh with a copy of every file of from
// ("" for none). False, with nothing of it left, when that failed.
bool BeginSpanFolder(const std::string& folder, const std::string& from);

struct SpanFolderSwap {
    std::string replaced;  // the folder the new one takes the place of; "" none
    std::string folder;    // the new folder, whole under its working name
};
// Each replaced folder moves aside, the list is written (writeList), then
// each new folder takes its name and the replaced ones go. False when a
// folder could not move aside or the list was not written: the replaced
// folders are back and the working folders stay for the caller to remove.
bool CommitSpanFolders(const std::vector<SpanFolderSwap>& swaps,
                       const std::function<bool()>& writeList);

// Removes every swap's working folder.
void DropSpanFolders(const std::vector<SpanFolderSwap>& swaps);

}  // namespace kvr
