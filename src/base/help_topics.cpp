/*
 * Maps the active screen, or a dialog opened over it, to a help topic number. Two dialogs have
 * fixed topics; the other two borrow the screen's, but only on screens of their own group.
 */
#include "base/help_topics.h"

#include "base/screen_types.h"

namespace kvr {

namespace {

// Both group tests are numeric ranges, so a screen type numbered between the ends joins the group.
bool IsMasterInfoScreen(int type) {
    return type >= SCREEN_SUBJECT_AREA_INFO && type <= SCREEN_REGULAR_SUBJECT_INFO;
}

bool IsPrinaltoScreen(int type) {
    return type >= SCREEN_PRINALTO_ALL_CLASSES_H && type <= SCREEN_PRINALTO_ROOM;
}

}  // namespace

int ScreenHelpTopic(int screenType) {
    const ScreenType* screen = FindScreenType(screenType);
    return screen != nullptr ? screen->helpTopic : 0;
}

int DialogHelpTopic(HelpDialog dialog, int currentScreenType) {
    switch (dialog) {
        case HelpDialog::kPickSubject:
            return 86000;
        case HelpDialog::kSpecialSubject:
            return 77000;
        case HelpDialog::kAttributes:
            return IsMasterInfoScreen(currentScreenType) ? ScreenHelpTopic(currentScreenType) : 0;
        case HelpDialog::kPrintContentEdit:
            return IsPrinaltoScreen(currentScreenType) ? ScreenHelpTopic(currentScreenType) : 0;
    }
    return 0;
}

}  // namespace kvr
