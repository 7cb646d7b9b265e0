#include "data/native_path.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <locale.h>
#include <stdlib.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#endif

#include "base/dbcs.h"

namespace kvr {

namespace fs = std::filesystem;

namespace {

int g_failOperationAt = 0;
int g_operations = 0;
FileOpHook g_fileOpHook = nullptr;
ReadEndHook g_readEndHook = nullptr;
bool g_skipDiskSync = false;
#ifndef _WIN32
// Threads that wait for the disk together, the caller's own included.
constexpr std::size_t kMostWaitingThreads = 8;
#endif

#ifdef _WIN32
// The narrow file calls of the C library and of std::filesystem read a path
// in two different code pages, neither of them Shift-JIS unless the system
// runs in Japanese: "案一" would be written under one name and looked for
// under another. Every path is therefore turned into UTF-16 here, from
// Shift-JIS whatever the system's code page.
_locale_t ShiftJisLocale() {
    static const _locale_t locale = _create_locale(LC_CTYPE, ".932");
    return locale;
}

std::wstring WideFromSjis(std::string_view sjis) {
    const std::string text(sjis);
    std::wstring wide(text.size() + 1, L'\0');
    const std::size_t length =
        ShiftJisLocale() == nullptr
            ? static_cast<std::size_t>(-1)
            : _mbstowcs_l(wide.data(), text.c_str(), wide.size(), ShiftJisLocale());
    if (length == static_cast<std::size_t>(-1)) {
        // Broken text keeps its bytes as characters rather than losing them.
        wide.assign(text.begin(), text.end());
        for (std::size_t i = 0; i < text.size(); ++i)
            wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
        return wide;
    }
    wide.resize(length);
    return wide;
}

std::string SjisFromWide(const std::wstring& wide) {
    std::string text(wide.size() * 2 + 1, '\0');
    const std::size_t length =
        ShiftJisLocale() == nullptr
            ? static_cast<std::size_t>(-1)
            : _wcstombs_l(text.data(), wide.c_str(), text.size(), ShiftJisLocale());
    // A name Shift-JIS cannot spell is no name the program can have made.
    if (length == static_cast<std::size_t>(-1)) return std::string();
    text.resize(length);
    return text;
}
#endif

bool InjectedFailure(FileOp op, std::string_view path) {
    if (!AllowFileOp(op, path)) return true;
    ++g_operations;
    return g_failOperationAt != 0 && g_operations == g_failOperationAt;
}

#ifndef _WIN32
char FoldAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Names equal without regard to the case of single-byte letters; the bytes
// of double-byte characters compare exactly.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (IsDbcsLeadByte(a[i]) && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
            ++i;
        } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// The existing entry of folder whose name matches name in any case, or name.
// absentAsSpelt: the caller has just found no entry of exactly that name.
std::string MatchInFolder(const std::string& folder, const std::string& name,
                          bool absentAsSpelt = false) {
    if (!absentAsSpelt) {
        std::error_code ec;
        const std::string exact = folder.empty() ? name : folder + "/" + name;
        if (fs::exists(fs::path(exact), ec)) return name;
    }
    // Read with the C library: every data file missing from a data set is
    // looked for this way, and a listing through std::filesystem builds a
    // path for each entry.
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) return name;
    std::string match = name;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view candidate(entry->d_name);
        if (candidate == "." || candidate == "..") continue;
        if (SameNameIgnoringCase(candidate, name)) {
            match.assign(candidate);
            break;
        }
    }
    ::closedir(listing);
    return match;
}
#endif

}  // namespace

std::string NativePath(std::string_view storedPath) {
#ifdef _WIN32
    return std::string(storedPath);
#else
    // With match false each component is taken as spelt.
    auto convert = [storedPath](bool match) {
        std::string result;
        std::string component;
        bool rooted = false;
        auto flush = [&](bool last) {
            if (component.empty()) return;
            if (!match || component == "." || component == "..") {
                result += component;
            } else {
                result += MatchInFolder(rooted && result.empty() ? "/" : result, component);
            }
            component.clear();
            if (!last) result += '/';
        };
        for (std::size_t i = 0; i < storedPath.size(); ++i) {
            const char c = storedPath[i];
            if (IsDbcsLeadByte(c) && i + 1 < storedPath.size()) {
                component += c;
                component += storedPath[++i];
            } else if (c == '\\' || c == '/') {
                if (i == 0) {
                    rooted = true;
                    result.assign(1, '/');
                } else if (!component.empty()) {
                    flush(false);
                }
            } else {
                component += c;
            }
        }
        flush(true);
        if (rooted && result.size() > 1 && result[0] == '/' && result[1] == '/') result.erase(0, 1);
        return result;
    };
    // A path that exists as spelt is what matching each component would
    // give (the exact name is the first match), found with one look instead
    // of one for each folder on the way.
    std::string spelt = convert(false);
    std::error_code ec;
    if (!spelt.empty() && fs::exists(fs::path(spelt), ec)) return spelt;
    // So is the folder of a file not there as spelt: only its name is matched.
    const std::size_t cut = spelt.rfind('/');
    if (cut != std::string::npos && cut > 0 && cut + 1 < spelt.size()) {
        const std::string folder = spelt.substr(0, cut);
        const std::string name = spelt.substr(cut + 1);
        if (name != "." && name != ".." && fs::is_directory(fs::path(folder), ec))
            return folder + "/" + MatchInFolder(folder, name, true);
    }
    return convert(true);
#endif
}

namespace {

bool IsAsciiName(std::string_view name) {
    for (char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

char LowerAscii(int c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// The entry's name as bytes when it is the wanted ASCII name in any case.
template <typename Text>
bool SameAsciiName(const Text& onDisk, std::string_view wanted, std::string& spelt) {
    if (onDisk.size() != wanted.size()) return false;
    std::string bytes;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto c = static_cast<int>(onDisk[i]);
        if (c < 0 || c >= 0x80 || LowerAscii(c) != LowerAscii(wanted[i])) return false;
        bytes += static_cast<char>(c);
    }
    spelt = bytes;
    return true;
}

}  // namespace

fs::path FsPath(std::string_view storedPath) {
#ifdef _WIN32
    return fs::path(WideFromSjis(storedPath));
#else
    return fs::path(NativePath(storedPath));
#endif
}

std::string StoredName(const fs::path& name) {
#ifdef _WIN32
    return SjisFromWide(name.native());
#else
    return name.string();
#endif
}

std::FILE* OpenFile(std::string_view storedPath, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(WideFromSjis(storedPath).c_str(), wideMode.c_str());
#else
    return std::fopen(NativePath(storedPath).c_str(), mode);
#endif
}

std::string SpelledAsOnDisk(std::string_view storedPath) {
    const std::string folder = FolderOfPath(storedPath);
    const std::string_view name = storedPath.substr(folder.size());
    if (name.empty() || !IsAsciiName(name)) return std::string(storedPath);
    std::error_code ec;
    const fs::path where(folder.empty() ? fs::path(".") : FsPath(folder));
    for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
        std::string spelt;
        if (SameAsciiName(it->path().filename().native(), name, spelt)) return folder + spelt;
    }
    return std::string(storedPath);
}

bool SameFolder(std::string_view a, std::string_view b) {
    std::error_code ec;
    const bool same = fs::equivalent(FsPath(a.empty() ? "." : a), FsPath(b.empty() ? "." : b), ec);
    return !ec && same;
}

bool FileExists(std::string_view storedPath) {
    std::error_code ec;
    return fs::is_regular_file(FsPath(storedPath), ec);
}

bool DirectoryExists(std::string_view storedPath) {
    std::error_code ec;
    return fs::is_directory(FsPath(storedPath), ec);
}

bool PathExists(std::string_view storedPath) {
    std::error_code ec;
    return fs::exists(FsPath(storedPath), ec);
}

bool CanOpenForReading(std::string_view storedPath) {
    if (!AllowFileOp(FileOp::kOpenRead, storedPath)) return false;
    std::error_code ec;
    if (!fs::is_regular_file(FsPath(storedPath), ec)) return false;
    std::FILE* file = OpenFile(storedPath, "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

bool RemoveFile(std::string_view storedPath) {
    if (InjectedFailure(FileOp::kRemove, storedPath)) return false;
    std::error_code ec;
    return fs::remove(FsPath(storedPath), ec) && !ec;
}

namespace {

// Replaces an existing target in one step (rename on POSIX; on Windows the
// library moves with replace-existing), so the target name always holds one
// whole file, the old or the new.
bool StandardRename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

FileMover g_fileMover = StandardRename;

}  // namespace

void SetFileMover(FileMover mover) {
    g_fileMover = mover != nullptr ? mover : StandardRename;
}

bool RenameFile(std::string_view from, std::string_view to) {
    if (InjectedFailure(FileOp::kRename, to)) return false;
    return g_fileMover(FsPath(from), FsPath(to));
}

std::string TemporaryBeside(std::string_view to) {
    return std::string(to) + "$";
}

namespace {

bool g_useHardLinks = true;

// Closes the temporary file written for to and moves it over to, flushed
// first when synced; a temporary file that does not make it is removed.
bool PutTemporaryInPlace(std::FILE* out, std::string_view to, bool written, bool synced) {
    const std::string temp = TemporaryBeside(to);
    if (out != nullptr) {
        const bool closeAllowed = AllowFileOp(FileOp::kClose, temp);
        written = std::fclose(out) == 0 && closeAllowed && written;
    }
    if (written && (!synced || SyncFile(temp)) && RenameFile(temp, to)) return true;
    std::error_code ec;
    fs::remove(FsPath(temp), ec);
    return false;
}

// Opens the temporary file for to, a leftover of an earlier try removed.
std::FILE* OpenTemporaryFor(std::string_view to) {
    const std::string temp = TemporaryBeside(to);
    std::error_code ec;
    fs::remove(FsPath(temp), ec);
    if (!AllowFileOp(FileOp::kOpenWrite, temp)) return nullptr;
    return OpenFile(temp, "wb");
}

// The size of the file of that name now, -1 when there is none to tell.
std::int64_t FileSizeAt(std::string_view storedPath) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(FsPath(storedPath), ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

// Copies from into to through a temporary name beside to, flushed to the
// disk first when synced: a process ended anywhere leaves to whole, the
// old file or the new one (or none where there was none), never cut. The
// move replaces a file that is there in one step, which the standard
// library's copy over an existing file does not do on Windows.
// A read that ends before the file's end says nothing but that it ended:
// the copy is whole only with every byte the file held, and only when the
// file held as many when the copy was done, by its handle and by its name
// (cut, grown or replaced while it was read, it is no file of one moment).
bool CopyThroughTemporary(std::string_view from, std::string_view to, bool synced) {
    const std::string temp = TemporaryBeside(to);
    std::FILE* in = OpenFile(from, "rb");
    const std::int64_t size = in != nullptr ? OpenFileSize(in) : -1;
    std::FILE* out = size >= 0 ? OpenTemporaryFor(to) : nullptr;
    bool copied = out != nullptr;
    std::int64_t total = 0;
    char chunk[kReadBlock];
    while (copied) {
        bool failed = false;
        const std::size_t got = ReadBlockOf(in, chunk, sizeof chunk, from, &failed);
        if (failed) copied = false;
        if (got == 0) break;
        total += static_cast<std::int64_t>(got);
        copied =
            copied && AllowFileOp(FileOp::kWrite, temp) && std::fwrite(chunk, 1, got, out) == got;
    }
    copied = copied && total == size && OpenFileSize(in) == size && FileSizeAt(from) == size;
    if (in != nullptr) std::fclose(in);
    return PutTemporaryInPlace(out, to, copied, synced);
}

// A second name only: the target must not be there yet.
bool CopyUnderNewName(std::string_view from, std::string_view to) {
    return !PathExists(to) && CopyThroughTemporary(from, to, true);
}

}  // namespace

bool WriteFileOver(std::string_view to, std::string_view bytes) {
    const std::string temp = TemporaryBeside(to);
    std::FILE* out = OpenTemporaryFor(to);
    bool written = out != nullptr;
    for (std::size_t at = 0; written && at < bytes.size(); at += kReadBlock) {
        const std::string_view block = bytes.substr(at, kReadBlock);
        written = AllowFileOp(FileOp::kWrite, temp) &&
                  std::fwrite(block.data(), 1, block.size(), out) == block.size();
    }
    return PutTemporaryInPlace(out, to, written, true);
}

bool CopyFileOver(std::string_view from, std::string_view to, bool synced) {
    if (!AllowFileOp(FileOp::kOpenWrite, to)) return false;
    return CopyThroughTemporary(from, to, synced);
}

bool LinkOrCopyFile(std::string_view from, std::string_view to) {
    if (InjectedFailure(FileOp::kLink, to)) return false;
    if (g_useHardLinks) {
        std::error_code ec;
        fs::create_hard_link(FsPath(from), FsPath(to), ec);
        if (!ec) return true;
    }
    return CopyUnderNewName(from, to);
}

bool LinkOrCopyFileOver(std::string_view from, std::string_view to) {
    if (!g_useHardLinks) return CopyFileOver(from, to, true);
    if (InjectedFailure(FileOp::kLink, to)) return false;
    // A file another program holds shut gets no new name: on Windows the
    // name could then be neither moved nor taken back, and would be left.
    std::FILE* held = OpenFile(from, "rb");
    if (held == nullptr) return false;
    std::fclose(held);
    const std::string temp = TemporaryBeside(to);
    std::error_code ec;
    fs::remove(FsPath(temp), ec);
    fs::create_hard_link(FsPath(from), FsPath(temp), ec);
    // Where the file system turns the link down after all, a copy serves.
    if (ec) return CopyFileOver(from, to, true);
    const bool moved = RenameFile(temp, to);
    // A move onto another name of the same file leaves both names: the
    // backup was that file already.
    fs::remove(FsPath(temp), ec);
    return moved;
}

void UseHardLinks(bool use) {
    g_useHardLinks = use;
}

bool SyncFile(std::string_view storedPath) {
    if (!AllowFileOp(FileOp::kSync, storedPath)) return false;
    if (g_skipDiskSync) return FileExists(storedPath);
#ifdef _WIN32
    std::FILE* file = OpenFile(storedPath, "r+b");
    if (file == nullptr) return false;
    const bool synced = _commit(_fileno(file)) == 0;
    return std::fclose(file) == 0 && synced;
#else
    const std::string path = NativePath(storedPath);
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
#endif
}

namespace {

#ifndef _WIN32
// Runs step(n) for every n below count on at most threads threads, the
// caller's own included.
template <typename Step>
void RunTogether(std::size_t count, std::size_t threads, const Step& step) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t n = next++; n < count; n = next++) step(n);
    };
    std::vector<std::thread> helpers;
    const std::size_t wanted = std::min(count, threads);
    for (std::size_t n = 1; n < wanted; ++n) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // what is left is done here
        }
    }
    work();
    for (std::thread& helper : helpers) helper.join();
}
#endif

}  // namespace

std::vector<bool> SyncFiles(const std::vector<std::string>& storedPaths) {
    const std::size_t count = storedPaths.size();
    std::vector<bool> out(count, false);
#ifdef _WIN32
    for (std::size_t n = 0; n < count; ++n) out[n] = SyncFile(storedPaths[n]);
#else
    // Each operation is asked for in order, as one by one, before any waits.
    std::vector<int> fds(count, -1);
    for (std::size_t n = 0; n < count; ++n) {
        if (!AllowFileOp(FileOp::kSync, storedPaths[n])) continue;
        if (g_skipDiskSync) {
            out[n] = FileExists(storedPaths[n]);
        } else {
            fds[n] = ::open(NativePath(storedPaths[n]).c_str(), O_RDONLY);
#ifdef __linux__
            // Starts the writing of this file's bytes without waiting for it.
            if (fds[n] >= 0) ::sync_file_range(fds[n], 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
        }
    }
    // Each file is waited for on one of a few threads: the system joins the
    // waits made at the same time into a few waits of the disk, where one
    // after the other each would wait alone.
    std::vector<char> synced(count, 0);
    for (std::size_t n = 0; n < count; ++n) synced[n] = out[n] ? 1 : 0;
    RunTogether(count, g_skipDiskSync ? 1 : kMostWaitingThreads, [&](std::size_t n) {
        if (fds[n] < 0) return;
        const bool done = ::fsync(fds[n]) == 0;
        synced[n] = ::close(fds[n]) == 0 && done ? 1 : 0;
    });
    for (std::size_t n = 0; n < count; ++n) out[n] = synced[n] != 0;
#endif
    return out;
}

std::string FolderOfPath(std::string_view storedPath) {
    std::size_t cut = std::string_view::npos;
    for (std::size_t i = 0; i < storedPath.size(); ++i) {
        if (IsDbcsLeadByte(storedPath[i])) {
            ++i;
        } else if (storedPath[i] == '\\' || storedPath[i] == '/') {
            cut = i;
        }
    }
    if (cut == std::string_view::npos) return std::string();
    return std::string(storedPath.substr(0, cut + 1));
}

bool SyncFolder(std::string_view storedFolder) {
    if (!AllowFileOp(FileOp::kSyncFolder, storedFolder)) return false;
    if (g_skipDiskSync) return DirectoryExists(storedFolder.empty() ? "." : storedFolder);
#ifdef _WIN32
    return true;
#else
    const std::string path = storedFolder.empty() ? "." : NativePath(storedFolder);
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
#endif
}

void FailFileOperationAt(int n) {
    g_failOperationAt = n;
    g_operations = 0;
}

void SkipDiskSync(bool skip) {
    g_skipDiskSync = skip;
}

void SetFileOpHook(FileOpHook hook) {
    g_fileOpHook = hook;
}

bool AllowFileOp(FileOp op, std::string_view storedPath) {
    return g_fileOpHook == nullptr || g_fileOpHook(op, storedPath);
}

void SetReadEndHook(ReadEndHook hook) {
    g_readEndHook = hook;
}

std::size_t ReadBlockOf(std::FILE* file, char* into, std::size_t wanted,
                        std::string_view storedPath, bool* failed) {
    *failed = false;
    if (!AllowFileOp(FileOp::kRead, storedPath)) {
        *failed = true;
        return 0;
    }
    if (g_readEndHook != nullptr && g_readEndHook(storedPath)) return 0;
    const std::size_t got = std::fread(into, 1, wanted, file);
    if (got < wanted && std::ferror(file) != 0) *failed = true;
    return got;
}

std::int64_t OpenFileSize(std::FILE* file) {
#ifdef _WIN32
    struct _stat64 status;
    if (_fstat64(_fileno(file), &status) != 0) return -1;
#else
    struct stat status;
    if (::fstat(::fileno(file), &status) != 0) return -1;
#endif
    return static_cast<std::int64_t>(status.st_size);
}

}  // namespace kvr
