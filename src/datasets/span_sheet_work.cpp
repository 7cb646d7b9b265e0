/*
 * Holds the sheet flags and set name of spans not current in an in-memory map keyed by folder,
 * while the current span's stay in the globals. Leaving must run before the current span changes
 * and entering after it, since both find their entry through WorkCopyFolder.
 */
#include "datasets/span_sheet_work.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

#include "app_rules/screen_entry.h"
#include "construction/sheet_change_files.h"
#include "data/span_list.h"
#include "datasets/sheet_change_head.h"
#include "datasets/timetable_file_ops.h"

namespace kvr {

namespace {

struct SheetWork {
    std::array<int, 10> changed{};
    std::string setName;
};

// By the folder of the span they were left in.
std::map<std::string, SheetWork>& SetAside() {
    static std::map<std::string, SheetWork> work;
    return work;
}

bool HasChanges(const SheetWork& work) {
    // Slot 0 is copied with the rest but not tested, as sheets are numbered 1 to 9.
    return std::any_of(work.changed.begin() + 1, work.changed.end(),
                       [](int flag) { return flag == 1; });
}

}  // namespace

void LeaveSpanSheetWork() {
    SheetWork& work = SetAside()[WorkCopyFolder()];
    std::copy(g_sheetChanged, g_sheetChanged + 10, work.changed.begin());
    work.setName = g_sheetChangeName;
    // The marks are cleared over the rows of the span left.
    ClearAllSheetCellMarks();
    g_printContentEditCount = 0;
    g_printContentTextUsed = 0;
}

void EnterSpanSheetWork() {
    const auto at = SetAside().find(WorkCopyFolder());
    // Taken by value, because the entry is erased below.
    const SheetWork work = at != SetAside().end() ? at->second : SheetWork{};
    std::copy(work.changed.begin(), work.changed.end(), g_sheetChanged);
    g_sheetChangeName = work.setName;
    // From here the globals alone hold this span's flags; a kept entry would go stale.
    if (at != SetAside().end()) SetAside().erase(at);
}

bool AnySpanSheetChanged() {
    SheetWork current;
    std::copy(g_sheetChanged, g_sheetChanged + 10, current.changed.begin());
    if (HasChanges(current)) return true;
    // A span deleted since took its folder and its work set with it.
    for (const SpanNode* node = g_spanList; node != nullptr; node = node->next) {
        // Its flags are the globals, tested above.
        if (node == g_currentSpan) continue;
        const auto at = SetAside().find(SpanWorkFolder(node));
        if (at != SetAside().end() && HasChanges(at->second)) return true;
    }
    return false;
}

void MoveSpanSheetWork(const std::string& fromFolder, const std::string& toFolder) {
    if (fromFolder == toFolder) return;
    auto at = SetAside().find(fromFolder);
    if (at == SetAside().end()) return;
    // Moved out before the erase ends the iterator's life; an entry already under toFolder is
    // replaced.
    SheetWork work = std::move(at->second);
    SetAside().erase(at);
    SetAside()[toFolder] = std::move(work);
}

void ForgetOtherSpansSheetWork() {
    SetAside().clear();
}

}  // namespace kvr
