#include "kvr_source_path.h"

#include <deque>
#include <mutex>
#include <string>

namespace {

// Callers keep the pointer (a test may hand it to a file routine much later),
// so every string made stays where it is until the program ends.
const char* Joined(const char* root, const char* relative) {
    static std::mutex guard;
    static std::deque<std::string> made;
    std::lock_guard lock(guard);
    made.push_back(std::string(root) + "/" + relative);
    return made.back().c_str();
}

}  // namespace

const char* KvrSourcePath(const char* relative) {
    return Joined(KVR_SOURCE_ROOT, relative);
}

const char* KvrBuildPath(const char* relative) {
    return Joined(KVR_BUILD_ROOT, relative);
}
