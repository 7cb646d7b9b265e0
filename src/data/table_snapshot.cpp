/*
 * Keeps byte copies of record tables in numbered slots, each with the count and flag passed in
 * with the table. One generic routine empties the slot, allocates and copies; readers get a
 * pointer that the snapshot still owns, valid until the slot is refilled or freed or the snapshot
 * is destroyed.
 */
#include "data/table_snapshot.h"

#include <cstdint>
#include <cstring>

#include "data/block_allocator.h"
#include "data/subject_name_rec.h"
#include "data/tables.h"

namespace kvr {

CTableSnapshot::CTableSnapshot() = default;

CTableSnapshot::~CTableSnapshot() {
    for (int slot = 0; slot < kSlots; ++slot) FreeSlot(slot);
}

int CTableSnapshot::TakeSubjectNames() {
    return CopyTableToSnapshotSlot(kSubjectNameSlot, g_subjectNames, g_subjectNameCount,
                                   g_subjectNamesModified, g_maxSubjectNames,
                                   sizeof(SubjectNameRec));
}

int CTableSnapshot::CopyTableToSnapshotSlot(int slot, const void* table, int count, int flag,
                                            int capacity, std::size_t recordSize) {
    if (slot < 0 || slot >= kSlots || table == nullptr || capacity < 0) return 0;
    // Emptied before the allocation, so a refill that gets no memory leaves no earlier copy
    // behind.
    FreeSlot(slot);
    const std::uint64_t bytes = static_cast<std::uint64_t>(capacity) * recordSize;
    void* copy = AllocZeroedBlock(bytes);
    if (copy == nullptr) return 0;
    // Reads capacity records, not count, so the source block must be allocated to its full
    // capacity.
    std::memcpy(copy, table, static_cast<std::size_t>(bytes));
    slots_[slot] = {copy, count, flag};
    return 1;
}

const void* CTableSnapshot::GetSlot(int slot, int* count, int* flag) const {
    const bool valid = slot >= 0 && slot < kSlots;
    if (count != nullptr) *count = valid ? slots_[slot].count : 0;
    if (flag != nullptr) *flag = valid ? slots_[slot].flag : 0;
    return valid ? slots_[slot].copy : nullptr;
}

const SubjectNameRec* CTableSnapshot::GetSubjectNames(int* count, int* flag) const {
    return static_cast<const SubjectNameRec*>(GetSlot(kSubjectNameSlot, count, flag));
}

void CTableSnapshot::FreeSlot(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    FreeBlock(slots_[slot].copy);
    // Clears the pointer as well, so freeing the slot again does not release the same block twice.
    slots_[slot] = {};
}

}  // namespace kvr
