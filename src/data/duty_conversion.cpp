#include "data/duty_conversion.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/host.h"
#include "data/code.h"
#include "data/entity_rows.h"
#include "data/meeting_rec.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/piece_links.h"
#include "data/settings.h"
#include "data/structure_kinds.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

namespace {

constexpr int kDutyBusy = -10;

void MoveTeachersToMeeting(const char* duty, const char* meeting) {
    for (int n = 0; n < g_teacherCount; ++n) {
        TeacherRec& t = g_teachers[n];
        if (CodesEqual(t.dutyCodes[0], duty)) std::memcpy(t.meetingCodes[3], meeting, kCodeLength);
        if (CodesEqual(t.dutyCodes[1], duty)) std::memcpy(t.meetingCodes[4], meeting, kCodeLength);
        if (CodesEqual(t.meetingCodes[2], duty)) SetNoneCode(t.meetingCodes[2], 'M');
    }
    g_teachersModified = 1;
}

// The busy cells of the duty's own row become attended cells of the meeting.
void CarryBusyCells(const char* duty, int meeting) {
    const int row = FindDutyByCode(duty);
    if (row < 1 || meeting < 1 || g_dutyAttrGrid == nullptr || g_meetingAttrGrid == nullptr) return;
    const int* from = CellsOfRow(g_dutyAttrGrid, row);
    int* to = CellsOfRow(g_meetingAttrGrid, meeting);
    for (int c = 0; c < g_cellsPerCycle; ++c) {
        if (from[c] == kDutyBusy) to[c] = 1;
    }
    g_attributesModified = 1;
}

}  // namespace

int ConvertDutiesToMeetings() {
    char noneDuty[kCodeLength];
    SetNoneCode(noneDuty, 'A');
    std::vector<std::string> duties;
    for (int n = 0; n < g_nameDictCount; ++n) {
        const char* code = g_nameDict[n].code;
        if (code[0] == 'A' && !CodesEqual(code, noneDuty)) duties.emplace_back(code, kCodeLength);
    }
    int result = 0;
    for (const std::string& duty : duties) {
        const int at = FindNameDictEntry(duty.data(), g_nameDictCount);
        if (at < 0) continue;
        char meeting[kCodeLength];
        SetNoneCode(meeting, 'M');
        // A meeting that cannot be stored would leave the duty's name and
        // teachers pointing at a meeting that does not exist: without room
        // the duty stays whole, as when no code is free.
        if (g_meetingCount >= g_maxMeetings || MakeNewCode(meeting, g_nameDictCount) != 0) {
            CurrentHost().ShowText("コードの作成に失敗しました。", "Kavelo", MessageIcon::kError);
            result = -1;
            break;
        }
        MoveTeachersToMeeting(duty.data(), meeting);
        std::memcpy(g_nameDict[at].code, meeting, kCodeLength);
        // The dictionary is searched by binary search and new codes follow
        // the highest one: it must stay in code order.
        SortNameDict();
        g_nameDictModified = 1;
        MeetingRec rec{};
        AppendMeetingWithCode(meeting, &rec);
        g_meetingsModified = 1;
        CarryBusyCells(duty.data(), FindMeetingByCode(meeting));
    }
    for (int n = 0; n < g_teacherCount; ++n) {
        for (auto& field : g_teachers[n].meetingCodes) {
            if (std::memcmp(field, "          ", kCodeLength) == 0) {
                SetNoneCode(field, 'M');
                g_teachersModified = 1;
            }
        }
    }
    return result;
}

}  // namespace kvr
