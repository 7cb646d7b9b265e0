#include "datasets/span_repair.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app_rules/calendar_data.h"
#include "base/host.h"
#include "data/checked_load.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/span_list.h"
#include "datasets/folder_work.h"
#include "datasets/span_dates.h"
#include "datasets/span_folder_swap.h"
#include "datasets/span_list_edit.h"
#include "datasets/span_list_file.h"

namespace kvr {

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "MMDDMMDD" of two dates a span may have.
bool IsSpanFolderName(const std::string& name) {
    return name.size() == 8 && SpanDateValue(name.substr(0, 4)) >= 0 &&
           SpanDateValue(name.substr(4, 4)) >= 0;
}

std::string Dates(const SpanNode& node) {
    return SpanMonthDay(std::string_view(node.start, 4)) + "-" +
           SpanMonthDay(std::string_view(node.end, 4));
}

}  // namespace

std::string RepairSpanFolders() {
    if (g_spanList == nullptr || g_spanListUnread) return {};
    // A list whose write was ended before its commit leaves its temporary
    // file beside the whole list.
    const std::string list = JoinFolder(g_baseDir, kSpanListFileName);
    const std::string listTemporary = list.substr(0, list.size() - 4) + ".$$$";
    if (FileExists(list) && FileExists(listTemporary)) RemoveFile(listTemporary);
    // So does the unfinished copy of its backup, where the disk has no hard
    // links.
    const std::string backupCopy = TemporaryBeside(list.substr(0, list.size() - 4) + ".bak");
    if (FileExists(list) && FileExists(backupCopy)) RemoveFile(backupCopy);
    std::vector<std::string> folders;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FsPath(g_baseDir), ec)) {
        if (entry.is_directory(ec)) folders.push_back(StoredName(entry.path().filename()));
    }
    auto listed = [](std::string_view name) {
        for (const SpanNode* node = g_spanList->next; node != nullptr; node = node->next) {
            if (std::memcmp(node->start, name.data(), 4) == 0 &&
                std::memcmp(node->end, name.data() + 4, 4) == 0)
                return true;
        }
        return false;
    };
    std::string text;
    // A folder made anew for a span that the list names already: the list
    // was written, the folder had yet to take its name.
    for (const SpanNode* node = g_spanList->next; node != nullptr; node = node->next) {
        const std::string folder = SpanFolderPath(node);
        if (!DirectoryExists(folder) && DirectoryExists(MakingFolderOf(folder)) &&
            RenameFolder(MakingFolderOf(folder), folder))
            text +=
                "期間 " + Dates(*node) + " は、途中で終わっていた変更を最後まで行いました。\r\n";
    }
    // A folder that a new one was to replace: gone once the list names the
    // new one, else back under its own name.
    const std::size_t by = std::string_view(kSpanFolderReplacedBy).size();
    for (const std::string& name : folders) {
        if (name.size() != 16 + by || name.compare(8, by, kSpanFolderReplacedBy) != 0) continue;
        const std::string own = name.substr(0, 8), replacing = name.substr(8 + by);
        if (!IsSpanFolderName(own) || !IsSpanFolderName(replacing)) continue;
        const std::string path = JoinFolder(g_baseDir, name);
        const bool taken = listed(replacing);
        if (taken && DirectoryExists(JoinFolder(g_baseDir, replacing))) {
            RemoveFolderWithFiles(path);
        } else if ((!taken || replacing == own) && !PathExists(JoinFolder(g_baseDir, own)) &&
                   RenameFolder(path, JoinFolder(g_baseDir, own))) {
            text += "期間 " + SpanMonthDay(own.substr(0, 4)) + "-" + SpanMonthDay(own.substr(4)) +
                    " は、途中で終わっていた変更を取り消しました。\r\n";
            folders.push_back(own);
        }
    }
    for (const std::string& name : folders) {
        for (const char* working : {kSpanFolderMaking, kSpanFolderLeaving}) {
            if (EndsWith(name, working) && IsSpanFolderName(name.substr(0, 8)))
                RemoveFolderWithFiles(JoinFolder(g_baseDir, name));
        }
    }
    bool changed = false;
    for (SpanNode* before = g_spanList; before->next != nullptr;) {
        SpanNode* node = before->next;
        if (DirectoryExists(SpanFolderPath(node))) {
            before = node;
            continue;
        }
        text += "期間 " + Dates(*node) + " は、フォルダがないため一覧から外しました。\r\n";
        before->next = node->next;
        if (g_currentSpan == node) g_currentSpan = g_spanList;
        delete node;
        changed = true;
    }
    for (const std::string& name : folders) {
        if (!IsSpanFolderName(name) || listed(name) ||
            !DirectoryExists(JoinFolder(g_baseDir, name)))
            continue;
        SpanNode* node = new SpanNode{};
        std::memcpy(node->number, "00", 2);
        std::memcpy(node->start, name.data(), 4);
        std::memcpy(node->end, name.data() + 4, 4);
        ReadSpanWeekFrame(JoinFolder(g_baseDir, name), *node);
        SetSpanTimetableName(*node, "");
        SpanNode* last = g_spanList;
        while (last->next != nullptr) last = last->next;
        last->next = node;
        text += "期間 " + Dates(*node) + " を、そのフォルダから一覧に加えました。\r\n";
        changed = true;
    }
    // Saves of a span's files ended half way (a change of the current span
    // saves its lessons again) leave their temporaries beside them.
    for (const SpanNode* node = g_spanList; node != nullptr; node = node->next)
        DropSaveLeftovers(SpanFolderPath(node));
    if (text.empty()) return {};
    if (changed) {
        SortSpanList();
        WriteSpanListFile(list);
    }
    text = "実施期間の変更が途中で終わっていたため、次のとおり直しました。\r\n" + text +
           "実施期間の一覧を確認してください。";
    CurrentHost().ShowText(text, "実施期間情報", MessageIcon::kWarning);
    return text;
}

}  // namespace kvr
