#include "framework/gdi_object_count.h"

#include <windows.h>

#include <winternl.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kvr::fw {

namespace {

// The handle table the system keeps for the process's GDI objects: 65536
// entries of 24 bytes, the owner's process number at byte 8 and the
// object's kind at byte 14 (0 for a free entry). Wine gives every process a
// table of its own and answers the count below with nothing.
constexpr std::size_t kTableEntries = 0x10000;
constexpr std::size_t kEntryBytes = 24;
constexpr std::size_t kOwnerAt = 8;
constexpr std::size_t kKindAt = 14;
constexpr std::size_t kTableInProcessBlock = 0xF8;

// The process's own block of the system's, which names the table.
const std::uint8_t* ProcessBlock() {
    using Query = LONG(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    HMODULE system = GetModuleHandleW(L"ntdll.dll");
    const auto query = system != nullptr ? reinterpret_cast<Query>(reinterpret_cast<void*>(
                                               GetProcAddress(system, "NtQueryInformationProcess")))
                                         : nullptr;
    PROCESS_BASIC_INFORMATION information{};
    if (query == nullptr || query(GetCurrentProcess(), ProcessBasicInformation, &information,
                                  sizeof information, nullptr) != 0)
        return nullptr;
    return reinterpret_cast<const std::uint8_t*>(information.PebBaseAddress);
}

int CountTableEntries() {
#if defined(_WIN64)
    const std::uint8_t* block = ProcessBlock();
    if (block == nullptr) return 0;
    const std::uint8_t* table = nullptr;
    std::memcpy(&table, block + kTableInProcessBlock, sizeof table);
    if (table == nullptr) return 0;
    const auto self = static_cast<std::uint16_t>(GetCurrentProcessId());
    int count = 0;
    for (std::size_t i = 0; i < kTableEntries; ++i) {
        const std::uint8_t* entry = table + i * kEntryBytes;
        std::uint16_t owner = 0;
        std::memcpy(&owner, entry + kOwnerAt, sizeof owner);
        // Objects shared by every process (the stock ones) carry no owner.
        if (entry[kKindAt] != 0 && (owner == 0 || owner == self)) ++count;
    }
    return count;
#else
    return 0;
#endif
}

}  // namespace

int GdiObjectCount() {
    const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (counted != 0) return static_cast<int>(counted);
    return CountTableEntries();
}

}  // namespace kvr::fw
