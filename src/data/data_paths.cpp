#include "data/data_paths.h"

#include "base/dbcs.h"

namespace kvr {

std::string g_dataSetDir;
std::string g_baseDir;
std::string g_spanDir;
std::string g_dataPath;
std::string g_bakPath;
std::string g_tmpPath;

namespace {

void MakePaths(std::string_view folder, std::string_view baseName, std::string_view extension) {
    const std::string stem = JoinFolder(folder, baseName);
    g_dataPath = stem + std::string(extension);
    // A data file and a timetable keep the names every data set has. The
    // files that share a timetable's name (its second week, its sheet
    // changes, an exam timetable's two parts) each take their own, so that
    // the commit of one never replaces the backup of another, and a file
    // left missing is never taken back from another file's backup.
    const bool ownNames = extension != ".DAT" && extension != ".KVR";
    g_bakPath = (ownNames ? g_dataPath : stem) + ".BAK";
    g_tmpPath = (ownNames ? g_dataPath : stem) + ".$$$";
}

}  // namespace

std::string JoinFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // The last character is found by walking the text from its start.
    char last = '\0';
    bool lastIsDouble = false;
    for (std::size_t i = 0; i < folder.size(); ++i) {
        lastIsDouble = IsDbcsLeadByte(folder[i]) && i + 1 < folder.size();
        last = folder[i];
        if (lastIsDouble) ++i;
    }
    if (!folder.empty() && (lastIsDouble || (last != '\\' && last != ':'))) path += '\\';
    path += name;
    return path;
}

void MakeDataFilePaths(std::string_view folder, std::string_view baseName) {
    MakePaths(folder, baseName, ".DAT");
}

void MakeTimetableFilePaths(std::string_view folder, std::string_view baseName, int week) {
    MakePaths(folder, baseName, week == 0 ? ".KVR" : ".KV2");
}

void MakeSheetChangePaths(std::string_view folder, std::string_view baseName, int n) {
    std::string extension = ".SPU";
    if (n >= 1 && n <= 9) {
        extension = ".SP" + std::to_string(n);
    } else if (n == 99) {
        extension = ".SPC";
    }
    MakePaths(folder, baseName, extension);
}

void MakeExamTimetablePaths(std::string_view folder, std::string_view baseName, int part) {
    MakePaths(folder, baseName, part == 0 ? ".SKN" : ".SKD");
}

}  // namespace kvr
