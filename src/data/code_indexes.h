// The table positions that records keep beside their codes (a piece's
// subject and class, a subject row's teacher and room, a member's subject).
// Deletes shift positions, so they are looked up again from the codes.
#pragma once

namespace kvr {

void RefreshCodeIndexes();

}  // namespace kvr
