/*
 * Turns the violation bits stored for one class cell into the popup's heading texts and sixteen
 * label colours. Every colour starts black; a label is recoloured only when its bit is set in
 * g_classCellFlags, and LabelColour then decides how bad that violation is. Most labels are judged
 * by the priority of a condition against the consider and absolute thresholds, a few by the cell's
 * state, the piece's attribute or a repeated check.
 */
#include "construction/piece_attribute_texts.h"

#include "construction/penalty_checks.h"
#include "construction/piece_shape.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/cell_labels.h"
#include "labels/engine_settings.h"

namespace kvr {

const char* const kAttributeLabelTexts[kAttributeLabelCount] = {
    "先生重複", " × ",  " △ ",      "先生連続", "一日",     "教室容量", " × ",      "同曜コマ",
    "科目",     "教科", "連続開始", "ｸﾗｽﾊﾞﾗﾝｽ", "非常勤　", "科目属性", "科目条件", "同曜先生"};

// Entry k belongs to bit 1 << k, as in the texts above, so both arrays must keep the order of the
// kViol bits. Labels with the same number share a row.
const int kAttributeLabelRows[kAttributeLabelCount] = {0, 0, 0, 1, 1, 2, 2, 3,
                                                       3, 3, 4, 5, 6, 7, 8, 9};

namespace {

// Black below the consider threshold, yellow below the absolute one, red
// from it.
Colour ByLevel(int level) {
    if (level < g_considerThreshold) return kAttributeBlack;
    if (level < g_absoluteThreshold) return kAttributeYellow;
    return kAttributeRed;
}

// A condition outside 1..kConditionLimit gets priority 0 instead of reading past the array.
int AttributePriority(int condition) {
    return condition >= 1 && condition <= kConditionLimit ? g_conditionPriority[condition] : 0;
}

// k is the bit number from 0, while conditions count from 1: bit 0x80 is k = 7 and reads priority
// 8. Bit 15 breaks the pattern and reads 15, not 16.
Colour LabelColour(int k, int piece, int state, int day, int period) {
    switch (k) {
        case 10:
            // Shared by the lunch-break and the periods 2-3 conditions: the
            // cell's own penalty tells how bad it was judged.
            return ByLevel(state);
        case 13:
            return PieceAttribute(piece) >= 20 ? kAttributeRed : kAttributeYellow;
        case 14:
            // The condition is asked again for this cell. Since the bit is already set, an answer
            // below the absolute threshold, even 0, still shows yellow.
            return CheckSubjectPairCondition(piece, day, period) >= g_absoluteThreshold
                       ? kAttributeRed
                       : kAttributeYellow;
        case 15:
            return ByLevel(AttributePriority(15));
        default:
            return ByLevel(AttributePriority(k + 1));
    }
}

// Without Saturdays the labels of week 2 skip Saturday's.
std::string DayLabel(int day) {
    // With five-day weeks day 5 keeps entry 5, while day 6 takes entry 7.
    const int entry = g_sixDayWeeks == 0 && day > 5 ? day + 1 : day;
    return entry >= 1 && entry < 15 ? g_dayLabels[entry] : std::string();
}

}  // namespace

PieceAttributeTexts PieceAttributePopupTexts(int type, int cls, int teacher, int day, int period) {
    PieceAttributeTexts texts;
    texts.colours.fill(kAttributeBlack);
    if (type == 1 && g_classes != nullptr && cls >= 1 && cls <= g_classCount)
        texts.name = NameOfCode(g_classes[cls - 1].code, false);
    else if (type == 2 && g_teachers != nullptr && teacher >= 1 && teacher <= g_teacherCount)
        texts.name = NameOfCode(g_teachers[teacher - 1].code, false);
    texts.week = day > g_firstWeekDays ? "２週目 " : "１週目 ";
    texts.day = DayLabel(day);
    texts.period = period >= 1 && period <= 9 ? g_periodLabels[period] : std::string();

    // The heading is already filled here, so a cell outside the grid still returns its texts, with
    // all labels black.
    const bool inGrid = g_classGrid != nullptr && cls >= 1 && cls <= g_classCount && day >= 1 &&
                        day <= g_daysPerCycle && period >= 1 && period <= g_periodsPerDay;
    if (!inGrid) return texts;
    const int index = GridIndex(cls, day, period) - 1;
    const int piece = g_classGrid[index];
    if (piece <= 0 || piece > g_pieceCount) return texts;
    const int flags = g_classCellFlags[index];
    const int state = g_classCellState[index];
    for (int k = 0; k < kAttributeLabelCount; ++k) {
        // Flags 0x12, for example, recolour labels 1 and 4 and leave the rest black.
        if (flags & (1 << k)) texts.colours[k] = LabelColour(k, piece, state, day, period);
    }
    return texts;
}

}  // namespace kvr
