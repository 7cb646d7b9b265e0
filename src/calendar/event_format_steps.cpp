/*
 * Changes one number field of a print format record, by an arrow press or by a typed number. The
 * kind of field decides the rule: some wrap round, some stop at their limits, and margins stop at
 * 0 before ApplyMarginRule runs on the record. An arrow brings the value into range, while a typed
 * number out of range is mostly refused and the record left as it was.
 */
#include "calendar/event_format_steps.h"

namespace kvr {

namespace {

int Wrap(int value, int lowest, int highest) {
    // Passing an end jumps to the other one, however far past: for months 13 gives 1 and 0 gives
    // 12.
    if (value > highest) return lowest;
    if (value < lowest) return highest;
    return value;
}

int Stop(int value, int lowest, int highest) {
    if (value > highest) return highest;
    if (value < lowest) return lowest;
    return value;
}

bool IsMargin(int field) {
    // Needs the margin fields to be numbered without a gap from top to right.
    return field >= kFormatTop && field <= kFormatRight;
}

// The range a typed number must fall in, false for a field without one.
bool RangeOf(int field, const EventFormatLimits& limits, int* lowest, int* highest) {
    switch (field) {
        case kFormatLines:
            *lowest = limits.minLines;
            *highest = limits.maxLines;
            return true;
        case kFormatChars:
            *lowest = limits.minChars;
            *highest = limits.maxChars;
            return true;
        case kFormatMonthsPerPage:
            *lowest = 1;
            *highest = limits.maxMonths;
            return true;
        case kFormatDaysPerPage:
            *lowest = 1;
            *highest = limits.maxDays;
            return true;
        case kFormatTextLength:
            *lowest = 2;
            *highest = 30;
            return true;
        default:
            return false;
    }
}

}  // namespace

void StepEventFormatField(EventPrintFormatRec& rec, int field, bool up,
                          const EventFormatLimits& limits) {
    if (field < 0 || field >= kFormatFields) return;
    std::int32_t& value = rec.values[field];
    const int next = value + (up ? 1 : -1);
    switch (field) {
        case kFormatHeight:
        case kFormatWidth:
            value = Wrap(next, 1, 999);
            return;
        case kFormatTextLength:
            value = Wrap(next, 2, 30);
            return;
        case kFormatStartMonth:
        case kFormatEndMonth:
            value = Wrap(next, 1, 12);
            return;
        default:
            break;
    }
    if (IsMargin(field)) {
        value = next < 0 ? 0 : next;
        // The new margin must be stored first, since the rule works on the record.
        ApplyMarginRule(rec, field);
        return;
    }
    int lowest = 0, highest = 0;
    // If the limits have shrunk below the stored value, one press in either direction brings it
    // back: 60 with a highest of 50 becomes 50.
    if (RangeOf(field, limits, &lowest, &highest)) value = Stop(next, lowest, highest);
}

bool TypeEventFormatField(EventPrintFormatRec& rec, int field, int value,
                          const EventFormatLimits& limits) {
    if (field < 0 || field >= kFormatFields) return false;
    // The substitute is still checked against the limits below, so 0 lines is refused where fewer
    // than 10 are allowed.
    if (value == 0 && (field == kFormatHeight || field == kFormatWidth || field == kFormatLines ||
                       field == kFormatChars))
        value = 10;
    switch (field) {
        case kFormatHeight:
        case kFormatWidth:
            if (value < 1 || value > 999) return false;
            rec.values[field] = value;
            return true;
        case kFormatStartMonth:
        case kFormatEndMonth:
            if (value < 1) return false;
            rec.values[field] = value > 12 ? 12 : value;
            return true;
        default:
            break;
    }
    if (IsMargin(field)) {
        if (value < 0) return false;
        rec.values[field] = value;
        ApplyMarginRule(rec, field);
        return true;
    }
    int lowest = 0, highest = 0;
    if (!RangeOf(field, limits, &lowest, &highest) || value < lowest || value > highest)
        return false;
    rec.values[field] = value;
    return true;
}

}  // namespace kvr
