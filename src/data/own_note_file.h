// The files the program leaves itself as notes (the carrying's notes of the
// whole year's edits, the steps still to tell) are read as its data files
// are: one that is there and cannot be read is never taken for a missing
// one, and one that is not as the program wrote it is never believed. Each
// is written with a head line naming what it holds, for whom, how many
// lines follow and a checksum of them, so that a file cut, flipped, filled
// with something else or brought from another data set is known.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// No note the program writes comes near this size; a file larger is none
// of its own, and is not read whole.
inline constexpr std::int64_t kNoteFileLimit = 256 * 1024;

enum class NoteFileState {
    kMissing,
    kRead,        // the lines are as the program wrote them
    kUnreadable,  // there, but it cannot be opened or read whole now
    kNotOwn,      // not as the program writes it: damaged, cut or another's
};

struct NoteFile {
    NoteFileState state = NoteFileState::kMissing;
    // The lines after the head line, without their ends.
    std::vector<std::string> lines;
    // False for a file in the earlier form without a head line, whose
    // lines the caller checks one by one.
    bool headed = false;
    // kUnreadable: the file could be opened, and the read failed part way.
    bool readFailed = false;
};

// The note file at path, with its head line checked against the tag and
// the owner (compared without regard to the case of ASCII letters and to
// the kind of separators).
NoteFile ReadNoteFile(std::string_view path, std::string_view tag, std::string_view owner);
// The bytes of a note file of those lines.
std::string NoteFileText(std::string_view tag, std::string_view owner,
                         const std::vector<std::string>& lines);
// CRC-32 of the bytes, as the head line gives it.
std::uint32_t NoteChecksum(std::string_view bytes);
// The file moved aside to a check name beside it ("NAME.CHK", "NAME.CH1" to
// "NAME.CH9"), where no save and no clean-up removes it: the name it has
// now, or "" when it could not be moved (it then stays where it is).
std::string SetNoteFileAside(std::string_view path);
// The file's name as a message gives it, from its path.
std::string NoteFileName(std::string_view path);
// Why a file is unreadable, as a sentence.
std::string UnreadableNoteReason(const NoteFile& note);

}  // namespace kvr
