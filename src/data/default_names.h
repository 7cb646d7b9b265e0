// Built-in texts that exist before any file is read. The weekday, period and
// blocked-time labels follow the reserved entries of the name dictionary
// once it is loaded (SyncReservedNames).
#pragma once

#include <string>

namespace kvr {

inline constexpr int kBlockedTimeKinds = 7;
inline constexpr int kKindBaseNames = 24;  // 19 kinds, the basic settings, 4 spare

extern std::string g_fontFaceNames[2];
extern std::string g_blockedTimeNames[kBlockedTimeKinds];    // 10 bytes each
extern std::string g_blockedTimeAbbrevs[kBlockedTimeKinds];  // 5 bytes each
extern std::string g_cellMarks[4];
extern std::string g_dayLabels[15];     // days 1-14, two bytes each
extern std::string g_periodLabels[10];  // periods 1-9
extern std::string g_conditionNames[18];
extern std::string g_subjectAttributeNames[11];  // attributes 1-10
extern std::string g_pieceKindShortNames[14];
extern std::string g_pieceKindNames[10];
extern std::string g_kindBaseNames[kKindBaseNames];
extern std::string g_basicSettingsName;
extern std::string g_timetableBaseName;
extern std::string g_listFilePath;
extern std::string g_screenTitles[80];

// Index of each master-data kind in g_kindBaseNames.
enum KindBaseName {
    kPieceBase,
    kSubjectBase,
    kNameCodeBase,
    kSubjectNameBase,
    kClassBase,
    kTeacherBase,
    kRoomBase,
    kSpecialSubjectBase,
    kAttributeBase,
    kGradeBase,
    kSubjectAreaBase,
    kDutyBase,
    kMeetingBase,
    kConditionBase,
    kEventBase,
    kCourseBase,
    kStudentBase,
    kElectiveGroupBase,       // KVRSLLB0
    kElectiveGroupClassBase,  // KVRSLCB0
    kBasicSettingsBase,
};

int SetDefaultNames();

}  // namespace kvr
