/*
 * Reads and writes the small file in which a template group remembers its chosen template, and
 * turns that choice into a base name. The file holds a header line followed by the name. Reading
 * and writing first map the kind, then call MakeDataFilePaths, which sets the shared path globals
 * the file calls use, so nothing may reset those paths before the file is done with.
 */
#include "sheet/template_selection.h"

#include <cstdio>

#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/file_header.h"
#include "data/grids.h"
#include "data/native_path.h"
#include "data/text_file_reader.h"
#include "sheet/template_kinds.h"

namespace kvr {

namespace {

constexpr std::size_t kMaxNameBytes = 511;

// The selection file's base name without ".DAT", "" for a kind without one.
std::string SelectionBaseName(int sheetKind) {
    const int group = TemplateGroupOfKind(sheetKind);
    if (group == 0) return {};
    std::string name = SelectionFileName(group);
    // MakeDataFilePaths is given a name without extension: "KVRPRN-SEL-3.DAT" becomes
    // "KVRPRN-SEL-3".
    return name.substr(0, name.size() - 4);
}

}  // namespace

int ReadSelectedTemplateName(std::string_view folder, int sheetKind, std::string* name) {
    const int kind = MapTemplateSheetKind(sheetKind, g_prinaltoMode);
    if (!IsSelectableSheetKind(kind)) return 1;
    const std::string base = SelectionBaseName(kind);
    if (base.empty()) return 2;
    MakeDataFilePaths(folder, base);
    CTextFileReader reader;
    const int opened = reader.Open(g_dataPath);
    if (opened == 1) return 2;
    if (opened != 0) return 4;
    std::string line;
    if (reader.NextLine(&line) == 0) return 3;
    // The second line overwrites the header in line. If it is missing, the result is still 0 and
    // *name keeps what the caller put there.
    if (reader.NextLine(&line) != 0) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        *name = line.substr(0, kMaxNameBytes);
    }
    return 0;
}

int WriteSelectedTemplateName(std::string_view folder, std::string_view name, int sheetKind) {
    const int kind = MapTemplateSheetKind(sheetKind, g_prinaltoMode);
    if (name.empty() || name.size() > kMaxNameBytes + 1 || !IsSelectableSheetKind(kind)) return 1;
    const std::string base = SelectionBaseName(kind);
    if (base.empty()) return 2;
    MakeDataFilePaths(folder, base);
    if (FileExists(g_tmpPath)) RemoveFile(g_tmpPath);
    std::FILE* file = OpenFile(g_tmpPath, "wb");
    if (file == nullptr) return 2;
    const std::string header = MakeDataFileHeader() + "\r\n";
    bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
                   std::fwrite(name.data(), 1, name.size(), file) == name.size();
    // Flushing before the close lets a failed write be reported as 3, apart from a failed close,
    // which is 4.
    const bool flushed = std::fflush(file) == 0 && std::ferror(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!written || !flushed) {
        RemoveFile(g_tmpPath);
        return 3;
    }
    if (!closed) {
        RemoveFile(g_tmpPath);
        return 4;
    }
    // The old file is touched only here, after the temporary one is completely written and closed.
    return CommitDataFile(g_dataPath, g_bakPath, g_tmpPath) == kCommitted ? 0 : 4;
}

std::string ChooseSheetTemplate(std::string_view folder, int sheetKind) {
    // The mapped kind serves the group lookup; ReadSelectedTemplateName maps for itself and gets
    // the kind as passed in.
    const int kind = MapTemplateSheetKind(sheetKind, g_prinaltoMode);
    const int group = TemplateGroupOfKind(kind);
    if (group == 0) return {};
    std::string name;
    // A template is a file of the folder itself: a name that leads anywhere
    // else is not followed.
    if (ReadSelectedTemplateName(folder, sheetKind, &name) == 0 && name.size() > 4 &&
        name.find_first_of("\\/:") == std::string::npos && FileExists(JoinFolder(folder, name))) {
        // The length test above keeps this in range. Mixed case such as ".Dat" does not match and
        // leads to the standard template.
        const std::string_view extension = std::string_view(name).substr(name.size() - 4);
        if (extension == ".DAT" || extension == ".dat") return name.substr(0, name.size() - 4);
    }
    return StandardTemplateBaseName(group);
}

}  // namespace kvr
