// The help key (F1): the screen or dialog the key was pressed in opens the
// application's help at its topic.
#pragma once

#include <windows.h>

namespace kvr::fw {

// A window with a topic in the application's help: screens and dialogs.
class HelpTopicSource {
  public:
    // The topic, 0 for none.
    virtual int HelpTopic() const = 0;

  protected:
    ~HelpTopicSource() = default;
};

// For the application's pre-translation: true when message is the help key,
// which then opens the topic of the nearest window from the message's up
// through its parents that has a topic source; in a frame's own windows,
// the topic of its active screen. A window without a topic opens nothing.
bool HandleHelpKey(const MSG& message);

}  // namespace kvr::fw
