// The work copy TEMP9999 holds what the construction screens last handed
// on. When no named timetable of the data set places the pieces as it does,
// it is the only copy of the teacher's work: leaving the program offers to
// save it under a name, and the start-up keeps it under a name of its own
// before it loads another timetable over it.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// Whether the work copy in the data set's root places a piece and no named
// timetable of the root or of a span folder places the same pieces in the
// same cells with the same confirmations and blocks. The scores of placed
// pieces follow from the conditions and are not compared.
bool WorkCopyHoldsUnsavedWork();

// Copies the work copy (both weeks) into the root as a timetable of a name
// no file has yet: "未保存作業01" to "未保存作業99". The name; "" when none is
// free or a copy failed (nothing half-written is left).
std::string KeepWorkCopyUnderNewName();

// Before the start-up loads the chosen timetable over the work copy: when
// the work copy holds unsaved work, it is kept under a new name and the user
// is told which. False when it could not be kept (told): the chosen
// timetable must then not be loaded.
bool KeepUnsavedWorkBeforeStartupLoad(std::string_view chosenName);

// At exit, with the screens closed: whether to offer saving the work copy
// under a name (this run handed changes on to it that no named timetable
// holds; never in the Prinalto mode, whose board is no work copy, nor
// read-only).
bool ShouldOfferWorkCopySave();
inline constexpr char kWorkCopySaveQuestion[] =
    "作業中の時間割には、名前を付けて保存していない変更があります。\r\n"
    "時間割保存で名前を付けて保存しますか。\r\n"
    "（保存しない場合は、次の起動時に別の名前で残します。）";

}  // namespace kvr
