#include "setup/self_deletion.h"

#include "framework/child_process.h"
#include "framework/disk_files.h"
#include "framework/program_pauses.h"
#include "framework/special_folders.h"
#include "setup/finish_arguments.h"

namespace kvr::setup {

namespace {

// How long the copy waits for the uninstaller, and tries to delete it.
constexpr unsigned int kEndWaitMs = 30000;
constexpr int kDeleteTries = 50;
constexpr unsigned int kDeletePauseMs = 200;

}  // namespace

bool StartSelfDeletion(const std::string& folder, bool removeFolder) {
    const std::string temporary = fw::SpecialFolderPath(fw::SpecialFolder::kTemporary);
    const std::string own = fw::ProgramPath();
    if (temporary.empty() || own.empty()) return false;
    const std::uint32_t process = fw::CurrentProcessNumber();
    const std::string helper = temporary + "\\kvr-uninstall-" + std::to_string(process) + ".exe";
    if (!fw::CopyFileReplacing(own, helper)) return false;
    const FinishWork work{process, own, removeFolder ? folder : std::string()};
    return fw::StartHiddenProcessRemovedAtEnd(helper, CommandLineOf(FinishArguments(work)),
                                              temporary);
}

bool RunFinishingWork(const std::vector<std::string>& arguments) {
    const std::optional<FinishWork> work = ReadFinishArguments(arguments);
    if (!work) return false;
    fw::WaitForProcessEnd(work->process, kEndWaitMs);
    bool deleted = fw::DeleteFileAt(work->uninstaller);
    for (int tries = 1; !deleted && tries < kDeleteTries; ++tries) {
        fw::PauseFor(kDeletePauseMs);
        deleted = fw::DeleteFileAt(work->uninstaller);
    }
    if (deleted && !work->folder.empty()) fw::RemoveEmptyFolder(work->folder);
    // The copy itself goes when it ends; should the system not remove it
    // then, it goes when the system next starts.
    fw::DeleteAtRestart(fw::ProgramPath());
    return true;
}

}  // namespace kvr::setup
