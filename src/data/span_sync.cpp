#include "data/span_sync.h"

#include <algorithm>
#include <cstdlib>

#include "base/host.h"
#include "base/screen_types.h"
#include "data/code.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/opened_file.h"
#include "data/span_list.h"

namespace kvr {

int g_currentScreenType = 0;
std::map<int, SpanSyncNotes> g_spanSyncNotes;

namespace {

std::string NotesFolder() {
    return g_dataSetDir.empty() ? g_baseDir : g_dataSetDir;
}

bool WholeYearCurrent() {
    return g_spanList == nullptr || g_currentSpan == nullptr || g_currentSpan == g_spanList;
}

// The notes are still carried as their screen closes, from memory; only a
// program ended before then loses them.
constexpr char kNotesUnkeptText[] =
    "期間内に反映するための変更の記録を保存できませんでした。\n"
    "この変更は、この画面を閉じるときに期間内に反映します。\n"
    "それまでにプログラムが終了すると、期間内には反映されません。";

void AddOnce(std::vector<std::string>* codes, const std::string& code) {
    if (std::find(codes->begin(), codes->end(), code) == codes->end()) codes->push_back(code);
}

void Remove(std::vector<std::string>* codes, const std::string& code) {
    codes->erase(std::remove(codes->begin(), codes->end(), code), codes->end());
}

}  // namespace

int SpanSyncScreenOfCode(const char* code) {
    if (code == nullptr) return 0;
    // The subject names' codes lead with L; the other kinds' letters are
    // their screens' own.
    if (code[0] == 'L') return SCREEN_SUBJECT_NAMES;
    for (const ScreenType& screen : ScreenTypes()) {
        if (screen.codeLetter == code[0] && (screen.traits & kSyncedAcrossSpans) != 0)
            return screen.type;
    }
    return 0;
}

void NoteSpanSyncAdded(const char* code) {
    const int type = SpanSyncScreenOfCode(code);
    if (type == 0 || !WholeYearCurrent()) return;
    AddOnce(&g_spanSyncNotes[type].added, std::string(CodeText(code)));
    KeepSpanSyncNotesOnDisk(type);
}

void NoteSpanSyncDeleted(const char* code) {
    const int type = SpanSyncScreenOfCode(code);
    if (type == 0 || !WholeYearCurrent()) return;
    const std::string key(CodeText(code));
    SpanSyncNotes& notes = g_spanSyncNotes[type];
    Remove(&notes.added, key);
    AddOnce(&notes.deleted, key);
    KeepSpanSyncNotesOnDisk(type);
}

void NoteSubjectNamesChanged() {
    if (!WholeYearCurrent()) return;
    SpanSyncNotes& notes = g_spanSyncNotes[SCREEN_SUBJECT_NAMES];
    if (notes.namesChanged) return;
    notes.namesChanged = true;
    KeepSpanSyncNotesOnDisk(SCREEN_SUBJECT_NAMES);
}

bool IsDeleteLeftToSpans(const char* code) {
    if (g_spanList == nullptr || (g_spanList->next == nullptr && !g_spanListUnread)) return false;
    const auto found = g_spanSyncNotes.find(SpanSyncScreenOfCode(code));
    if (found == g_spanSyncNotes.end()) return false;
    const std::vector<std::string>& deleted = found->second.deleted;
    return std::find(deleted.begin(), deleted.end(), std::string(CodeText(code))) != deleted.end();
}

std::vector<int> SpanSyncTypes() {
    std::vector<int> types;
    for (const ScreenType& screen : ScreenTypes()) {
        if ((screen.traits & kSyncedAcrossSpans) != 0) types.push_back(screen.type);
    }
    return types;
}

std::string SpanSyncNotesFile(int screenType) {
    return "SPANS" + std::to_string(screenType) + ".TXT";
}

void ForgetSpanSyncNotes(int screenType) {
    for (const int type : SpanSyncTypes()) {
        if (screenType != 0 && type != screenType) continue;
        g_spanSyncNotes.erase(type);
        KeepSpanSyncNotesOnDisk(type);
    }
}

std::string SpanSyncNotesText(const std::map<int, SpanSyncNotes>& notes) {
    std::string text;
    for (const auto& [type, kind] : notes) {
        const std::string head = std::to_string(type);
        if (kind.namesChanged) text += head + ",N,\r\n";
        for (const std::string& code : kind.added) text += head + ",A," + code + "\r\n";
        for (const std::string& code : kind.deleted) text += head + ",D," + code + "\r\n";
    }
    return text;
}

std::map<int, SpanSyncNotes> ParseSpanSyncNotes(const std::string& text) {
    std::map<int, SpanSyncNotes> notes;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos || line.size() < comma + 3 || line[comma + 2] != ',')
            continue;
        const int type = std::atoi(line.substr(0, comma).c_str());
        if (!ScreenHas(type, kSyncedAcrossSpans)) continue;
        const char what = line[comma + 1];
        const std::string code = line.substr(comma + 3);
        SpanSyncNotes& kind = notes[type];
        if (what == 'N') {
            kind.namesChanged = true;
        } else if (code.size() == static_cast<std::size_t>(kCodeLength) && what == 'A') {
            AddOnce(&kind.added, code);
        } else if (code.size() == static_cast<std::size_t>(kCodeLength) && what == 'D') {
            Remove(&kind.added, code);
            AddOnce(&kind.deleted, code);
        }
    }
    return notes;
}

bool KeepSpanSyncNotesOnDisk(int screenType) {
    const std::string folder = NotesFolder();
    // A span list that could not be read may name spans: their notes are kept.
    if (folder.empty() || g_spanList == nullptr ||
        (g_spanList->next == nullptr && !g_spanListUnread))
        return true;
    const std::string path = JoinFolder(folder, SpanSyncNotesFile(screenType));
    const auto found = g_spanSyncNotes.find(screenType);
    if (found == g_spanSyncNotes.end() || found->second.Empty())
        return !PathExists(path) || RemoveFile(path);
    SpanSyncNotes& notes = found->second;
    if (WriteFileOver(path, SpanSyncNotesText({{screenType, notes}}))) {
        notes.toldUnkept = false;
        return true;
    }
    if (!notes.toldUnkept) {
        notes.toldUnkept = true;
        CurrentHost().ShowText(kNotesUnkeptText, "期間", MessageIcon::kWarning);
    }
    return false;
}

void ReadSpanSyncNotesLeftOnDisk() {
    const std::string folder = NotesFolder();
    if (folder.empty()) return;
    for (const int type : SpanSyncTypes()) {
        const std::string path = JoinFolder(folder, SpanSyncNotesFile(type));
        const std::string cut = TemporaryBeside(path);
        if (PathExists(cut)) RemoveFile(cut);
        std::string text;
        if (!FileExists(path) || !ReadWholeFile(path, &text)) continue;
        const std::map<int, SpanSyncNotes> read = ParseSpanSyncNotes(text);
        const auto kind = read.find(type);
        if (kind == read.end()) continue;
        SpanSyncNotes& into = g_spanSyncNotes[type];
        into.namesChanged = into.namesChanged || kind->second.namesChanged;
        for (const std::string& code : kind->second.added) {
            if (std::find(into.deleted.begin(), into.deleted.end(), code) == into.deleted.end())
                AddOnce(&into.added, code);
        }
        for (const std::string& code : kind->second.deleted) {
            Remove(&into.added, code);
            AddOnce(&into.deleted, code);
        }
    }
}

}  // namespace kvr
