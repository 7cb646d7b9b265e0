/*
 * Turns what the program holds by row number (board and comparison grids, selections, exam cells,
 * links between tables, open sheets) into codes, so that the state before a row delete can be
 * compared with the state after it. A test first fills the holders with PutSampleOnTheBoard,
 * ChooseAndSupervise and OpenLastEntitySheets, then takes ReadHeldRows, deletes, and takes it
 * again. WithoutGone cuts the first reading down to what the tables still hold, and
 * HeldDifferences lists where the two part. Everything is read from the program's global tables at
 * the moment of the call, so WithoutGone belongs after the delete and ReadHeldRows on both sides
 * of it. ReadJudgedCells and TableOrder read the board's judgement and the order of the rows in
 * the same way.
 */
#include "held_rows.h"

#include <algorithm>
#include <cctype>

#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/elective_group_rec.h"
#include "data/exam_timetable.h"
#include "data/grade_rec.h"
#include "data/grids.h"
#include "data/meeting_rec.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_name_rec.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"
#include "display/entity_sheet.h"

namespace kvr::test {

namespace {

// Rows count from 1, as the grids and links store them, with 0 for none. A row outside the table
// gives "?" instead of a read past its end, so a row number left stale by a delete shows up as a
// difference.
template <class Rec>
std::string CodeOfRow(const Rec* rows, int count, int row) {
    return rows != nullptr && row >= 1 && row <= count ? std::string(CodeText(rows[row - 1].code))
                                                       : std::string("?");
}

std::string PieceCode(int row) {
    return CodeOfRow(g_pieces, g_pieceCount, row);
}
std::string ClassCode(int row) {
    return CodeOfRow(g_classes, g_classCount, row);
}
std::string TeacherCode(int row) {
    return CodeOfRow(g_teachers, g_teacherCount, row);
}
std::string RoomCode(int row) {
    return CodeOfRow(g_rooms, g_roomCount, row);
}
std::string GradeCode(int row) {
    return CodeOfRow(g_grades, g_gradeCount, row);
}
std::string SubjectNameCode(int row) {
    return CodeOfRow(g_subjectNames, g_subjectNameCount, row);
}
// Students are counted by their heads.
std::string StudentCode(int n) {
    // GetNthStudentPos gives a position from 0, below 0 for no such student, while CodeOfRow
    // counts from 1: hence the + 1.
    const int row = n >= 1 ? GetNthStudentPos(n) : -1;
    return row >= 0 ? CodeOfRow(g_students, g_studentCount, row + 1) : std::string("?");
}

// One array of choice flags and the table its flags stand for. A null count means students, whose
// flags go by student and not by table row.
struct Selection {
    int array;
    int* count;
    std::string (*code)(int);
};

// The counts are held by address, so a reading after a delete uses the new count.
const Selection kSelections[] = {
    {8, &g_classCount, ClassCode},  {9, &g_teacherCount, TeacherCode}, {10, &g_roomCount, RoomCode},
    {11, &g_gradeCount, GradeCode}, {13, nullptr, StudentCode},
};

int StudentCount() {
    int n = 0;
    // A student takes one head row and may take further rows for its choices; only the heads
    // count.
    for (int row = 0; row < g_studentCount; ++row) n += IsStudentContRow(g_students[row]) ? 0 : 1;
    return n;
}

int SelectionCount(const Selection& s) {
    // The flag array may be shorter than the table. The smaller of the two keeps every loop over
    // the flags inside the array.
    return std::min(s.count != nullptr ? *s.count : StudentCount(), g_rowFlagLengths[s.array]);
}

}  // namespace

// One set serves all these tables, so a code counts as present when one of them holds it,
// whichever it is. Meetings and courses are left out because nothing in HeldRows names them.
std::set<std::string> AllCodes() {
    std::set<std::string> codes;
    auto add = [&](const auto* rows, int count) {
        for (int n = 1; n <= count; ++n) codes.insert(CodeOfRow(rows, count, n));
    };
    add(g_pieces, g_pieceCount);
    add(g_classes, g_classCount);
    add(g_teachers, g_teacherCount);
    add(g_rooms, g_roomCount);
    add(g_grades, g_gradeCount);
    add(g_subjects, g_subjectCount);
    add(g_specialSubjects, g_specialSubjectCount);
    add(g_subjectNames, g_subjectNameCount);
    add(g_students, g_studentCount);
    add(g_electiveGroups, g_electiveGroupCount);
    return codes;
}

namespace {

// Every code a text names (the words between '/' and '|' that are no
// numbers) is held by a table.
bool AllThere(const std::string& text, const std::set<std::string>& codes) {
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no separator left, find_first_of gives npos, which min turns into the text's
        // length. The last word then ends there and start moves past the size, which ends the
        // loop. An empty text has one empty word and passes.
        const std::size_t end = std::min(text.find_first_of("/|", start), text.size());
        const std::string word = text.substr(start, end - start);
        // In "C01/12" only "C01" is looked up, since "12" is a cell number. The "?" of a row
        // outside its table is looked up too and not found.
        if (!word.empty() && !std::isdigit(static_cast<unsigned char>(word[0])) &&
            codes.count(word) == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The two overloads let AddCellDifferences print maps keyed by text and held.shown, which is keyed
// by a number.
std::string Text(const std::string& text) {
    return text;
}
std::string Text(int number) {
    return std::to_string(number);
}

}  // namespace

// Each entry is keyed by the code of its owner and a place that a delete does not shift, so the
// same key means the same cell before and after. Empty cells get no entry: a cell that was cleared
// shows as a missing key.
HeldRows ReadHeldRows(const std::vector<const EntitySheet*>& sheets) {
    HeldRows held;
    struct Grid {
        const int* board;
        const int* compared;
        int rows;
        std::string (*code)(int);
    };
    // The board by its classes, where the teacher placed the pieces: its
    // teachers' and rooms' cells are drawn from the pieces' subjects anew.
    const Grid grids[] = {
        {g_classGrid, g_compareClassGrid, g_classCount, ClassCode},
        {nullptr, g_compareTeacherGrid, g_teacherCount, TeacherCode},
        {nullptr, g_compareRoomGrid, g_roomCount, RoomCode},
    };
    for (const Grid& grid : grids) {
        for (int row = 1; row <= grid.rows; ++row) {
            for (int cell = 0; cell < g_cellsPerCycle; ++cell) {
                const std::string at = grid.code(row) + "/" + std::to_string(cell);
                // The grids are flat, one run of g_cellsPerCycle cells for each row. With 30 cells
                // in a cycle, row 2 and cell 3 give (2 - 1) * 30 + 3 = 33.
                const int i = (row - 1) * g_cellsPerCycle + cell;
                if (grid.board != nullptr && grid.board[i] > 0)
                    held.board[at] = PieceCode(grid.board[i]);
                if (grid.compared[i] > 0) held.compared[at] = PieceCode(grid.compared[i]);
            }
        }
    }
    for (const Selection& s : kSelections) {
        // The flag of row n lies at n - 1. Storing the code and not n makes a flag that failed to
        // move with its row appear as another choice.
        for (int n = 1; n <= SelectionCount(s); ++n)
            if (g_rowFlagArrays[s.array][n - 1] == 1) held.chosen.insert(s.code(n));
    }
    for (int cls = 0; cls < g_classCount; ++cls) {
        for (int slot = 0; slot < g_examSlotCount; ++slot) {
            const int cell = ExamCellIndex(cls, slot);
            // ExamCellIndex counts classes from 0 and ClassCode from 1.
            const std::string at = ClassCode(cls + 1) + "/" + std::to_string(slot);
            if (g_examSubjects[cell] > 0)
                held.examSubjects[at] = SubjectNameCode(g_examSubjects[cell]);
            if (g_examSupervisors[cell] > 0)
                held.supervisors[at] = TeacherCode(g_examSupervisors[cell]);
        }
    }
    // Each row of a piece names its class, and its head names its subject
    // (under the piece's code and 0).
    // A row is known by its piece and its class rather than by its place
    // under the head: a class that leaves a piece of several classes takes
    // its own row, wherever it stood, and the others stay.
    std::string head;
    // Numbers the rows that share a piece and a class, so a second one gets the key ending in "/1"
    // instead of overwriting the first.
    std::map<std::string, int> seen;
    for (int n = 1; n <= g_pieceCount; ++n) {
        const PieceRec& p = g_pieces[n - 1];
        if (IsPieceHeadRow(p)) {
            head = PieceCode(n);
            // The first letter of the subject code picks the table, because the same subjectIndex
            // is a valid row in both. The following rows of the piece keep using the head's code
            // until the next head.
            held.links[head + "/0"] =
                p.subjectCode[0] == 'J'
                    ? CodeOfRow(g_specialSubjects, g_specialSubjectCount, p.subjectIndex)
                    : CodeOfRow(g_subjects, g_subjectCount, p.subjectIndex);
        }
        const std::string row = head + "/" + ClassCode(p.classIndex);
        held.links[row + "/" + std::to_string(seen[row]++)] = ClassCode(p.classIndex);
    }
    // The links of the subjects' rows to their teachers and rooms and of
    // the special subjects' members to their subjects: a link is whole when
    // the row it names holds the code it stands beside, or when it names
    // none and no row holds the code.
    const auto whole = [](const auto* rows, int count, int row, const char* code) {
        // Say a link holds row 3 and code T03. If a row above was deleted and the link did not
        // follow, row 3 now holds T04 and the link is broken; so is a link to a row past the end.
        if (row >= 1) return row <= count && CodeText(rows[row - 1].code) == CodeText(code);
        for (int n = 0; n < count; ++n)
            if (CodeText(rows[n].code) == CodeText(code)) return false;
        return true;
    };
    for (int n = 1; n <= g_subjectCount; ++n) {
        const SubjectRec& s = g_subjects[n - 1];
        const std::string at = "subject row " + std::to_string(n);
        if (!whole(g_teachers, g_teacherCount, s.teacherIndex, s.teacherCode))
            held.broken.insert(at + " teacher " + std::string(CodeText(s.teacherCode)));
        if (!whole(g_rooms, g_roomCount, s.roomIndex, s.roomCode))
            held.broken.insert(at + " room " + std::string(CodeText(s.roomCode)));
    }
    for (int n = 1; n <= g_specialSubjectCount; ++n) {
        const SpecialSubjectRec& s = g_specialSubjects[n - 1];
        if (IsSpecialSubjectContRow(s) &&
            !whole(g_subjects, g_subjectCount, s.memberSubject, s.memberSubjectCode))
            held.broken.insert("special subject row " + std::to_string(n) + " member " +
                               std::string(CodeText(s.memberSubjectCode)));
    }
    // The order of codes must match the values of EntityKind, which index it. There is one entry
    // for each kind, so of two sheets of the same kind only the later would be kept. A sheet that
    // shows nothing is entered as an empty text.
    for (const EntitySheet* sheet : sheets) {
        std::string (*const codes[])(int) = {ClassCode, TeacherCode, RoomCode, StudentCode};
        held.shown[sheet->EntityKind()] =
            sheet->Shown() > 0 ? codes[sheet->EntityKind()](sheet->Shown()) : std::string();
    }
    return held;
}

// Pieces of a special subject one of whose lessons went with a delete (an
// elective group's members are not taken out with their subjects): they
// cannot stand on the board as they did.
std::set<std::string> PiecesMissingALesson(const std::set<std::string>& codes) {
    // Works in two passes. A member row whose subject is no longer in codes marks the special
    // subject whose head came last before it; then the pieces taught under a marked special
    // subject are gathered. If J01 has members S01 and S02 and S02 is gone, every piece of J01 is
    // returned, even though J01 itself is still there.
    std::set<std::string> specials, pieces;
    std::string head;
    for (int n = 1; n <= g_specialSubjectCount; ++n) {
        const SpecialSubjectRec& s = g_specialSubjects[n - 1];
        if (!IsSpecialSubjectContRow(s)) {
            head = CodeOfRow(g_specialSubjects, g_specialSubjectCount, n);
        } else if (codes.count(std::string(CodeText(s.memberSubjectCode))) == 0) {
            specials.insert(head);
        }
    }
    for (int n = 0; n < g_pieceCount; ++n) {
        const PieceRec& p = g_pieces[n];
        if (IsPieceHeadRow(p) && specials.count(std::string(CodeText(p.subjectCode))) != 0)
            pieces.insert(std::string(CodeText(p.code)));
    }
    return pieces;
}

// The "|" after each table keeps the tables apart: without it, a row moved from the end of one to
// the start of the next would leave the list the same.
std::vector<std::string> TableOrder() {
    std::vector<std::string> order;
    auto add = [&](const auto* rows, int count) {
        for (int n = 1; n <= count; ++n) order.push_back(CodeOfRow(rows, count, n));
        order.emplace_back("|");
    };
    add(g_pieces, g_pieceCount);
    add(g_classes, g_classCount);
    add(g_teachers, g_teacherCount);
    add(g_rooms, g_roomCount);
    add(g_grades, g_gradeCount);
    add(g_meetings, g_meetingCount);
    add(g_subjects, g_subjectCount);
    add(g_specialSubjects, g_specialSubjectCount);
    add(g_subjectNames, g_subjectNameCount);
    // A student is followed by its head: its choices go with it.
    for (int n = 1; n <= g_studentCount; ++n)
        if (!IsStudentContRow(g_students[n - 1]))
            order.push_back(CodeOfRow(g_students, g_studentCount, n));
    order.emplace_back("|");
    add(g_courses, g_courseCount);
    add(g_electiveGroups, g_electiveGroupCount);
    return order;
}

// Takes its own copy, so the caller's reading stays as it was. The codes come from the tables as
// they are now; called before the delete, it would find nothing gone.
HeldRows WithoutGone(HeldRows held) {
    const std::set<std::string> codes = AllCodes();
    const std::set<std::string> missing = PiecesMissingALesson(codes);
    // Only the board loses these cells. The comparison is still expected to name such a piece as
    // before.
    std::erase_if(held.board, [&](const auto& cell) { return missing.count(cell.second) != 0; });
    for (auto* cells :
         {&held.board, &held.compared, &held.examSubjects, &held.supervisors, &held.links}) {
        // An entry goes when either side has gone: the class it is keyed by, or the piece, teacher
        // or subject it names.
        std::erase_if(*cells, [&](const auto& cell) {
            return !AllThere(cell.first, codes) || !AllThere(cell.second, codes);
        });
    }
    std::erase_if(held.chosen, [&](const std::string& code) { return codes.count(code) == 0; });
    // The entry stays with its code emptied, which is what ReadHeldRows gives for a sheet that
    // shows nothing. The sheet is thus expected to be blank, not to move on to a neighbour.
    for (auto& [kind, code] : held.shown)
        if (codes.count(code) == 0) code.clear();
    return held;
}

// The data set must be loaded first: the board holds piece rows, which mean nothing without the
// piece table.
void PutSampleOnTheBoard(const std::string& folder) {
    ReadTimetableFile(folder, "SAMPLE", 0);
    RescoreBoard();
    g_timetableBuilt = 1;
}

// Chooses the last row of each kind, the one sure to move when an earlier row is deleted. With 12
// classes flag 11 is set; once class 1 is deleted, that class is row 11 and its flag must be at
// 10. The tables must hold at least one class, as the last exam cell is found from g_classCount -
// 1.
void ChooseAndSupervise() {
    for (const Selection& s : kSelections) {
        std::fill_n(g_rowFlagArrays[s.array], g_rowFlagLengths[s.array], 0);
        const int count = SelectionCount(s);
        if (count > 0) g_rowFlagArrays[s.array][count - 1] = 1;
    }
    // Two slots, so that both cells set below are within what ReadHeldRows reads. The first names
    // row 1, which goes when the first row is deleted; the second names the last rows, which must
    // be renumbered.
    g_examSlotCount = 2;
    g_examSubjects[ExamCellIndex(0, 0)] = 1;
    g_examSupervisors[ExamCellIndex(0, 0)] = 1;
    g_examSubjects[ExamCellIndex(g_classCount - 1, 1)] = g_subjectNameCount;
    g_examSupervisors[ExamCellIndex(g_classCount - 1, 1)] = g_teacherCount;
}

std::vector<std::unique_ptr<EntitySheet>> OpenLastEntitySheets() {
    std::vector<std::unique_ptr<EntitySheet>> sheets;
    for (int screen : {SCREEN_CLASS_TIMETABLE, SCREEN_TEACHER_TIMETABLE, SCREEN_ROOM_TIMETABLE,
                       SCREEN_STUDENT_TIMETABLE}) {
        auto sheet = std::make_unique<EntitySheet>();
        sheet->Open(screen, "", "VL Gothic", 12);
        // A kind with no entries gets no sheet, so the result may hold fewer than four. It also
        // keeps the index below from becoming -1.
        if (sheet->List().empty()) continue;
        sheet->Choose(static_cast<int>(sheet->List().size()) - 1);
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

// The pointers are borrowed: they hold only while the given sheets live.
std::vector<const EntitySheet*> Opened(const std::vector<std::unique_ptr<EntitySheet>>& sheets) {
    std::vector<const EntitySheet*> open;
    for (const auto& sheet : sheets) open.push_back(sheet.get());
    return open;
}

namespace {

// Up to five entries of the cells that differ.
template <class Cells>
void AddCellDifferences(std::string* out, const char* what, const Cells& a, const Cells& b) {
    // Both loops share this count, so one kind of holder adds at most five lines in total. A line
    // reads as what is there now, then "for", then what was expected.
    int told = 0;
    for (const auto& [key, value] : b) {
        auto it = a.find(key);
        if (it != a.end() && it->second == value) continue;
        if (told++ < 5)
            *out += std::string(what) + " " + Text(key) + ": " +
                    (it == a.end() ? std::string("none") : Text(it->second)) + " for " +
                    Text(value) + "\n";
    }
    // The first loop cannot see entries that nobody expected, such as a cell that should have been
    // emptied; this one adds them.
    for (const auto& [key, value] : a) {
        if (b.find(key) == b.end() && told++ < 5)
            *out += std::string(what) + " " + Text(key) + ": " + Text(value) + " for none\n";
    }
}

}  // namespace

// Up to five entries that differ, of each kind of holder.
std::string HeldDifferences(const HeldRows& now, const HeldRows& expected) {
    std::string out;
    const auto cells = [&](const char* what, const auto& a, const auto& b) {
        AddCellDifferences(&out, what, a, b);
    };
    cells("board", now.board, expected.board);
    cells("compared", now.compared, expected.compared);
    cells("exam subject", now.examSubjects, expected.examSubjects);
    cells("supervisor", now.supervisors, expected.supervisors);
    cells("link", now.links, expected.links);
    cells("shown", now.shown, expected.shown);
    // Checked one way only: a link already broken in the expected reading is not reported again,
    // nor is one that has become whole. These last three loops list each difference, without the
    // limit of five.
    for (const std::string& link : now.broken)
        if (expected.broken.count(link) == 0) out += "broken " + link + "\n";
    for (const std::string& code : now.chosen)
        if (expected.chosen.count(code) == 0) out += "chosen " + code + " for none\n";
    for (const std::string& code : expected.chosen)
        if (now.chosen.count(code) == 0) out += "chosen none for " + code + "\n";
    return out;
}

// Reads each filled cell of the classes with its state and flag bits, so a change in how a piece
// is judged shows even where the piece itself stayed. Keys are class, day and period, the last two
// from 1.
JudgedCells ReadJudgedCells() {
    JudgedCells cells;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = 1; day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                // GridIndex counts from 1, the arrays from 0.
                const int i = GridIndex(cls, day, period) - 1;
                if (g_classGrid[i] <= 0) continue;
                const int piece = g_classGrid[i];
                // A row past the table's end is written as its number, since there is no record to
                // read a code from.
                const std::string code = piece <= g_pieceCount
                                             ? std::string(g_pieces[piece - 1].code, kCodeLength)
                                             : "row " + std::to_string(piece);
                cells[ClassCode(cls) + "/" + std::to_string(day) + "/" + std::to_string(period)] =
                    code + " state " + std::to_string(g_classCellState[i]) + " bits " +
                    std::to_string(g_classCellFlags[i]);
            }
        }
    }
    return cells;
}

// Empty when the two readings agree.
std::string JudgedDifferences(const JudgedCells& now, const JudgedCells& expected) {
    std::string out;
    AddCellDifferences(&out, "cell", now, expected);
    return out;
}

}  // namespace kvr::test
