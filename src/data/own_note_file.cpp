/*
 * Writes and checks note files whose head line can be rebuilt from the lines below it.
 * NoteFileText puts that head line before the lines; ReadNoteFile splits the bytes, builds the
 * head line again from what it read and accepts the file only when both texts agree and the owner
 * matches. A file without the tag is handed back unverified with headed false. SetNoteFileAside
 * renames a file to a free check name in the same folder.
 */
#include "data/own_note_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/dbcs.h"
#include "data/block_allocator.h"
#include "data/checked_load.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/opened_file.h"

namespace kvr {

namespace {

// The owner as compared: the same folder spelt with either separator, in
// either case, with or without a last separator, is the same owner.
std::string OwnerKey(std::string_view owner) {
    // "c:/data/" and "C:\DATA" both give the key "C:\DATA".
    std::string key;
    for (std::size_t at = 0; at < owner.size(); ++at) {
        const char c = owner[at];
        // The second byte of a double-byte character is kept as it is.
        if (IsDbcsLeadByte(c)) {
            key += owner[at];
            if (at + 1 < owner.size()) key += owner[++at];
            continue;
        }
        key += c == '/' ? '\\' : c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }
    while (!key.empty() && key.back() == '\\') key.pop_back();
    return key;
}

// The checksum covers the lines with their CR LF ends, so writer and reader must join them alike.
// Two lines give the tag, then "2", eight hex digits and the owner, parted by commas.
std::string HeadLine(std::string_view tag, std::string_view owner,
                     const std::vector<std::string>& lines) {
    std::string body;
    for (const std::string& line : lines) body += line + "\r\n";
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08X", static_cast<unsigned>(NoteChecksum(body)));
    return std::string(tag) + "," + std::to_string(lines.size()) + "," + sum + "," +
           std::string(owner);
}

// The lines of bytes that end every line, hold no NUL and no empty line;
// false for any other.
bool LinesOf(std::string_view bytes, std::vector<std::string>* lines) {
    // A file cut in the middle of a line lacks the final LF and is refused here.
    if (bytes.empty() || bytes.back() != '\n') return false;
    std::size_t start = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '\0') return false;
        if (bytes[at] != '\n') continue;
        std::string_view line = bytes.substr(start, at - start);
        // One CR before the LF belongs to the line end; a CR left anywhere else refuses the file.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.find('\r') != std::string_view::npos) return false;
        lines->emplace_back(line);
        start = at + 1;
    }
    return true;
}

}  // namespace

std::uint32_t NoteChecksum(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string NoteFileText(std::string_view tag, std::string_view owner,
                         const std::vector<std::string>& lines) {
    std::string text = HeadLine(tag, owner, lines) + "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

NoteFile ReadNoteFile(std::string_view path, std::string_view tag, std::string_view owner) {
    NoteFile note;
    if (!PathExists(path)) return note;
    // From here each early return means a file that exists but is not accepted, unless the state
    // is set again.
    note.state = NoteFileState::kNotOwn;
    std::error_code ec;
    const std::filesystem::path native = FsPath(path);
    if (std::filesystem::is_directory(native, ec)) return note;
    const auto size = std::filesystem::file_size(native, ec);
    if (!ec && size > static_cast<std::uintmax_t>(kNoteFileLimit)) return note;
    char* block = nullptr;
    std::int64_t length = 0;
    const int loaded = LoadWholeFile(path, 0, &block, &length);
    if (loaded != 0) {
        note.state = NoteFileState::kUnreadable;
        note.readFailed = loaded == kReadFailed;
        return note;
    }
    const std::string bytes(block, static_cast<std::size_t>(length));
    FreeBlock(block);
    std::vector<std::string> lines;
    // The size is tested again on the bytes loaded, as the file may have grown since the first
    // test or its size could not be told then.
    if (length > kNoteFileLimit || !LinesOf(bytes, &lines)) return note;
    const std::string head = std::string(tag) + ",";
    if (lines.front().rfind(head, 0) != 0) {
        // The earlier form, headless: its caller checks every line.
        note.state = NoteFileState::kRead;
        note.lines = std::move(lines);
        return note;
    }
    // LinesOf refuses empty bytes, so there is at least the head line to skip.
    std::vector<std::string> body(lines.begin() + 1, lines.end());
    const std::string& first = lines.front();
    const std::size_t countEnd = first.find(',', head.size());
    if (countEnd == std::string::npos) return note;
    const std::size_t sumEnd = first.find(',', countEnd + 1);
    if (sumEnd == std::string::npos) return note;
    // Comparing the whole rebuilt line checks count, checksum and spelling at once. It uses the
    // owner as the file spells it, since the owner asked for may differ in case or separators;
    // OwnerKey settles that part.
    if (first != HeadLine(tag, first.substr(sumEnd + 1), body) ||
        OwnerKey(first.substr(sumEnd + 1)) != OwnerKey(owner))
        return note;
    note.state = NoteFileState::kRead;
    note.headed = true;
    note.lines = std::move(body);
    return note;
}

std::string NoteFileName(std::string_view path) {
    const std::string folder = FolderOfPath(path);
    return std::string(path.substr(folder.size()));
}

std::string SetNoteFileAside(std::string_view path) {
    const std::string folder = FolderOfPath(path);
    const std::string name = NoteFileName(path);
    const std::size_t dot = name.rfind('.');
    // A name without a dot is passed whole, because substr then takes everything.
    const std::string kept = FreeCheckName(folder, name.substr(0, dot));
    if (kept.empty() || !RenameFile(path, JoinFolder(folder, kept))) return {};
    SyncFolder(folder);
    return kept;
}

std::string UnreadableNoteReason(const NoteFile& note) {
    return LoadTroubleText(note.readFailed ? LoadTrouble::kReadFailed : LoadTrouble::kUnreadable);
}

}  // namespace kvr
