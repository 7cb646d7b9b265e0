#include "data/span_sync.h"

#include <algorithm>
#include <set>

#include "base/host.h"
#include "base/screen_types.h"
#include "data/code.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/opened_file.h"
#include "data/own_note_file.h"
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

std::vector<std::string> SpanSyncNotesLines(int screenType, const SpanSyncNotes& notes) {
    std::vector<std::string> lines;
    const std::string head = std::to_string(screenType);
    if (notes.namesChanged) lines.push_back(head + ",N,");
    for (const std::string& code : notes.added) lines.push_back(head + ",A," + code);
    for (const std::string& code : notes.deleted) lines.push_back(head + ",D," + code);
    return lines;
}

bool ParseSpanSyncNotes(int screenType, const std::vector<std::string>& lines,
                        SpanSyncNotes* notes) {
    *notes = SpanSyncNotes{};
    const std::string head = std::to_string(screenType) + ",";
    for (const std::string& line : lines) {
        if (line.rfind(head, 0) != 0 || line.size() < head.size() + 2 ||
            line[head.size() + 1] != ',')
            return false;
        const char what = line[head.size()];
        const std::string code = line.substr(head.size() + 2);
        if (what == 'N' && code.empty() && screenType == SCREEN_SUBJECT_NAMES) {
            notes->namesChanged = true;
            continue;
        }
        // A code of the kind's own letter and nine digits, as noted.
        if (code.size() != static_cast<std::size_t>(kCodeLength) ||
            SpanSyncScreenOfCode(code.c_str()) != screenType ||
            code.find_first_not_of("0123456789", 1) != std::string::npos)
            return false;
        if (what == 'A') {
            AddOnce(&notes->added, code);
        } else if (what == 'D') {
            Remove(&notes->added, code);
            AddOnce(&notes->deleted, code);
        } else {
            return false;
        }
    }
    return true;
}

namespace {

constexpr char kNotesTag[] = "KVRSPANS";

// The kinds whose notes' file is there and could not be read: it is never
// written over nor removed from what memory holds, which lacks its notes.
std::set<int> g_unreadNotes;

std::string NotesPath(int screenType) {
    return JoinFolder(NotesFolder(), SpanSyncNotesFile(screenType));
}

// Notes left on disk by an earlier run added to those in memory, which are
// later.
void TakeUpOlderNotes(int screenType, const SpanSyncNotes& older) {
    SpanSyncNotes& into = g_spanSyncNotes[screenType];
    into.namesChanged = into.namesChanged || older.namesChanged;
    for (const std::string& code : older.added) {
        if (std::find(into.deleted.begin(), into.deleted.end(), code) == into.deleted.end())
            AddOnce(&into.added, code);
    }
    for (const std::string& code : older.deleted) {
        Remove(&into.added, code);
        AddOnce(&into.deleted, code);
    }
}

// The kind's notes file read into memory. A file that cannot be read now is
// told once and left as it is until it can; one not as the program writes
// it is told and moved aside, never believed. True when the file is not (or
// no longer) one left unread.
bool TakeUpNotesOnDisk(int screenType) {
    const std::string path = NotesPath(screenType);
    const std::string name = SpanSyncNotesFile(screenType);
    const NoteFile note = ReadNoteFile(path, kNotesTag, std::to_string(screenType));
    Host& host = CurrentHost();
    if (note.state == NoteFileState::kUnreadable) {
        if (g_unreadNotes.insert(screenType).second) {
            host.ShowText("期間への反映の記録 " + name + " を読み込めませんでした。" +
                              UnreadableNoteReason(note) +
                              "\r\nこの記録は消さずに残し、読み込めるようになってから"
                              "期間内に反映します。",
                          "期間", MessageIcon::kWarning);
        }
        return false;
    }
    g_unreadNotes.erase(screenType);
    SpanSyncNotes read;
    if (note.state == NoteFileState::kRead && ParseSpanSyncNotes(screenType, note.lines, &read)) {
        TakeUpOlderNotes(screenType, read);
        return true;
    }
    if (note.state == NoteFileState::kMissing) return true;
    const std::string kept = SetNoteFileAside(path);
    host.ShowText("期間への反映の記録 " + name +
                      " は、このプログラムが書いたとおりではない（壊れているか、別のものです）"
                      "ため、使いませんでした。" +
                      (kept.empty() ? "ファイルはそのまま残してあります。"
                                    : "ファイルは " + kept + " として残しました。") +
                      "\r\n通年で変更した内容が期間内に反映されていないおそれがあります。"
                      "内容を確認してください。",
                  "期間", MessageIcon::kWarning);
    return true;
}

}  // namespace

bool SpanSyncNotesUnread(int screenType) {
    return g_unreadNotes.count(screenType) != 0;
}

void TakeUpUnreadSpanSyncNotes(const std::vector<int>& screenTypes) {
    for (const int type : screenTypes) {
        if (SpanSyncNotesUnread(type)) TakeUpNotesOnDisk(type);
    }
}

void ForgetUnreadSpanSyncNotes() {
    g_unreadNotes.clear();
}

bool KeepSpanSyncNotesOnDisk(int screenType) {
    const std::string folder = NotesFolder();
    // A span list that could not be read may name spans: their notes are kept.
    if (folder.empty() || g_spanList == nullptr ||
        (g_spanList->next == nullptr && !g_spanListUnread))
        return true;
    const std::string path = NotesPath(screenType);
    // A file not read yet holds notes memory lacks: it is read first, and
    // while it cannot be, it stays as it is.
    const bool unread = SpanSyncNotesUnread(screenType) && !TakeUpNotesOnDisk(screenType);
    const auto found = g_spanSyncNotes.find(screenType);
    if (found == g_spanSyncNotes.end() || found->second.Empty())
        return unread || !PathExists(path) || RemoveFile(path);
    SpanSyncNotes& notes = found->second;
    if (!unread && WriteFileOver(path, NoteFileText(kNotesTag, std::to_string(screenType),
                                                    SpanSyncNotesLines(screenType, notes)))) {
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
        TakeUpNotesOnDisk(type);
    }
}

}  // namespace kvr
