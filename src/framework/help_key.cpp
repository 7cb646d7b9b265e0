/*
 * Climbs from the window that got F1 through its parents until one's object supplies a help topic,
 * then opens the help over that window's root. An MDI frame answers with its active child's view.
 */
#include "framework/help_key.h"

#include "framework/application_help.h"
#include "framework/mdi_child.h"
#include "framework/mdi_frame.h"
#include "framework/window.h"

namespace kvr::fw {

namespace {

const HelpTopicSource* SourceOf(Window* object) {
    if (const auto* source = dynamic_cast<const HelpTopicSource*>(object)) return source;
    // The frame's bars and its client answer for the screen the user works in.
    if (const auto* frame = dynamic_cast<const MdiFrame*>(object)) {
        const MdiChild* child = frame->ActiveChild();
        if (child != nullptr) return dynamic_cast<const HelpTopicSource*>(child->View());
    }
    return nullptr;
}

}  // namespace

bool HandleHelpKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_F1) return false;
    for (HWND window = message.hwnd; window != nullptr;) {
        if (const HelpTopicSource* source = SourceOf(Window::FromHandle(window))) {
            const int topic = source->HelpTopic();
            if (topic > 0) OpenApplicationHelp(GetAncestor(window, GA_ROOT), topic);
            // A source with topic 0 still ends the climb, so no parent's topic opens in its place.
            return true;
        }
        // For a window without WS_CHILD, GetParent can return its owner, so the climb stops before
        // it leaves a dialog for the screen behind.
        if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0) break;
        window = GetParent(window);
    }
    return true;
}

}  // namespace kvr::fw
