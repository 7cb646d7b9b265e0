// The medium's copy list "Copy.ini": how many files, and their names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr::setup {

struct CopyList {
    int count = 0;          // as the list states it
    bool rangeSet = false;  // the size section was read: the bar runs 0 .. count + 1
    std::vector<std::string> names;
    std::string error;  // a message when the list cannot be used; nothing else holds then
};

// The longest line the list may hold.
inline constexpr std::size_t kMaxListLine = 255;

// Reads the list; a name that would reach outside the folder it is meant for
// ("..", a drive, a rooted or separated path), an empty name or an over-long
// line makes the whole list unusable, so that nothing is copied or deleted.
CopyList ReadCopyList(std::string_view text);

}  // namespace kvr::setup
