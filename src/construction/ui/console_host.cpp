/*
 * Routes the engine's messages, questions and progress to the window host, except during a console
 * run, when progress becomes a label and the cancel poll also keeps the window alive. SetRunning
 * switches between the two, and IsCancelRequested is where messages are pumped and the console
 * repainted, so a run that polls seldom also responds seldom.
 */
#include "construction/ui/console_host.h"

#include <cstdio>

#include "framework/elapsed_time.h"
#include "framework/message_pump.h"

namespace kvr::ui {

ConsoleHost::ConsoleHost(std::function<void()> repaint) : repaint_(std::move(repaint)) {}

void ConsoleHost::ShowText(std::string_view text, std::string_view caption, MessageIcon icon) {
    windows_.ShowText(text, caption, icon);
}

void ConsoleHost::ShowNumberedMessage(int number) {
    windows_.ShowNumberedMessage(number);
}

bool ConsoleHost::AskYesNo(std::string_view text, std::string_view caption) {
    return windows_.AskYesNo(text, caption);
}

bool ConsoleHost::AskYesNoWarning(std::string_view text, std::string_view caption) {
    return windows_.AskYesNoWarning(text, caption);
}

void ConsoleHost::BeginProgress(std::string_view text) {
    if (!running_) windows_.BeginProgress(text);
}

void ConsoleHost::StepProgress(int done, int total) {
    if (!running_) {
        windows_.StepProgress(done, total);
        return;
    }
    // Two ints of at most 11 characters and the 4 fixed ones fit in 32 bytes. Step 12 of 340 gives
    // "(  12 / 340)".
    char text[32];
    std::snprintf(text, sizeof(text), "(%4d /%4d)", done, total);
    label_ = text;
}

void ConsoleHost::SetRunning(bool running) {
    running_ = running;
    // A run looks at the queue and paints at its first poll.
    lastDrain_ = lastRepaint_ = 0;
    label_.clear();
}

bool ConsoleHost::IsCancelRequested() {
    if (!running_) return windows_.IsCancelRequested();
    const ULONGLONG now = fw::MillisecondsSinceStart();
    if (now - lastDrain_ >= kDrainMs) {
        // The time is noted before pumping, so a poll made from a dispatched message does not at
        // once pump again.
        lastDrain_ = now;
        fw::PumpWaitingMessages();
    }
    if (repaint_ && now - lastRepaint_ >= kRepaintMs) {
        lastRepaint_ = now;
        ++repaints_;
        repaint_();
    }
    // Read last, so a stop click dispatched by the pump above counts in this same poll.
    return cancelRequested_;
}

void ConsoleHost::EndProgress() {
    if (!running_) windows_.EndProgress();
}

void ConsoleHost::ClearCancelRequest() {
    cancelRequested_ = false;
    windows_.ClearCancelRequest();
}

}  // namespace kvr::ui
