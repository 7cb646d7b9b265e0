// The abnormal-piece list on a text-list device: a page header on every
// page, then the entries of the same scan the dialog shows.
#pragma once

namespace kvr {

class ListDevice;

// Prints every entry at the threshold on a device whose job the caller has
// begun (and ends). 0, or -1 as soon as a line could not be output.
int PrintAbnormalPieceList(ListDevice& device, int threshold);

}  // namespace kvr
