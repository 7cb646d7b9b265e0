/*
 * Holds one shared slot list, made on the first call.
 */
#include "app/app_command_slots.h"

namespace kvr::app {

std::vector<AppCommandSlot>& AppCommandSlots() {
    static std::vector<AppCommandSlot> slots;
    return slots;
}

}  // namespace kvr::app
