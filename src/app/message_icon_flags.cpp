/*
 * Maps a message's kind to its MB_ICON flag; a value outside the enumeration gets the information
 * icon through the default case.
 */
#include "app/message_icon_flags.h"

namespace kvr::app {

UINT MessageIconFlags(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::kWarning:
            return MB_ICONWARNING;
        case MessageIcon::kError:
            return MB_ICONERROR;
        case MessageIcon::kQuestion:
            return MB_ICONQUESTION;
        case MessageIcon::kInformation:
        default:
            return MB_ICONINFORMATION;
    }
}

}  // namespace kvr::app
