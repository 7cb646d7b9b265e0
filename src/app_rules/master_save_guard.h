// Kinds whose file must not be rewritten in this run: their table could not
// hold the whole file, or the file could not be read. Writing them would
// replace the file by the part that was read. The data layer's save by
// number honours the blocks too, whoever calls it.
#pragma once

namespace kvr {

// By save number (2 to 20).
void BlockMasterDataSave(int saveNumber);
bool IsMasterDataSaveBlocked(int saveNumber);
// A kind whose file loaded whole, kept off the disk because the user chose
// so (it names records another file lacks, or holds a code twice): blocked
// as above, while its table holds all its file does.
void KeepMasterDataOffDisk(int saveNumber);
bool IsMasterDataKeptOffByChoice(int saveNumber);
// Whether the kind's table holds all its file does: not blocked, or kept
// off the disk by choice only.
bool IsMasterDataLoadedWhole(int saveNumber);
// A kind read again whole (another span's files) may be saved again.
void UnblockMasterDataSave(int saveNumber);
void ClearMasterDataSaveBlocks();

}  // namespace kvr
