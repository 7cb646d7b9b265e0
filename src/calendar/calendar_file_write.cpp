/*
 * Puts a file's new bytes into a ".$$$" sibling, syncs it and has it committed over the real name,
 * with a ".bak" sibling handed to the commit.
 */
#include "calendar/calendar_file_write.h"

#include <fstream>
#include <string>

#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/native_path.h"

namespace kvr {

namespace {

// "tangen.dat" -> "tangen" + ext.
std::string Sibling(std::string_view name, std::string_view ext) {
    // With no dot, rfind gives npos and substr keeps the whole name.
    const std::size_t dot = name.rfind('.');
    std::string stem(name.substr(0, dot));
    return stem + std::string(ext);
}

}  // namespace

bool WriteCalendarFile(std::string_view folder, std::string_view name, std::string_view bytes) {
    const std::string path = JoinFolder(folder, name);
    const std::string tmp = JoinFolder(folder, Sibling(name, ".$$$"));
    bool written = false;
    {
        std::ofstream out(FsPath(tmp), std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // Closing flushes what is still buffered, so a full disk may show up only here; fail()
            // must be read afterwards.
            out.close();
            written = !out.fail();
        }
    }
    if (!written) {
        RemoveFile(tmp);
        return false;
    }
    const bool synced = SyncFile(tmp);
    return CommitFlushedFile(path, JoinFolder(folder, Sibling(name, ".bak")), tmp, synced) ==
           kCommitted;
}

}  // namespace kvr
