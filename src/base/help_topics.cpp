#include "base/help_topics.h"

#include "base/screen_types.h"

namespace kvr {

namespace {

struct ScreenTopic {
    int type;
    int topic;
};

constexpr ScreenTopic kScreenTopics[] = {
    {SCREEN_SUBJECT_NAMES, 5000},
    {SCREEN_OTHER_NAMES, 2000},
    {SCREEN_SCHOOL_INFO, 12000},
    {SCREEN_SUBJECT_AREA_INFO, 13000},
    {SCREEN_DUTY_INFO, 18000},
    {SCREEN_MEETING_INFO, 24000},
    {SCREEN_GRADE_INFO, 30000},
    {SCREEN_CLASS_INFO, 36000},
    {SCREEN_ROOM_INFO, 44000},
    {SCREEN_TEACHER_INFO, 52000},
    {SCREEN_REGULAR_SUBJECT_INFO, 60000},
    {SCREEN_SPECIAL_SUBJECTS, 77000},
    {SCREEN_PIECES_BY_TEACHER, 92000},
    {SCREEN_PIECES_BY_CLASS, 105000},
    {SCREEN_PIECES_BY_ROOM, 118000},
    {SCREEN_PIECE_PAIR_ATTRIBUTES, 126000},
    // The special subject's detail is the special subjects' topic, as its
    // change dialog's.
    {SCREEN_SPECIAL_SUBJECT_DETAIL, 77000},
    {SCREEN_PIECES_BY_TEACHER_DETAIL, 98000},
    {SCREEN_PIECES_BY_CLASS_DETAIL, 111000},
    {SCREEN_PIECES_BY_ROOM_DETAIL, 111000},
    {SCREEN_ALL_CLASSES_TIMETABLE, 184000},
    {SCREEN_CLASS_TIMETABLE, 195000},
    {SCREEN_ALL_TEACHERS_TIMETABLE, 206000},
    {SCREEN_TEACHER_TIMETABLE, 217000},
    {SCREEN_ALL_ROOMS_TIMETABLE, 228000},
    {SCREEN_ROOM_TIMETABLE, 239000},
    {SCREEN_PRINALTO_ALL_CLASSES_H, 4000},
    {SCREEN_PRINALTO_ALL_CLASSES_V, 5000},
    {SCREEN_PRINALTO_ALL_TEACHERS_H, 39000},
    {SCREEN_PRINALTO_ALL_TEACHERS_V, 40000},
    {SCREEN_PRINALTO_ALL_ROOMS_H, 74000},
    {SCREEN_PRINALTO_ALL_ROOMS_V, 75000},
    {SCREEN_PRINALTO_CLASS, 23000},
    {SCREEN_PRINALTO_TEACHER, 57000},
    {SCREEN_PRINALTO_ROOM, 92000},
};

bool IsMasterInfoScreen(int type) {
    return type >= SCREEN_SUBJECT_AREA_INFO && type <= SCREEN_REGULAR_SUBJECT_INFO;
}

bool IsPrinaltoScreen(int type) {
    return type >= SCREEN_PRINALTO_ALL_CLASSES_H && type <= SCREEN_PRINALTO_ROOM;
}

}  // namespace

int ScreenHelpTopic(int screenType) {
    for (const ScreenTopic& row : kScreenTopics)
        if (row.type == screenType) return row.topic;
    return 0;
}

int DialogHelpTopic(HelpDialog dialog, int currentScreenType) {
    switch (dialog) {
        case HelpDialog::kPickSubject:
            return 86000;
        case HelpDialog::kSpecialSubject:
            return 77000;
        case HelpDialog::kAttributes:
            return IsMasterInfoScreen(currentScreenType) ? ScreenHelpTopic(currentScreenType) : 0;
        case HelpDialog::kPrintContentEdit:
            return IsPrinaltoScreen(currentScreenType) ? ScreenHelpTopic(currentScreenType) : 0;
    }
    return 0;
}

}  // namespace kvr
