// Adding lesson pieces by hand from the piece detail screens: a subject
// (regular, special or split lesson) and the classes it is taught to
// become a head row and one "CONT" row per further class, and the counters
// of the screen's class or teacher rise by the piece's hours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// The modes of the adding dialog: 0, 1, 5 on a teacher's screen, 2, 3, 4 on
// a class's.
enum AddPieceMode {
    kAddRegularForTeacher = 0,
    kAddSpecialForTeacher = 1,
    kAddRegularForClass = 2,
    kAddSpecialForClass = 3,
    kAddSplitForClass = 4,
    kAddSplitForTeacher = 5,
};

bool IsTeacherAddMode(int mode);
// The subject list's mode (SubjectPickMode) of the dialog mode.
int PickModeOfAddMode(int mode);

// What a piece of the subject takes from the subject.
struct PieceSubject {
    bool special = false;
    int record = 0;  // subject or special-subject row
    int classCount = 0;
    int consecutive = 0;
    int hours = 0;
    int week2Hours = 0;  // hours plus the week-2 extra hours
};
// The subject of a record the mode's list offers; record 0 when it is none.
PieceSubject PieceSubjectOf(int mode, int record);

// Whether the classes are chosen: always on a teacher's screen, on a
// class's only for a subject taught to several classes together.
bool NeedsClassChoice(int mode, const PieceSubject& subject);

// The code of a new piece: "P" with the piece count + 1 in four digits and
// five blanks, or when that is taken the lowest free number; empty when
// every number is taken.
std::string NextPieceCode();

struct AddPiecesRequest {
    int mode = kAddRegularForTeacher;
    int entity = 0;  // the screen's teacher or class
    int record = 0;  // the chosen subject or special-subject row
    bool classChoiceShown = false;
    std::vector<int> flaggedClasses;  // 1-based, in class order
    std::string_view caption;         // the screen's title
};

// Checks the number of classes, then appends the pieces and raises the
// counters. A wrong number of classes, a class count below 1 or a piece
// table without room for every row is told and changes nothing. 0 when the
// pieces were added, -1 otherwise.
int AddPieces(const AddPiecesRequest& request);

}  // namespace kvr
