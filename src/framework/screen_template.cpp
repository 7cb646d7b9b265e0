/*
 * Keeps the frame handles of each template and drops the dead ones only when the list is asked
 * for.
 */
#include "framework/screen_template.h"

#include <algorithm>

namespace kvr::fw {

std::vector<HWND> ScreenTemplate::Frames() {
    std::erase_if(frames_, [](HWND frame) { return !IsWindow(frame); });
    return frames_;
}

bool ScreenTemplate::CloseAllDocuments() {
    // The loop runs over the copy that Frames() returns, so a close handler may change frames_
    // meanwhile.
    for (HWND frame : Frames()) {
        SendMessageW(frame, WM_CLOSE, 0, 0);
        if (IsWindow(frame)) return false;
    }
    return true;
}

ScreenTemplate& ScreenTemplateRegistry::Add(int slot, int resourceId,
                                            ScreenTemplate::ViewFactory factory) {
    // Adding to a slot in use destroys its former template, and references to that one end here.
    auto& entry = templates_[slot];
    entry = std::make_unique<ScreenTemplate>(resourceId, std::move(factory));
    return *entry;
}

ScreenTemplate* ScreenTemplateRegistry::Find(int slot) {
    auto found = templates_.find(slot);
    return found != templates_.end() ? found->second.get() : nullptr;
}

}  // namespace kvr::fw
