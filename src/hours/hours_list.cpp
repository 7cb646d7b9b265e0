/*
 * Builds a table of hours with subjects down and classes across, for one grade or one teacher, and
 * formats its texts. Choose sets the selection and calls Build, which derives rows and columns
 * from the piece table; Compute then fills result_, a flat array in row order that Hours and
 * SetHours index. Selections are table positions counted from 1, while rows and columns count from
 * 0. Build never touches result_, so Choose and Relabel fit it to the new table afterwards.
 */
#include "hours/hours_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/fixed_field.h"
#include "construction/hours_dates.h"
#include "data/code.h"
#include "data/grade_rec.h"
#include "data/name_dictionary.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

namespace {

// The result is exactly n bytes long, starting as blanks, and empty when n is zero or negative.
std::string Cut(std::string_view text, int n) {
    std::string out(static_cast<std::size_t>(std::max(0, n)), ' ');
    if (n > 0) CopyTextDbcsSafe(out.data(), text, n);
    return out;
}

// Whether the teacher at table position teacher gives the piece at row.
bool TeacherGivesPiece(int row, int teacher) {
    for (int k = 1;; ++k) {
        int t = 0;
        if (GetPieceTeacher(k, row, &t) < 0) return false;
        if (t == teacher) return true;
        // Normally a negative return ends the walk; this bound ends it even if none comes.
        if (k > 200) return false;
    }
}

// The head row of the piece row n stands in (itself for a head).
int HeadOf(int n) {
    while (n > 1 && HasMarker(g_pieces[n - 1].code, "CONT")) --n;
    // With rows 5 and 6 marked CONT after an unmarked row 4, n = 6 gives 4. Row 1 ends the walk
    // even when it is marked.
    return n;
}

}  // namespace

// The direction is inverted: a positive delta shortens, zero or a negative one lengthens. Each
// call moves one step, and steps stop at 1 and at most.
int StepHoursLength(int length, int delta, int most) {
    if (delta <= 0) return length < most ? length + 1 : length;
    return length > 1 ? length - 1 : length;
}

int HoursShownColumns(int clientWidth, int charWidth, const HoursListSettings& settings,
                      int count) {
    // Without this return the clamp below would get an upper bound under its lower one.
    if (count <= 0) return 0;
    const int cw = std::max(1, charWidth);
    // Width 500, characters 8 wide, subject length 8 and class length 6: 500 - 32 - 80 leaves 388,
    // and columns of 49 pixels (48 and a line) fit 7 times.
    const int free = clientWidth - 4 * cw - cw * (settings.subjectNameLength + 2);
    const int shown = free / (cw * settings.classNameLength + 1);
    return std::clamp(shown, 1, std::min(12, count));
}

// Returns the new first column; an unlisted code only clamps the old one. With 20 columns and 7
// shown the last start is 13, so a step of five from 11 lands on 13, not 16.
int ScrollHoursColumns(int first, int code, int thumb, int shown, int count) {
    switch (code) {
        case 0:
            --first;
            break;
        case 1:
            ++first;
            break;
        case 2:
            first -= 5;
            break;
        case 3:
            first += 5;
            break;
        case 5:
            first = thumb;
            break;
        default:
            break;
    }
    return std::clamp(first, 0, std::max(0, count - shown));
}

void HoursList::Clear(int newKind) {
    kind = newKind;
    // Any selection below 1 means none: Build leaves the table empty and Compute has nothing to
    // add up.
    selection = -1;
    teacherCode.fill(' ');
    columns.clear();
    rows.clear();
    subjectNameRows = specialSubjectRows = 0;
    result_.clear();
}

void HoursList::Choose(int newKind, int newSelection) {
    const bool changed = newKind != kind || newSelection != selection;
    kind = newKind;
    selection = newSelection;
    // Blanked first, so a grade or a position outside the table doesn't keep the previous
    // teacher's code.
    teacherCode.fill(' ');
    if (kind == kTeacher && selection >= 1 && selection <= g_teacherCount) {
        std::memcpy(teacherCode.data(), g_teachers[selection - 1].code, kCodeLength);
    }
    Build();
    // Choosing the same selection again keeps the hours while the cell count is unchanged;
    // otherwise all start at zero.
    if (changed || result_.size() != rows.size() * columns.size()) {
        result_.assign(rows.size() * columns.size(), 0);
    }
}

void HoursList::Build() {
    columns.clear();
    rows.clear();
    subjectNameRows = specialSubjectRows = 0;
    if (selection < 1) return;
    // Marks are kept by table position, so a subject or class met in many pieces appears once, and
    // in table order rather than piece order.
    std::vector<char> nameMarks(static_cast<std::size_t>(std::max(0, g_subjectNameCount)), 0);
    std::vector<char> specialMarks(static_cast<std::size_t>(std::max(0, g_specialSubjectCount)), 0);
    std::vector<char> classMarks(static_cast<std::size_t>(std::max(0, g_classCount)), 0);
    for (int n = 1; n <= g_pieceCount && g_pieces != nullptr; ++n) {
        const bool cont = HasMarker(g_pieces[n - 1].code, "CONT");
        const int head = HeadOf(n);
        bool taken = false;
        // For a grade every row counts by its own class, continuations included. For a teacher
        // only head rows bring in a subject, while the classes are marked from the continuation
        // rows too.
        if (kind == kGrade) {
            taken = GetGradeOfClass(g_pieces[n - 1].classIndex) == selection;
        } else if (!cont) {
            taken = TeacherGivesPiece(n, selection);
        }
        if (kind == kTeacher && TeacherGivesPiece(head, selection)) {
            // Every class of a piece the teacher gives is one of the teacher's.
            const int cls = g_pieces[n - 1].classIndex;
            if (cls >= 1 && cls <= g_classCount) classMarks[static_cast<std::size_t>(cls - 1)] = 1;
        }
        if (!taken) continue;
        // The subject is read from the head row, also when a continuation row was the one taken.
        const char* subject = g_pieces[head - 1].subjectCode;
        if (subject[0] == 'J') {
            const int s = TableFindByCode(SpecialSubjectTable(), subject);
            if (s > 0) specialMarks[static_cast<std::size_t>(s - 1)] = 1;
        } else {
            const int s = TableFindByCode(SubjectTable(), subject);
            if (s <= 0) continue;
            // Rows stand for subject names, so subjects sharing a name code fall into one row.
            const int name =
                FindSubjectNameByCode(g_subjects[s - 1].subjectNameCode, g_subjectNameCount);
            if (name > 0) nameMarks[static_cast<std::size_t>(name - 1)] = 1;
        }
    }
    for (int i = 1; i <= g_subjectNameCount; ++i) {
        if (nameMarks[static_cast<std::size_t>(i - 1)] == 0) continue;
        const SubjectNameRec& rec = g_subjectNames[i - 1];
        HoursListRow row;
        std::memcpy(row.code.data(), rec.code, kCodeLength);
        row.label = std::string(rec.abbreviation, sizeof rec.abbreviation);
        row.name = std::string(rec.name, sizeof rec.name);
        rows.push_back(row);
        ++subjectNameRows;
    }
    for (int i = 1; i <= g_specialSubjectCount; ++i) {
        if (specialMarks[static_cast<std::size_t>(i - 1)] == 0) continue;
        const SpecialSubjectRec& rec = g_specialSubjects[i - 1];
        HoursListRow row;
        std::memcpy(row.code.data(), rec.code, kCodeLength);
        // The choice between abbreviation and name is fixed here for special subjects, so a
        // changed setting shows only after the rows are rebuilt, as Relabel does.
        row.label = settings.subjectAbbreviation != 0
                        ? std::string(rec.abbreviation, sizeof rec.abbreviation)
                        : std::string(rec.name, sizeof rec.name);
        row.name = row.label;
        rows.push_back(row);
        ++specialSubjectRows;
    }
    for (int i = 1; i <= g_classCount; ++i) {
        // A grade shows all its classes, even one without pieces; a teacher only the classes
        // marked above.
        const bool taken = kind == kGrade ? GetGradeOfClass(i) == selection
                                          : classMarks[static_cast<std::size_t>(i - 1)] != 0;
        if (!taken) continue;
        char name[21] = {};
        char abbreviation[6] = {};
        GetNameByCode(g_classes[i - 1].code, name);
        GetAbbrevByCode(g_classes[i - 1].code, abbreviation);
        columns.push_back({std::string(name, 10), Cut(abbreviation, 5)});
    }
}

// Rebuilds the labels after a settings change without computing again; the hours survive only if
// the cell count stays the same.
void HoursList::Relabel() {
    if (selection < 1) return;
    const std::vector<int> kept = result_;
    const std::size_t size = rows.size() * columns.size();
    Build();
    result_ = kept.size() == size && size == rows.size() * columns.size()
                  ? kept
                  : std::vector<int>(rows.size() * columns.size(), 0);
}

// Returns the date check's code when it is not 0. A return of 0 doesn't prove that hours were
// computed: no selection or an incomplete reading gives it too.
int HoursList::Compute(const HoursSpanReading* reading) {
    const int check = CheckHoursDates(range.startMonth, range.startDay, range.endMonth,
                                      range.endDay, g_schoolYear);
    if (check != 0) return check;
    if (selection < 1) return 0;
    // Declared outside the if because reading may point to it until the end of the function.
    HoursSpanReading own;
    if (reading == nullptr) {
        own.Read();
        reading = &own;
    }
    // The spans' files could not all be read (told): the hours shown stay.
    if (!reading->Whole()) return 0;
    const int first = HoursDayNumber(range.startMonth, range.startDay, g_schoolYear);
    const int last = HoursDayNumber(range.endMonth, range.endDay, g_schoolYear);
    std::vector<std::string> names;
    for (const HoursListColumn& column : columns) names.push_back(column.name);
    result_.assign(rows.size() * columns.size(), 0);
    // Columns past kHoursColumns stay in the table with 0 hours.
    const std::size_t counted = std::min<std::size_t>(columns.size(), kHoursColumns);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int done =
            kind == kGrade
                ? ComputeHoursForGrade(rows[r].code.data(), names, kHoursScreenSlot, reading)
                : ComputeHoursForSpans(teacherCode.data(), rows[r].code.data(), names,
                                       kHoursScreenSlot, reading);
        // A row whose computation fails keeps its zeros. All rows use the same slot, so each is
        // summed before the next is computed.
        if (done != 0) continue;
        for (std::size_t k = 0; k < counted; ++k) {
            result_[r * columns.size() + k] =
                first <= last ? SumDayHours(kHoursScreenSlot, static_cast<int>(k), first, last) : 0;
        }
    }
    return 0;
}

int HoursList::Hours(int row, int column) const {
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= rows.size() ||
        static_cast<std::size_t>(column) >= columns.size()) {
        return 0;
    }
    // With 6 columns, row 2 and column 3 give index 15.
    const std::size_t at =
        static_cast<std::size_t>(row) * columns.size() + static_cast<std::size_t>(column);
    // The rows may have been rebuilt since result_ was last sized; a cell it lacks reads as 0.
    return at < result_.size() ? result_[at] : 0;
}

void HoursList::SetHours(int row, int column, int value) {
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= rows.size() ||
        static_cast<std::size_t>(column) >= columns.size()) {
        return;
    }
    // Sized before the write, so a value can be set before any Compute; added cells are 0.
    result_.resize(rows.size() * columns.size(), 0);
    result_[static_cast<std::size_t>(row) * columns.size() + static_cast<std::size_t>(column)] =
        value;
}

std::string HoursRowCaption(const HoursList& list, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= list.rows.size()) return {};
    const HoursListRow& r = list.rows[static_cast<std::size_t>(row)];
    std::string text;
    if (r.code[0] == 'J') {
        text = r.label.substr(0, 8);
    } else {
        // Unlike the special subjects above, these rows carry both texts, so the setting takes
        // effect at once.
        text = list.settings.subjectAbbreviation != 0 ? r.label : r.name;
    }
    return Cut(text, list.settings.subjectNameLength);
}

std::string HoursColumnHeading(const HoursList& list, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= list.columns.size()) return {};
    const HoursListColumn& c = list.columns[static_cast<std::size_t>(column)];
    const std::string text =
        list.settings.classAbbreviation != 0 ? Cut(c.abbreviation, 3) : Cut(c.name, 8);
    // The second cut sets the final width: an abbreviation at class length 6 gives 6 bytes, at
    // most 3 of them from the abbreviation.
    return Cut(text, list.settings.classNameLength);
}

std::string HoursCellText(const HoursList& list, int row, int column) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", list.Hours(row, column));
    // At class length 6, 12 hours become three blanks plus " 12", as wide as the heading. Below
    // length 3 the number still takes three characters.
    const int pad = std::max(0, list.settings.classNameLength - 3);
    return std::string(static_cast<std::size_t>(pad), ' ') + number;
}

std::string HoursSelectionName(const HoursList& list) {
    char name[21] = {};
    if (list.selection < 1) return std::string(8, ' ');
    if (list.kind == HoursList::kGrade && list.selection <= g_gradeCount) {
        GetNameByCode(g_grades[list.selection - 1].code, name);
    } else if (list.kind == HoursList::kTeacher && list.selection <= g_teacherCount) {
        GetNameByCode(g_teachers[list.selection - 1].code, name);
    }
    // A selection past its table leaves name empty, yet the result is still 8 bytes, as it is with
    // no selection.
    return Cut(std::string_view(name, std::strlen(name) < 10 ? std::strlen(name) : 10), 8);
}

}  // namespace kvr
