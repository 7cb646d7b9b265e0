#include "data/told_steps.h"

#include <cstdio>
#include <set>

#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/opened_file.h"
#include "data/own_note_file.h"
#include "data/settings.h"

namespace kvr {

namespace {

// One line a step: its kind, its icon as a digit and its message, apart by
// tabs; the message's line ends are tabs too. No byte of a Shift-JIS text
// is a tab. A file the step leaves is a line of its kind, this in place of
// the icon, and the file's stamp.
constexpr char kSeparator = '\t';
constexpr char kLeaves = '=';
constexpr char kNoteTag[] = "KVRSTEPS";
// Every step is told at the start, under its caption.
constexpr char kCaption[] = "時間割作成システム";

// Folders whose note could not be read, or was told of, in this run.
std::set<std::string> g_unreadFolders;
std::set<std::string> g_toldFolders;

std::string NotePath(std::string_view folder) {
    return JoinFolder(folder, kToldStepsNoteName);
}

// The kinds the program notes: lines of any other are none of its own, and
// never stay behind unused.
bool KindBelongs(const std::string& kind) {
    for (const char* known :
         {kImportStep, kCycleStep, kSaveStep, kCarryStep, kCarryLeftStep, kCarryUnreadStep}) {
        if (kind == known) return true;
    }
    const std::string_view prefix = kKeptTimetableSaveKind;
    return kind.size() > prefix.size() && kind.compare(0, prefix.size(), prefix) == 0;
}

std::string LineOf(const NotedStep& step) {
    std::string line =
        step.kind + kSeparator + char('0' + static_cast<int>(step.icon)) + kSeparator;
    for (std::size_t at = 0; at < step.message.size(); ++at) {
        if (step.message.compare(at, 2, "\r\n") == 0) {
            line += kSeparator;
            ++at;
        } else {
            line += step.message[at];
        }
    }
    return line;
}

std::vector<std::string> LinesOf(const std::vector<NotedStep>& steps) {
    std::vector<std::string> lines;
    for (const NotedStep& step : steps) {
        lines.push_back(LineOf(step));
        for (const std::string& leaf : step.leaves)
            lines.push_back(step.kind + kSeparator + kLeaves + kSeparator + leaf);
    }
    return lines;
}

// The steps of the note's lines; false when a line is none the program
// writes.
bool StepsOfLines(const std::vector<std::string>& lines, bool headed,
                  std::vector<NotedStep>* steps) {
    for (const std::string& line : lines) {
        const std::size_t kindEnd = line.find(kSeparator);
        if (kindEnd == std::string::npos || kindEnd == 0 || line.size() < kindEnd + 4 ||
            line[kindEnd + 2] != kSeparator)
            return false;
        const std::string kind = line.substr(0, kindEnd);
        if (!KindBelongs(kind)) return false;
        const std::string rest = line.substr(kindEnd + 3);
        if (line[kindEnd + 1] == kLeaves) {
            // A file left belongs to the step just before it.
            if (!headed || steps->empty() || steps->back().kind != kind) return false;
            steps->back().leaves.push_back(rest);
            continue;
        }
        const int icon = line[kindEnd + 1] - '0';
        if (icon < 0 || icon > static_cast<int>(MessageIcon::kQuestion)) return false;
        NotedStep step;
        step.kind = kind;
        step.icon = static_cast<MessageIcon>(icon);
        for (const char c : rest)
            step.message += c == kSeparator ? std::string("\r\n") : std::string(1, c);
        for (const NotedStep& noted : *steps) {
            if (noted.kind == kind) return false;
        }
        steps->push_back(std::move(step));
    }
    return true;
}

void Tell(const std::string& text) {
    CurrentHost().ShowText(text, kCaption, MessageIcon::kWarning);
}

std::string NotOwnText(const std::string& kept) {
    return std::string("前回の処理の記録 ") + kToldStepsNoteName +
           " は、このデータにこのプログラムが書いたとおりではない（壊れているか、別のデータの"
           "ものです）ため、使いませんでした。" +
           (kept.empty() ? "ファイルはそのまま残してあります。"
                         : "ファイルは " + kept + " として残しました。") +
           "\r\n前回の処理が途中で終わっていたかどうかは、データの内容を確認してください。";
}

enum class NoteState { kNone, kRead, kUnread };

// The note as it is on the disk; told of once a run where it cannot be read,
// moved aside (told) where it is not the program's own for the folder.
NoteState ReadNote(std::string_view folder, std::vector<NotedStep>* steps) {
    steps->clear();
    const std::string path = NotePath(folder);
    const NoteFile note = ReadNoteFile(path, kNoteTag, folder);
    const std::string key = path;
    if (note.state == NoteFileState::kMissing) {
        g_unreadFolders.erase(key);
        return NoteState::kNone;
    }
    if (note.state == NoteFileState::kUnreadable) {
        if (g_unreadFolders.insert(key).second) {
            Tell(std::string("前回の処理の記録 ") + kToldStepsNoteName +
                 " を読み込めませんでした。" + UnreadableNoteReason(note) +
                 "\r\nこの記録は消さずに残し、次に起動するときにもう一度読み込みます。");
        }
        return NoteState::kUnread;
    }
    g_unreadFolders.erase(key);
    if (note.state == NoteFileState::kRead && StepsOfLines(note.lines, note.headed, steps))
        return NoteState::kRead;
    steps->clear();
    SetNotedStepsAside(folder);
    return g_envUpdate == kReadOnlyUpdate ? NoteState::kUnread : NoteState::kNone;
}

// The note rewritten whole through a flushed temporary, then its folder
// flushed: the note of before or the new one is there at every instant.
bool WriteNote(std::string_view folder, const std::vector<NotedStep>& steps) {
    const std::string path = NotePath(folder);
    if (steps.empty()) return !FileExists(path) || (RemoveFile(path) && SyncFolder(folder));
    return WriteFileOver(path, NoteFileText(kNoteTag, folder, LinesOf(steps))) &&
           SyncFolder(folder);
}

}  // namespace

std::vector<NotedStep> NotedSteps(std::string_view folder) {
    std::vector<NotedStep> steps;
    ReadNote(folder, &steps);
    return steps;
}

bool FindNotedStep(std::string_view folder, std::string_view kind, NotedStep* found) {
    for (NotedStep& step : NotedSteps(folder)) {
        if (step.kind != kind) continue;
        if (found != nullptr) *found = std::move(step);
        return true;
    }
    return false;
}

bool NoteStepToTell(std::string_view folder, std::string_view kind, std::string_view message,
                    MessageIcon icon, const std::vector<std::string>& leaves) {
    if (g_envUpdate == kReadOnlyUpdate) return false;
    std::vector<NotedStep> steps;
    // Never written over from memory alone while it holds what was not read.
    if (ReadNote(folder, &steps) == NoteState::kUnread) return false;
    const NotedStep step{std::string(kind), std::string(message), icon, leaves};
    for (NotedStep& noted : steps) {
        if (noted.kind != kind) continue;
        if (noted.message == step.message && noted.icon == icon && noted.leaves == leaves)
            return true;
        noted = step;
        return WriteNote(folder, steps);
    }
    steps.push_back(step);
    return WriteNote(folder, steps);
}

void ClearNotedSteps(std::string_view folder, const std::vector<std::string>& kinds) {
    if (g_envUpdate == kReadOnlyUpdate) return;
    std::vector<NotedStep> steps;
    if (ReadNote(folder, &steps) != NoteState::kRead) return;
    std::vector<NotedStep> kept;
    for (const NotedStep& step : steps) {
        bool cleared = false;
        for (const std::string& kind : kinds) cleared = cleared || step.kind == kind;
        if (!cleared) kept.push_back(step);
    }
    if (kept.size() != steps.size()) WriteNote(folder, kept);
}

void SetNotedStepsAside(std::string_view folder) {
    const std::string path = NotePath(folder);
    if (!PathExists(path)) return;
    if (g_envUpdate == kReadOnlyUpdate) {
        // Nothing is written: it stays, and is told once a run.
        if (g_toldFolders.insert(path).second) Tell(NotOwnText(""));
        return;
    }
    Tell(NotOwnText(SetNoteFileAside(path)));
}

std::string FileStampIn(std::string_view folder, std::string_view file, std::string_view as) {
    std::string bytes;
    if (!ReadWholeFile(JoinFolder(folder, file), &bytes)) return {};
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08X", static_cast<unsigned>(NoteChecksum(bytes)));
    return std::string(as.empty() ? file : as) + kSeparator + std::to_string(bytes.size()) +
           kSeparator + sum;
}

bool NotedStepBorneOut(std::string_view folder, const NotedStep& step) {
    for (const std::string& leaf : step.leaves) {
        const std::string file = leaf.substr(0, leaf.find(kSeparator));
        if (FileStampIn(folder, file) != leaf) return false;
    }
    return true;
}

bool TellNotedStep(std::string_view folder, std::string_view kind, std::string_view text,
                   std::string_view caption) {
    NotedStep step;
    if (!FindNotedStep(folder, kind, &step)) return false;
    if (step.message != text || !NotedStepBorneOut(folder, step)) {
        SetNotedStepsAside(folder);
        return false;
    }
    CurrentHost().ShowText(text, caption, step.icon);
    ClearNotedSteps(folder, {step.kind});
    return true;
}

void ForgetToldStepsTroubles() {
    g_unreadFolders.clear();
    g_toldFolders.clear();
}

}  // namespace kvr
