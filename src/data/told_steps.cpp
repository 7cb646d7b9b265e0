#include "data/told_steps.h"

#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/opened_file.h"
#include "data/settings.h"

namespace kvr {

namespace {

// One line a step: its kind, its icon as a digit and its message, apart by
// tabs; the message's line ends are tabs too. No byte of a Shift-JIS text
// is a tab.
constexpr char kSeparator = '\t';

std::string NotePath(std::string_view folder) {
    return JoinFolder(folder, kToldStepsNoteName);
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

bool StepOfLine(const std::string& line, NotedStep* step) {
    const std::size_t kindEnd = line.find(kSeparator);
    if (kindEnd == std::string::npos || line.size() < kindEnd + 3 ||
        line[kindEnd + 2] != kSeparator)
        return false;
    step->kind = line.substr(0, kindEnd);
    const int icon = line[kindEnd + 1] - '0';
    step->icon = icon >= 0 && icon <= static_cast<int>(MessageIcon::kQuestion)
                     ? static_cast<MessageIcon>(icon)
                     : MessageIcon::kInformation;
    step->message.clear();
    for (std::size_t at = kindEnd + 3; at < line.size(); ++at)
        step->message += line[at] == kSeparator ? std::string("\r\n") : std::string(1, line[at]);
    return true;
}

// The note rewritten whole through a flushed temporary, then its folder
// flushed: the note of before or the new one is there at every instant.
bool WriteNote(std::string_view folder, const std::vector<NotedStep>& steps) {
    const std::string path = NotePath(folder);
    if (steps.empty()) return !FileExists(path) || (RemoveFile(path) && SyncFolder(folder));
    std::string text;
    for (const NotedStep& step : steps) text += LineOf(step) + "\r\n";
    return WriteFileOver(path, text) && SyncFolder(folder);
}

}  // namespace

std::vector<NotedStep> NotedSteps(std::string_view folder) {
    std::vector<NotedStep> steps;
    const std::string path = NotePath(folder);
    if (!FileExists(path)) return steps;
    for (const std::string& line : SmallFileLines(path)) {
        NotedStep step;
        if (StepOfLine(line, &step)) steps.push_back(std::move(step));
    }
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
                    MessageIcon icon) {
    if (g_envUpdate == kReadOnlyUpdate) return false;
    std::vector<NotedStep> steps = NotedSteps(folder);
    const NotedStep step{std::string(kind), std::string(message), icon};
    for (NotedStep& noted : steps) {
        if (noted.kind != kind) continue;
        if (noted.message == step.message && noted.icon == icon) return true;
        noted = step;
        return WriteNote(folder, steps);
    }
    steps.push_back(step);
    return WriteNote(folder, steps);
}

void ClearNotedSteps(std::string_view folder, const std::vector<std::string>& kinds) {
    if (g_envUpdate == kReadOnlyUpdate) return;
    const std::vector<NotedStep> steps = NotedSteps(folder);
    std::vector<NotedStep> kept;
    for (const NotedStep& step : steps) {
        bool cleared = false;
        for (const std::string& kind : kinds) cleared = cleared || step.kind == kind;
        if (!cleared) kept.push_back(step);
    }
    if (kept.size() != steps.size() || (steps.empty() && FileExists(NotePath(folder))))
        WriteNote(folder, kept);
}

bool TellNotedStep(std::string_view folder, std::string_view kind, std::string_view caption) {
    NotedStep step;
    if (!FindNotedStep(folder, kind, &step)) return false;
    CurrentHost().ShowText(step.message, caption, step.icon);
    ClearNotedSteps(folder, {step.kind});
    return true;
}

int TellNotedSteps(std::string_view folder, std::string_view caption) {
    int told = 0;
    for (const NotedStep& step : NotedSteps(folder)) {
        CurrentHost().ShowText(step.message, caption, step.icon);
        ClearNotedSteps(folder, {step.kind});
        ++told;
    }
    return told;
}

}  // namespace kvr
