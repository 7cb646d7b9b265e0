#include "datasets/span_list_edit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "base/host.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/block_allocator.h"
#include "data/checked_load.h"
#include "data/commit_batch.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/opened_file.h"
#include "data/pieces.h"
#include "data/settings.h"
#include "data/span_rewrites.h"
#include "data/staged_files.h"
#include "data/tables.h"
#include "datasets/folder_work.h"
#include "datasets/span_basic_settings.h"
#include "datasets/span_dates.h"
#include "datasets/span_folder_swap.h"
#include "datasets/span_list_file.h"
#include "datasets/span_select.h"
#include "datasets/span_sheet_work.h"

namespace kvr {

namespace {

constexpr char kSpanListEditCaption[] = "実施期間入力";

void TellSpanEdit(std::string_view text, MessageIcon icon = MessageIcon::kInformation) {
    CurrentHost().ShowText(text, kSpanListEditCaption, icon);
}

constexpr SpanCycle kRadioCycles[kCycleRadios] = {
    {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {1, 0, 0}, {3, 0, 0},
};

constexpr const char* kFolderFiles[] = {
    "kvrbas00.dat", "kvrcodb0.dat", "kvrlcob0.dat", "kvrteab0.dat", "kvrromb0.dat",
    "kvrclab0.dat", "kvrgrab0.dat", "kvrsbjb0.dat", "kvrmeeb0.dat", "kvrlesb0.dat",
    "kvrspeb0.dat", "kvrpieb0.dat", "kvratrb0.dat", "kvrrulb0.dat", "kvratrb2.dat",
    "kvrcrsb0.dat", "kvrslcb0.dat", "kvrsllb0.dat", "kvrstdb0.dat",
};

// Two digits with a leading 0 shown as a blank.
std::string BlankLed(std::string_view two) {
    std::string text(two);
    if (!text.empty() && text[0] == '0') text[0] = ' ';
    return text;
}

// The days per week a span's basic-settings copy carries: the days of a
// weekly cycle, else the first week's days.
int FileDaysOf(const SpanCycle& cycle) {
    if (cycle.weekMode == 0) return cycle.daysPerWeek;
    return cycle.sixDayWeeks == 1 ? 6 : 5;
}

// The data set's own files a change of the whole year's cycle rewrites, by
// their names on disk.
const std::vector<std::string> kWholeYearCycleFiles = {
    "KVRBAS00.DAT", "KVRATRB0.DAT", "KVRATRB2.DAT", "KVRSPEB0.DAT", "KVRLESB0.DAT",
};

// The files a span's cycle shapes, fitted in this order: the attribute
// files, the special subjects and the subjects. Every other file of the
// folder (the subject areas among them) is the copy it was made as.
constexpr const char* kFittedBases[] = {"KVRATRB0", "KVRSPEB0", "KVRLESB0"};

// Fits the subject, special-subject and attribute files of the folder to
// the cycle: false when a file that is there could not be rewritten (one
// that is no data file is left as it is). The folder of the current span
// loses the extra hours of the second week in a cycle without one, as its
// lessons read again are saved: the files are whole as the change leaves
// them before the change is made, not after.
bool FitFilesToCycle(const std::string& folder, const SpanCycle& cycle, bool current) {
    const char* const* bases = kFittedBases;
    const bool drop = current && cycle.weekMode != 3;
    const int results[] = {
        RewriteSpanAttributeFilesAt(folder, bases[0], cycle.weekMode, cycle.sixDayWeeks,
                                    cycle.daysPerWeek, g_periodsPerDay),
        RewriteSpanSpecialSubjectFileAt(folder, bases[1], cycle.weekMode, cycle.sixDayWeeks, drop),
        RewriteSpanSubjectFileAt(folder, bases[2], cycle.weekMode, cycle.sixDayWeeks, drop),
    };
    bool fitted = true;
    for (std::size_t n = 0; n < std::size(results); ++n) {
        if (results[n] == kWritten || results[n] == kBadSpanFile) continue;
        MakeDataFilePaths(folder, bases[n]);
        if (results[n] != kNotWritten || FileExists(g_dataPath)) fitted = false;
    }
    return fitted;
}

void TakeCycle(SpanNode& node, const SpanCycle& cycle) {
    node.weekMode = static_cast<std::uint8_t>(cycle.weekMode);
    node.alternateSaturday = static_cast<std::uint8_t>(cycle.sixDayWeeks);
    node.daysPerWeek = static_cast<std::uint8_t>(cycle.daysPerWeek);
}

// Takes the node out of the list; it is inserted again by InsertSorted.
void Unlink(SpanNode* node) {
    for (SpanNode* n = g_spanList; n != nullptr; n = n->next) {
        if (n->next == node) {
            n->next = node->next;
            node->next = nullptr;
            return;
        }
    }
}

void InsertSorted(SpanNode* node) {
    SpanNode* last = g_spanList;
    while (last->next != nullptr) last = last->next;
    last->next = node;
    node->next = nullptr;
    SortSpanList();
}

}  // namespace

SpanCycle CycleOfRadio(int radio, int daysText) {
    SpanCycle cycle = kRadioCycles[std::clamp(radio, 0, kCycleRadios - 1)];
    cycle.daysPerWeek = radio == 0 ? std::clamp(daysText, 1, g_daysLimit) : g_daysPerCycle;
    return cycle;
}

int PresetRadio(std::string_view folder, int* days) {
    SpanNode node{};
    ReadSpanWeekFrame(folder, node);
    *days = std::clamp<int>(node.daysPerWeek, 1, g_daysLimit);
    if (node.alternateSaturday == 1) {
        return node.weekMode >= 1 && node.weekMode <= 3 ? node.weekMode : 0;
    }
    return node.weekMode == 1 ? 4 : 5;
}

std::string SpanRowText(const SpanNode& node) {
    if (&node == g_spanList) return " 通 年";
    const std::string_view start(node.start, 4), end(node.end, 4);
    return BlankLed(start.substr(0, 2)) + "月" + BlankLed(start.substr(2, 2)) + "日～" +
           BlankLed(end.substr(0, 2)) + "月" + BlankLed(end.substr(2, 2)) + "日";
}

std::string SpanEntryDateText(std::string_view mmdd) {
    if (mmdd.size() < 4 || mmdd.substr(0, 4) == "    ") return "  月  日";
    return BlankLed(mmdd.substr(0, 2)) + "月" + BlankLed(mmdd.substr(2, 2)) + "日";
}

std::string PickedMmdd(int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d%2d", std::clamp(month, 0, 99), std::clamp(day, 0, 99));
    std::string mmdd(text, 4);
    std::replace(mmdd.begin(), mmdd.end(), ' ', '0');
    return mmdd;
}

std::string CheckSpanEntryDates(std::string* dates) {
    dates->resize(8, ' ');
    auto empty = [](std::string_view d) {
        return d.find_first_not_of("0 ") == std::string_view::npos;
    };
    const bool noStart = empty(std::string_view(*dates).substr(0, 4));
    const bool noEnd = empty(std::string_view(*dates).substr(4, 4));
    for (int at : {0, 2, 4, 6})
        if ((*dates)[at] == ' ') (*dates)[at] = '0';
    if (noStart) return "開始日付がありません。";
    if (noEnd) return "終了日付がありません。";
    const int start = SpanDateValue(std::string_view(*dates).substr(0, 4));
    const int end = SpanDateValue(std::string_view(*dates).substr(4, 4));
    if (start < 0 || end < 0 || end < start) return "実施期間が正しくありません。";
    return {};
}

bool SpanRangesConflict(int start, int end, int s, int e) {
    if (end < s || e < start) return false;
    if (start == s && end == e) return true;
    const bool inside = start >= s && end <= e;
    const bool around = s >= start && e <= end;
    return !inside && !around;
}

bool ConflictsWithSpans(std::string_view start, std::string_view end, const SpanNode* except) {
    const int a = SpanDateValue(start), b = SpanDateValue(end);
    for (const SpanNode* n = g_spanList != nullptr ? g_spanList->next : nullptr; n != nullptr;
         n = n->next) {
        if (n == except) continue;
        const int s = SpanDateValue(std::string_view(n->start, 4));
        const int e = SpanDateValue(std::string_view(n->end, 4));
        if (SpanRangesConflict(a, b, s, e)) return true;
    }
    return false;
}

const char* const* SpanFolderFiles(int* count) {
    *count = static_cast<int>(std::size(kFolderFiles));
    return kFolderFiles;
}

int MayAddSpan(bool sharedEntry) {
    if (SpanCount() >= kMaxSpans) {
        TellSpanEdit("これ以上設定できません。");
        return 0;
    }
    if (sharedEntry) {
        TellSpanEdit("分担作成モードが有効のため、期間を変更できません。", MessageIcon::kError);
        return 0;
    }
    return 1;
}

int AddSpan(std::string_view dates, const SpanCycle& cycle) {
    if (g_spanList == nullptr || dates.size() < 8 || MayAddSpan(false) == 0) return 0;
    const std::string_view start = dates.substr(0, 4), end = dates.substr(4, 4);
    if (ConflictsWithSpans(start, end, nullptr)) {
        TellSpanEdit("この期間は他の期間と重複しています。");
        return 0;
    }
    SpanNode* node = new SpanNode{};
    std::memcpy(node->number, "00", 2);
    std::memcpy(node->start, start.data(), 4);
    std::memcpy(node->end, end.data(), 4);
    TakeCycle(*node, cycle);
    SetSpanTimetableName(*node, "");
    const std::string folder = SpanFolderPath(node);
    // A span whose folder cannot be made or filled would load empty tables:
    // it is not added, and what was made for it goes. A new folder is made
    // whole under a name of its own first and takes the span's name in one
    // rename, so that no folder of a span's name is ever half made (the
    // start-up drops what an add ended half way left).
    const bool existed = DirectoryExists(folder);
    const std::string making = existed ? folder : folder + kSpanFolderMaking;
    auto fail = [&](bool tell) {
        if (!existed) RemoveFolderWithFiles(making);
        delete node;
        if (tell) TellSpanEdit("期間のフォルダを作成できませんでした。", MessageIcon::kWarning);
        return 0;
    };
    std::vector<std::string> names;
    int count = 0;
    const char* const* files = SpanFolderFiles(&count);
    names.assign(files, files + count);
    if (!existed && !RemoveFolderWithFiles(making)) return fail(true);
    if (!CreateFolder(making) ||
        !CopyNamedFiles(SpanFolderPath(g_currentSpan), making, names).empty())
        return fail(true);
    if (!FitFilesToCycle(making, cycle, false)) return fail(true);
    if (RewriteSpanBasicSettings(making, FileDaysOf(cycle), cycle.weekMode, cycle.sixDayWeeks) == 0)
        return fail(false);
    if (!existed && !RenameFolder(making, folder)) return fail(true);
    InsertSorted(node);
    return 1;
}

int DeleteSpan(int n) {
    SpanNode* node = SpanAt(n);
    if (node == nullptr) {
        TellSpanEdit("削除する期間を選択してください。");
        return 0;
    }
    if (node == g_spanList) {
        TellSpanEdit("この期間を削除することはできません。");
        return 0;
    }
    if (node == g_currentSpan) {
        TellSpanEdit("この期間は現在対象となっているために\n削除することはできません。");
        return 0;
    }
    if (!CurrentHost().AskYesNo("この期間を削除してよろしいですか。", kSpanListEditCaption))
        return 0;
    // A folder that cannot go keeps its span, so that no folder is left
    // behind that no span names. It leaves the span's name in one rename
    // before its files go, so that no span ever names a half-emptied folder
    // (the start-up finishes what a delete ended half way left).
    const std::string folder = SpanFolderPath(node);
    const std::string leaving = folder + kSpanFolderLeaving;
    if (!RemoveFolderWithFiles(leaving) ||
        (DirectoryExists(folder) && !RenameFolder(folder, leaving))) {
        TellSpanEdit("期間のフォルダを削除できませんでした。", MessageIcon::kWarning);
        return 0;
    }
    RemoveFolderWithFiles(leaving);
    Unlink(node);
    delete node;
    SortSpanList();
    return 1;
}

int ChangeSpanTo(int n, std::string_view dates, const SpanCycle& cycle, bool fromList) {
    SpanNode* node = SpanAt(n);
    if (node == nullptr || node == g_spanList || dates.size() < 8) return 0;
    const std::string_view start = dates.substr(0, 4), end = dates.substr(4, 4);
    if (ConflictsWithSpans(start, end, node)) {
        TellSpanEdit("この期間は他の期間と重複しています。");
        return 0;
    }
    const std::string oldFolder = SpanFolderPath(node);
    const std::string oldWorkFolder = SpanWorkFolder(node);
    SpanNode moved = *node;
    std::memcpy(moved.start, start.data(), 4);
    std::memcpy(moved.end, end.data(), 4);
    TakeCycle(moved, cycle);
    const std::string newFolder = SpanFolderPath(&moved);
    // The span's folder is made anew from the old one's files under a
    // working name, fitted to the new week, and takes the place of the old
    // one in the same step as the list names the new dates: a program ended
    // anywhere leaves the span as it was or changed, with its timetable.
    const std::vector<SpanFolderSwap> swaps = {{oldFolder, newFolder}};
    const std::string making = MakingFolderOf(newFolder);
    auto fail = [&](bool tell) {
        DropSpanFolders(swaps);
        if (tell)
            TellSpanEdit("期間のフォルダの名前を変更できませんでした。\n期間は変更していません。",
                         MessageIcon::kWarning);
        return 0;
    };
    if ((newFolder != oldFolder && PathExists(newFolder)) || !BeginSpanFolder(newFolder, oldFolder))
        return fail(true);
    if (!FitFilesToCycle(making, cycle, node == g_currentSpan)) return fail(true);
    // The copy gets the data set's other settings and the span's cycle.
    const std::string own = JoinFolder(making, "KVRBAS00.DAT");
    const std::string dataSet = JoinFolder(SpanFolderPath(g_spanList), "KVRBAS00.DAT");
    if (FileExists(dataSet) && !CopyFileReplacing(dataSet, own)) return fail(true);
    if (RewriteSpanBasicSettings(making, FileDaysOf(cycle), cycle.weekMode, cycle.sixDayWeeks) == 0)
        return fail(false);
    const SpanNode kept = *node;
    auto place = [node](const SpanNode& values) {
        std::memcpy(node->start, values.start, 4);
        std::memcpy(node->end, values.end, 4);
        node->weekMode = values.weekMode;
        node->alternateSaturday = values.alternateSaturday;
        node->daysPerWeek = values.daysPerWeek;
        Unlink(node);
        InsertSorted(node);
    };
    place(moved);
    const std::string list = JoinFolder(SpanFolderPath(g_spanList), kSpanListFileName);
    if (!CommitSpanFolders(swaps, [&] { return WriteSpanListFile(list) == 1; })) {
        place(kept);
        DropSpanFolders(swaps);
        TellSpanEdit("期間は変更していません。", MessageIcon::kWarning);
        return 0;
    }
    // The sheet changes set aside for the span are its work set's, which
    // moved with its folder.
    MoveSpanSheetWork(oldWorkFolder, SpanWorkFolder(node));
    if (fromList && node == g_currentSpan) {
        RescoreBoard();
        ApplySpanCycle(node);
    } else {
        ApplySpanSettings(node);
    }
    return 1;
}

namespace {

// The data set's files the cycle shapes copied into staging, each read
// whole before it is written. False with the trouble of the file that
// failed, read or written.
bool StageCycleFiles(const std::string& folder, const std::string& staging, std::string* trouble) {
    for (const std::string& name : kWholeYearCycleFiles) {
        const std::string source = JoinFolder(folder, name);
        // A file that is there and cannot be opened is not taken for a missing one.
        if (!PathExists(source)) continue;
        char* block = nullptr;
        std::int64_t size = 0;
        const int loaded = LoadWholeFile(source, 0, &block, &size);
        if (loaded != 0) {
            *trouble = "通年のサイクルのファイル " + name + " を読み込めませんでした。" +
                       LoadTroubleText(loaded == kReadFailed ? LoadTrouble::kReadFailed
                                       : loaded < 0          ? LoadTrouble::kNoMemory
                                                             : LoadTrouble::kUnreadable);
            return false;
        }
        const std::string bytes(block, static_cast<std::size_t>(size));
        FreeBlock(block);
        if (!WriteFileOver(JoinFolder(staging, name), bytes)) return false;
    }
    return true;
}

}  // namespace

int ChangeWholeYearCycleTo(const SpanCycle& cycle) {
    if (g_spanList == nullptr) return 0;
    // The data set's files the cycle shapes are made anew in a folder of
    // their own and put in place as one batch, so that a program ended
    // anywhere leaves every one of them of the old cycle or of the new one
    // (the start finishes a batch that was marked and drops one that was
    // not).
    const std::string folder = SpanFolderPath(g_spanList);
    const std::string staging = JoinFolder(folder, kCycleStagingFolder);
    // Each message names the trouble it had: a file of the data set that
    // could not be read, or one of the change that could not be made.
    std::string trouble = "通年のサイクルのファイルを作成できませんでした。";
    auto fail = [&](bool tell) {
        RemoveStagingFolder(staging);
        if (tell) TellSpanEdit(trouble + "\n変更していません。", MessageIcon::kWarning);
        return 0;
    };
    if (!RemoveStagingFolder(staging) || !CreateFolder(staging)) return fail(true);
    if (!StageCycleFiles(folder, staging, &trouble)) return fail(true);
    trouble = "通年のサイクルのファイルを作成できませんでした。";
    if (!FitFilesToCycle(staging, cycle, g_currentSpan == g_spanList)) return fail(true);
    if (RewriteSpanBasicSettings(staging, FileDaysOf(cycle), cycle.weekMode, cycle.sixDayWeeks) ==
        0)
        return fail(false);
    if (!CommitStagedDataFiles(folder, staging, kWholeYearCycleFiles)) {
        // Tried once more as the next start would: dropped when it was never
        // marked, else finished if it can be.
        const StagedBatch batch = FinishStagedDataFiles(folder, staging);
        if (batch == StagedBatch::kDropped) return fail(true);
        if (batch == StagedBatch::kFailed) {
            // Marked but not in place: the next start puts it in place, and
            // until then nothing of this run is written over those files.
            for (const int kind : {7, 8, 13}) BlockMasterDataSave(SaveNumberOfLoad(kind));
            HoldFolderForUnfinishedBatch(folder);
            TellSpanEdit(
                "通年のサイクルの変更を最後まで行うことができませんでした。\n"
                "プログラムを終了し、もう一度起動してください。起動するときに最後まで行います。",
                MessageIcon::kWarning);
            return 0;
        }
    }
    TakeCycle(*g_spanList, cycle);
    {
        // The lessons read back are written again as one batch, which
        // passes over a file already as the change made it: its backup
        // stays the file of before the change.
        CommitBatch batch(true);
        ApplySpanSettings(g_spanList);
    }
    return 1;
}

int RunSpan(int n) {
    if (SwitchSpan(n) == 0) return 0;
    g_rebuildNeeded = 0;
    RescoreBoard();
    return 1;
}

}  // namespace kvr
