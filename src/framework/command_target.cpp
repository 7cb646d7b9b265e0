/*
 * Keeps handlers by command id, and by id and notification code, and walks routes of targets to
 * find the one that answers. The Route functions ask the targets in order, skip null entries and
 * stop at the first that returns true, so a target nearer the front hides the same id further
 * along.
 */
#include "framework/command_target.h"

namespace kvr::fw {

void CommandTarget::OnCommandId(int id, Handler handler, Updater update) {
    Entry& entry = entries_[id];
    entry.handler = std::move(handler);
    // Binding an id again without an updater keeps the one set earlier.
    if (update) entry.update = std::move(update);
}

void CommandTarget::OnUpdateCommandId(int id, Updater update) {
    // This may create an entry with no handler, which ExecuteCommand passes over so that the
    // command travels on.
    entries_[id].update = std::move(update);
}

void CommandTarget::OnControlCode(int id, int code, Handler handler) {
    controlCodes_[{id, code}] = std::move(handler);
}

bool CommandTarget::ExecuteControlCode(int id, int code) {
    auto found = controlCodes_.find({id, code});
    if (found == controlCodes_.end() || !found->second) return false;
    // Run from a copy, since the handler may replace its own entry in the map.
    Handler handler = found->second;
    handler();
    return true;
}

bool CommandTarget::ExecuteCommand(int id) {
    auto found = entries_.find(id);
    if (found == entries_.end() || !found->second.handler) return false;
    // A copy: the handler may rebind or destroy this target.
    Handler handler = found->second.handler;
    handler();
    return true;
}

bool CommandTarget::UpdateCommand(CommandState& state) {
    auto found = entries_.find(state.id);
    if (found == entries_.end()) return false;
    if (found->second.update) {
        found->second.update(state);
        state.handled = true;
        return true;
    }
    // A handler without an updater leaves the state at its defaults, enabled and unchecked.
    if (found->second.handler) {
        state.handled = true;
        return true;
    }
    return false;
}

bool RouteCommand(const std::vector<CommandTarget*>& route, int id) {
    for (CommandTarget* target : route) {
        if (target != nullptr && target->ExecuteCommand(id)) return true;
    }
    return false;
}

bool RouteControl(const std::vector<CommandTarget*>& route, int id, int code) {
    for (CommandTarget* target : route) {
        if (target != nullptr && target->ExecuteControlCode(id, code)) return true;
    }
    return false;
}

CommandState RouteUpdate(const std::vector<CommandTarget*>& route, int id) {
    CommandState state;
    state.id = id;
    for (CommandTarget* target : route) {
        if (target != nullptr && target->UpdateCommand(state)) return state;
    }
    // CommandState starts enabled, so a command without a taker must be switched off here.
    state.enabled = false;
    return state;
}

}  // namespace kvr::fw
