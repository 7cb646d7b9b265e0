// School duties were once their own kind; at start-up each duty of the
// dictionary becomes a meeting that its teachers attend.
#pragma once

namespace kvr {

// 0, or -1 when no meeting could be made, for want of a free code or of room
// in the meeting table (the message was shown and the remaining duties stay
// as they were).
int ConvertDutiesToMeetings();

}  // namespace kvr
