/*
 * Builds span folders beside the ones in use and swaps them in around the writing of the span
 * list. BeginSpanFolder fills a working folder, the caller may then alter the files in it, and
 * CommitSpanFolders renames it into place; after a false from there the caller runs
 * DropSpanFolders. The steps share no state but the folder names, so each must be given the same
 * strings.
 */
#include "datasets/span_folder_swap.h"

#include <filesystem>
#include <system_error>

#include "base/host.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "datasets/folder_work.h"
#include "datasets/span_list_edit.h"

namespace kvr {

namespace {

// The last part of a stored path.
std::string LastName(const std::string& folder) {
    return folder.substr(FolderOfPath(folder).size());
}

}  // namespace

std::string MakingFolderOf(const std::string& folder) {
    return folder + kSpanFolderMaking;
}

std::string ReplacedFolderOf(const std::string& replaced, const std::string& folder) {
    return replaced + kSpanFolderReplacedBy + LastName(folder);
}

bool BeginSpanFolder(const std::string& folder, const std::string& from) {
    const std::string making = MakingFolderOf(folder);
    if (!RemoveFolderWithFiles(making) || !CreateFolder(making)) return false;
    if (from.empty()) return true;
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FsPath(from), ec)) {
        // Subfolders are passed over; the copy is flat.
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = StoredName(entry.path().filename());
        if (name.empty()) {
            // A name that cannot be stored fails the whole copy through ec, so the file is not
            // silently left out.
            ec = std::make_error_code(std::errc::illegal_byte_sequence);
            break;
        }
        names.push_back(name);
    }
    // When from cannot be opened the loop runs zero times, and only ec tells that from an empty
    // folder.
    if (!ec && CopyNamedFiles(from, making, names).empty()) return true;
    RemoveFolderWithFiles(making);
    return false;
}

bool CommitSpanFolders(const std::vector<SpanFolderSwap>& swaps,
                       const std::function<bool()>& writeList) {
    std::vector<const SpanFolderSwap*> aside;
    auto putBack = [&] {
        for (auto at = aside.rbegin(); at != aside.rend(); ++at)
            RenameFolder(ReplacedFolderOf((*at)->replaced, (*at)->folder), (*at)->replaced);
        return false;
    };
    // A new folder's name must be free once the replaced folders moved aside.
    for (const SpanFolderSwap& swap : swaps) {
        // Checked for all swaps before the first rename, so this return has nothing to undo.
        if (swap.folder != swap.replaced && PathExists(swap.folder)) return false;
    }
    std::string base;
    for (const SpanFolderSwap& swap : swaps) {
        base = FolderOfPath(swap.folder);
        // A swap without a folder to move stays out of aside, so it is neither put back nor
        // removed later.
        if (swap.replaced.empty() || !DirectoryExists(swap.replaced)) continue;
        const std::string replaced = ReplacedFolderOf(swap.replaced, swap.folder);
        if (!RemoveFolderWithFiles(replaced) || !RenameFolder(swap.replaced, replaced))
            return putBack();
        aside.push_back(&swap);
    }
    // The folders' new names stand on the disk before the list names them.
    if ((!base.empty() && !SyncFolder(base)) || !writeList()) return putBack();
    bool placed = true;
    // The rename stands before "&& placed" so that one failure does not skip the remaining
    // folders.
    for (const SpanFolderSwap& swap : swaps)
        placed = RenameFolder(MakingFolderOf(swap.folder), swap.folder) && placed;
    for (const SpanFolderSwap* swap : aside)
        RemoveFolderWithFiles(ReplacedFolderOf(swap->replaced, swap->folder));
    if (!placed) {
        CurrentHost().ShowText(
            "期間のフォルダの名前を変更できませんでした。\n"
            "プログラムを終了し、もう一度起動してください。起動するときに直します。",
            "実施期間入力", MessageIcon::kWarning);
    }
    // True even when a rename failed: the list already names the new folders, and a false would
    // make the caller drop the working folders holding their files.
    return true;
}

void DropSpanFolders(const std::vector<SpanFolderSwap>& swaps) {
    for (const SpanFolderSwap& swap : swaps) RemoveFolderWithFiles(MakingFolderOf(swap.folder));
}

}  // namespace kvr
