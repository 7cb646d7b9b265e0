// The print-content edits not yet saved in a sheet-change set are the
// current span's: its work set TEMP9999 lies in the span's own folder, and
// which sheets it holds unsaved changes for, with the set last saved or
// loaded there, go with the span. A switch sets the span left's aside and
// takes up those of the span entered, so that no sheet shows or saves
// another span's edits.
#pragma once

#include <string>

namespace kvr {

// Before a switch: the current span's sheet flags and set are set aside
// under its folder, and the edits and marks held in memory go.
void LeaveSpanSheetWork();
// After a switch: the flags and set the current span left there, none for
// a span not left with any.
void EnterSpanSheetWork();
// Whether the current span or any other span of the list holds sheet
// changes not saved in a set.
bool AnySpanSheetChanged();
// A span's folder renamed (its dates changed): the flags and set it was
// left with go with it, as its work set does.
void MoveSpanSheetWork(const std::string& fromFolder, const std::string& toFolder);
// The other spans' flags and sets are forgotten: the sheets are left or
// entered afresh, or another data set is opened.
void ForgetOtherSpansSheetWork();

}  // namespace kvr
