/*
 * Holds the process-wide current host and implements the recording one. The current pointer is
 * never null, so callers of CurrentHost need no check.
 */
#include "base/host.h"

namespace kvr {

namespace {

SilentHost g_silentHost;
Host* g_currentHost = &g_silentHost;

}  // namespace

Host& CurrentHost() {
    return *g_currentHost;
}

Host* SetHost(Host* host) {
    Host* previous = g_currentHost;
    // Passing nullptr brings back the silent host. The pointer is only borrowed: an installed host
    // must outlive its time as the current one.
    g_currentHost = host != nullptr ? host : &g_silentHost;
    return previous;
}

void RecordingHost::ShowText(std::string_view text, std::string_view caption, MessageIcon icon) {
    shown.push_back({Shown::Kind::kText, std::string(text), std::string(caption), icon, 0});
}

void RecordingHost::ShowNumberedMessage(int number) {
    shown.push_back({Shown::Kind::kNumbered, {}, {}, MessageIcon::kInformation, number});
}

bool RecordingHost::AskYesNo(std::string_view text, std::string_view caption) {
    shown.push_back({Shown::Kind::kQuestion, std::string(text), std::string(caption),
                     MessageIcon::kQuestion, 0});
    // The question is recorded even when no answer is queued.
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

bool RecordingHost::AskYesNoWarning(std::string_view text, std::string_view caption) {
    const bool answer = AskYesNo(text, caption);
    // AskYesNo has just appended this question, so back() is its entry.
    shown.back().icon = MessageIcon::kWarning;
    return answer;
}

void RecordingHost::BeginProgress(std::string_view text) {
    progressTexts.emplace_back(text);
    ++openProgress;
}

void RecordingHost::StepProgress(int, int) {
    ++progressSteps;
}

bool RecordingHost::IsCancelRequested() {
    // With a count of 2 the first two polls answer false and the third true; it then stays true
    // until cleared.
    if (cancelAfterPolls < 0) return false;
    if (cancelAfterPolls == 0) return true;
    --cancelAfterPolls;
    return false;
}

void RecordingHost::ClearCancelRequest() {
    ++cancelClears;
    // Only a request already due is dropped; a count still running down is kept.
    if (cancelAfterPolls == 0) cancelAfterPolls = -1;
}

void RecordingHost::EndProgress() {
    --openProgress;
}

}  // namespace kvr
