// Commands (menu items, accelerators, toolbar buttons, controls of dialog
// bars) go along a route of targets: the active view, its child frame, the
// main frame, the application. The first target with a handler for the id
// takes the command; the same route answers whether a command is enabled
// and checked. A command nobody handles is disabled.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace kvr::fw {

// What an update handler decides for one command; handled stays false when
// no target on the route has a handler for it.
struct CommandState {
    int id = 0;
    bool enabled = true;
    bool checked = false;
    bool handled = false;

    void Enable(bool on) { enabled = on; }
    void SetCheck(bool on) { checked = on; }
};

class CommandTarget {
  public:
    using Handler = std::function<void()>;
    using Updater = std::function<void(CommandState&)>;

    virtual ~CommandTarget() = default;

    // Binds a command id to a handler and, optionally, to an update handler
    // that sets its enabled and checked state.
    void OnCommandId(int id, Handler handler, Updater update = {});
    // An update handler without a command handler of its own (the command is
    // handled further along the route, or is a state shown only).
    void OnUpdateCommandId(int id, Updater update);

    // A notification of a control other than its click (a list's selection
    // changing, an edit's text changing) bound to a handler.
    void OnControlCode(int id, int code, Handler handler);

    // True when this target handled the command.
    bool ExecuteCommand(int id);
    bool ExecuteControlCode(int id, int code);
    // True when this target decides the command's state.
    bool UpdateCommand(CommandState& state);

  private:
    struct Entry {
        Handler handler;
        Updater update;
    };
    std::map<int, Entry> entries_;
    std::map<std::pair<int, int>, Handler> controlCodes_;
};

// The first target that handles the id; false when none did.
bool RouteCommand(const std::vector<CommandTarget*>& route, int id);
// The first target that handles the control's notification.
bool RouteControl(const std::vector<CommandTarget*>& route, int id, int code);
// The state of the id along the route: disabled when no target has a handler.
CommandState RouteUpdate(const std::vector<CommandTarget*>& route, int id);

}  // namespace kvr::fw
