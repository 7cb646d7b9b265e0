/*
 * Judges the supervisor standing in one exam cell against the switched-on conditions and words the
 * question about those that fail. EvaluateConditions reduces a row and slot to a class and teacher
 * pair and returns a bit mask; FormatConditionMessage turns such a mask into text. Both need the
 * same conditions, or the numbers in the text differ from those tested.
 */
#include "exam/supervision_conditions.h"

#include <cstdio>
#include <cstring>

#include "data/exam_timetable.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "exam/supervision_counters.h"

namespace kvr::exam {

namespace {

int SlotsWithSupervisorOfClass(int teacher, int cls) {
    int n = 0;
    for (int s = 0; s < g_examSlotCount; ++s) n += SupervisorAt(cls, s) == teacher + 1 ? 1 : 0;
    return n;
}

}  // namespace

int EvaluateConditions(ExamRows rows, const SupervisionConditions& conditions, int slot, int row) {
    int cls = -1;
    int teacher = -1;
    if (rows == ExamRows::kClasses) {
        cls = row;
        // SupervisorAt counts teachers from 1, so its 0 becomes -1 here and leads to the return of
        // 0 below.
        if (cls >= 0 && cls < g_classCount) teacher = SupervisorAt(cls, slot) - 1;
    } else {
        teacher = row;
        cls = SupervisedClass(teacher, slot);
    }
    if (cls < 0 || teacher < 0 || teacher >= g_teacherCount) return 0;
    const TeacherRec& t = g_teachers[teacher];
    int broken = 0;
    // The cell under test is already filled and counts itself: with a limit of 2, one slot passes
    // and the second breaks the condition.
    if (conditions.sameClass &&
        SlotsWithSupervisorOfClass(teacher, cls) >= conditions.sameClassLimit)
        broken |= kBreaksSameClass;
    if (conditions.homeroom && slot + 1 == conditions.homeroomSlot &&
        std::memcmp(t.homeroomClassCode, g_classes[cls].code, 10) != 0)
        broken |= kBreaksHomeroom;
    // Reaching the annual figure is enough: 3 recorded results plus 2 cells break an annual count
    // of 5.
    if (conditions.annualCount &&
        t.supervision[kExamResults] + CountTeacherCells(teacher) >= t.supervision[kExamAnnual])
        broken |= kBreaksAnnualCount;
    if (conditions.ownClassesOnly && !TeachesClass(teacher, cls)) broken |= kBreaksOwnClasses;
    return broken;
}

std::string FormatConditionMessage(int broken, const SupervisionConditions& conditions,
                                   const std::string& pickedName) {
    if (broken == 0) return {};
    std::string text =
        "設定 [ " + pickedName + " ]\n以下の条件に反しています。このまま設定しますか。\n";
    char line[64];
    if (broken & kBreaksSameClass) {
        std::snprintf(line, sizeof line, "　・同クラスに%2d回行かない\n",
                      conditions.sameClassLimit);
        text += line;
    }
    if (broken & kBreaksHomeroom) {
        std::snprintf(line, sizeof line, "　・%dコマめは、担任が受け持つ\n",
                      conditions.homeroomSlot);
        text += line;
    }
    if (broken & kBreaksAnnualCount) text += "    ・年間監督回数のチェックをする\n";
    if (broken & kBreaksOwnClasses) text += "    ・受持ち以外のクラスに行かない\n";
    return text;
}

}  // namespace kvr::exam
