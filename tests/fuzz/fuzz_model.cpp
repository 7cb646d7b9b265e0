#include "fuzz_model.h"

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/data_model.h"
#include "data/default_names.h"
#include "data/name_code_file.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr::fuzz {

const std::string& FuzzFolder() {
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        const fs::path dir = fs::temp_directory_path() / ("kvr-fuzz-" + std::to_string(getpid()));
        fs::create_directories(dir);
        g_schoolKind = kJuniorHighEdition;
        g_maxTeachers = g_maxRooms = g_maxSubjects = g_maxSpecialSubjects = 40;
        g_maxClasses = 12;
        g_maxGrades = 3;
        g_maxNameDictEntries = 200;
        g_maxEvents = g_maxSubjectPairConditions = 20;
        g_maxStudents = 20;
        SetDefaultNames();
        AllocDataModel();
        return dir.string();
    }();
    return folder;
}

void ClearTables() {
    g_teacherCount = g_classCount = g_roomCount = g_subjectCount = g_specialSubjectCount = 0;
    g_pieceCount = g_gradeCount = g_dutyCount = g_meetingCount = g_subjectAreaCount = 0;
    g_eventCount = g_subjectPairConditionCount = 0;
}

void WriteInput(const std::string& baseName, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(FuzzFolder() + "/" + baseName + ".DAT", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace kvr::fuzz
