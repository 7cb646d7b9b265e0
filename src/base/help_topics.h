// The topics of the application's help file that the screens and dialogs
// open when the user asks for help. The help file itself ships apart from
// the program; these numbers are its topics' context numbers.
#pragma once

namespace kvr {

// The topic of a screen kind, 0 for a kind without one.
int ScreenHelpTopic(int screenType);

// The dialogs with a topic of their own or their screen's.
enum class HelpDialog {
    kPickSubject,
    kSpecialSubject,
    // The timetable and subject attribute dialogs: the master screen's.
    kAttributes,
    // The print-content editor: the printed sheet's.
    kPrintContentEdit,
};

// The dialog's topic while currentScreenType is the active screen, 0 for none.
int DialogHelpTopic(HelpDialog dialog, int currentScreenType);

}  // namespace kvr
