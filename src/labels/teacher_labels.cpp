/*
 * Labels pieces from the side of one teacher or one room, and finds the pieces that entity has in
 * a time slot. Mode 1 makes the entity a teacher and the room the other side; otherwise the entity
 * is a room and the teacher the other side. CollectSlotPieces yields piece numbers that
 * FormatPieceLabelsForTeacher can label, using FormatPieceClassLabel for the classes and
 * FormatSubjectRowLabels for the row the entity takes part in. ComposePieceListTexts instead gives
 * line n of a piece's list, with its n-th class, teacher and room.
 */
#include "labels/teacher_labels.h"

#include <algorithm>
#include <cstring>

#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

namespace {

std::string TrimmedTeacher(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The first n characters of text (a two-byte character counts as one).
std::string FirstCharacters(const std::string& text, int n) {
    // A lead byte at the very end counts as one byte, so the position never runs past the text.
    std::size_t pos = 0;
    for (int i = 0; i < n && pos < text.size(); ++i)
        pos += IsDbcsLeadByte(text[pos]) && pos + 1 < text.size() ? 2 : 1;
    return text.substr(0, pos);
}

// The n-th character (0-based) of text, "" past its end.
std::string NthCharacter(const std::string& text, int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n && pos < text.size(); ++i)
        pos += IsDbcsLeadByte(text[pos]) && pos + 1 < text.size() ? 2 : 1;
    if (pos >= text.size()) return {};
    return text.substr(pos, IsDbcsLeadByte(text[pos]) && pos + 1 < text.size() ? 2 : 1);
}

const PieceRec* Head(int piece) {
    if (g_pieces == nullptr || piece < 1 || piece > g_pieceCount) return nullptr;
    return g_pieces[piece - 1].code[0] == 'P' ? &g_pieces[piece - 1] : nullptr;
}

std::vector<std::string> PieceClassNames(int piece, bool abbreviation) {
    std::vector<std::string> names;
    const PieceRec* head = Head(piece);
    if (head == nullptr) return names;
    // The piece's classes stand in consecutive rows from its head. The count is held to the table:
    // piece 7 of 8 with classRows 5 gives 2 rows.
    const int rows = std::clamp(head->classRows, 1, g_pieceCount - piece + 1);
    for (int r = 0; r < rows; ++r) {
        const int cls = g_pieces[piece - 1 + r].classIndex;
        if (g_classes == nullptr || cls < 1 || cls > g_classCount) {
            // Keeps one entry per class row, so that index i still means the piece's class i + 1.
            names.emplace_back(kUnresolvedLabel);
            continue;
        }
        names.push_back(NameOfCode(g_classes[cls - 1].code, abbreviation));
    }
    return names;
}

int EntityOfRow(const SubjectRec& row, int mode) {
    return mode == 1 ? row.teacherIndex : row.roomIndex;
}

}  // namespace

std::string FormatPieceClassLabel(int piece, const SheetLayoutRec& l) {
    const int width = std::clamp(l.mm, 1, kLabelFieldBytes);
    const std::vector<std::string> names = PieceClassNames(piece, l.flgc == 1 || l.flgc == 2);
    if (names.empty()) return {};
    const int c = static_cast<int>(names.size());
    if (c == 1 || l.gouc == 2) {
        // Fetched again because flgc 2 abbreviates only when several classes are shown; here one
        // is, so only flgc 1 counts.
        const std::vector<std::string> full = PieceClassNames(piece, l.flgc == 1);
        return TrimmedTeacher(ToField(full.front(), width));
    }
    if (l.gouc == 1) {
        // Each class gets its share of the width, one byte at least; the
        // label never grows past the cell.
        const int share = std::max(1, (width - c + 1) / c);
        std::string label;
        for (const std::string& name : names) {
            const std::string part = TrimmedTeacher(ToField(name, share));
            const std::string next = label.empty() ? part : label + "/" + part;
            // Needed because the one-byte minimum can exceed the width: three classes in width 4
            // get one byte each, "a/b/c" would take 5, and the label stops at "a/b".
            if (static_cast<int>(next.size()) > width) break;
            label = next;
        }
        // Shares too narrow for any character: the first class as far as
        // it fits.
        if (label.find_first_not_of('/') == std::string::npos)
            return TrimmedTeacher(ToField(names.front(), width));
        return label;
    }
    // The first class gives three characters and each later one only its third, from the full
    // names whatever flgc says: "1-A", "1-B" and "1-C" become "1-A,B,C".
    if (l.gouc == 3) {
        const std::vector<std::string> full = PieceClassNames(piece, false);
        std::string label = FirstCharacters(full.front(), 3);
        for (int i = 1; i < c; ++i) {
            const std::string add = "," + NthCharacter(full[i], 2);
            if (static_cast<int>(label.size() + add.size()) > width) break;
            label += add;
        }
        return label;
    }
    return {};
}

// Returns -1 for a bad row number, 1 when the entity is not in the block and 0 once the labels are
// set. The caller relies on 0 to stop its search through a group's members.
int FormatSubjectRowLabels(int subjectRow, int entity, int mode, const SheetLayoutRec& l,
                           PieceLabels* labels, CellNameLists* names) {
    if (g_subjects == nullptr || subjectRow < 1 || subjectRow > g_subjectCount) return -1;
    const SubjectRec& head = g_subjects[subjectRow - 1];
    const int rows = std::clamp(head.rowCount, 1, g_subjectCount - subjectRow + 1);
    for (int k = 0; k < rows; ++k) {
        const SubjectRec& row = g_subjects[subjectRow - 1 + k];
        if (EntityOfRow(row, mode) != entity) continue;
        // The subject comes from the head row, but the other side comes from the entity's own row,
        // so a joint lesson shows the room or teacher that belongs to this entity.
        const std::string subject = NameOfCode(head.subjectNameCode, l.flgl == 1);
        labels->subject = ToField(subject, kLabelFieldBytes);
        const char* other = mode == 1 ? row.roomCode : row.teacherCode;
        const std::string otherName = NameOfCode(other, (mode == 1 ? l.flgr : l.flgt) == 1);
        (mode == 1 ? labels->room : labels->teacher) = ToField(
            otherName.empty() ? std::string(kUnresolvedLabel) : otherName, kLabelFieldBytes);
        if (names != nullptr) {
            // Replaces the lists, where FormatPieceLabels appends to them.
            names->subjects = NameOfCode(head.subjectNameCode, false);
            (mode == 1 ? names->rooms : names->teachers) = NameOfCode(other, false);
        }
        return 0;
    }
    return 1;
}

int FormatPieceLabelsForTeacher(int piece, int entity, int mode, const SheetLayoutRec& l,
                                PieceLabels* labels, CellNameLists* names) {
    const std::string unresolved = ToField(kUnresolvedLabel, kLabelFieldBytes);
    // The entity's own label, teacher in mode 1 and room otherwise, is never filled and keeps the
    // asterisks.
    labels->subject = labels->teacher = labels->cls = labels->room = unresolved;
    const PieceRec* head = Head(piece);
    if (head == nullptr) return -1;
    labels->cls = ToField(FormatPieceClassLabel(piece, l), kLabelFieldBytes);
    if (names != nullptr) {
        names->classes.clear();
        for (const std::string& name : PieceClassNames(piece, false)) {
            if (!names->classes.empty()) names->classes += "/";
            names->classes += name;
        }
    }
    if (head->subjectCode[0] == 'J') {
        if (g_specialSubjects == nullptr || head->subjectIndex < 1 ||
            head->subjectIndex > g_specialSubjectCount)
            return 0;
        const SpecialSubjectRec& special = g_specialSubjects[head->subjectIndex - 1];
        // Members are the rows after the head, cut off at the table's end: a head at row 5 of 8
        // has at most 3.
        const int members =
            std::clamp(special.memberCount, 0, g_specialSubjectCount - head->subjectIndex);
        // The first member with this entity supplies the labels. If none has it, subject and other
        // side stay unresolved and the result is still 0.
        for (int m = 1; m <= members; ++m)
            if (FormatSubjectRowLabels(g_specialSubjects[head->subjectIndex - 1 + m].memberSubject,
                                       entity, mode, l, labels, names) == 0)
                return 0;
        return 0;
    }
    FormatSubjectRowLabels(head->subjectIndex, entity, mode, l, labels, names);
    return 0;
}

int ComposePieceListTexts(int piece, int n, const SheetLayoutRec& l, PieceLabels* labels) {
    const std::string blank = BlankLabel();
    const std::string unresolved = ToField(kUnresolvedLabel, kLabelFieldBytes);
    labels->subject = labels->teacher = labels->cls = labels->room = blank;
    if (n <= 1) FormatPieceLabels(piece, l, labels, nullptr);
    labels->cls = unresolved;
    const PieceRec* head = Head(piece);
    if (head == nullptr) return -1;
    const int rows = std::clamp(head->classRows, 1, g_pieceCount - piece + 1);
    if (n >= 1 && n <= rows) {
        // Both numbers are 1-based, hence the two subtractions: class 3 of piece 10 is at index
        // 11.
        const int cls = g_pieces[piece - 1 + n - 1].classIndex;
        if (g_classes != nullptr && cls >= 1 && cls <= g_classCount) {
            const std::string name = NameOfCode(g_classes[cls - 1].code, l.flgc == 1);
            if (!name.empty()) labels->cls = ToField(name, kLabelFieldBytes);
        }
    }
    if (n > 1) {
        // Later lines leave the subject blank and start from asterisks, which stay when there is
        // no n-th teacher or room.
        labels->teacher = labels->room = unresolved;
        int teacher = 0, room = 0;
        if (GetPieceTeacher(n, piece, &teacher) != -1 && g_teachers != nullptr && teacher >= 1 &&
            teacher <= g_teacherCount) {
            const std::string name = NameOfCode(g_teachers[teacher - 1].code, l.flgt == 1);
            if (!name.empty()) labels->teacher = ToField(name, kLabelFieldBytes);
        }
        if (GetPieceRoom(n, piece, &room) != -1) {
            std::string name;
            // -2 is not a row of the room table; its name comes from the dictionary under a fixed
            // code.
            if (room == -2)
                name = NameOfCode("R999999999", l.flgr == 1);
            else if (g_rooms != nullptr && room >= 1 && room <= g_roomCount)
                name = NameOfCode(g_rooms[room - 1].code, l.flgr == 1);
            if (!name.empty()) labels->room = ToField(name, kLabelFieldBytes);
        }
    }
    return 0;
}

std::vector<int> CollectSlotPieces(int entity, int mode, int day, int period) {
    std::vector<int> pieces;
    // Rooms with these two code prefixes get an empty list, even when pieces in the slot use them.
    if (mode == 2 && g_rooms != nullptr && entity >= 1 && entity <= g_roomCount &&
        (std::strncmp(g_rooms[entity - 1].code, "R9999", 5) == 0 ||
         std::strncmp(g_rooms[entity - 1].code, "R9998", 5) == 0))
        return pieces;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        const int piece = GetClassCellPiece(cls, day, period);
        if (piece <= 0) continue;
        int other = 0;
        // Walks the piece's teachers or rooms from 1 until the lookup returns -1, which is the
        // only end of the list.
        for (int k = 1;
             (mode == 1 ? GetPieceTeacher(k, piece, &other) : GetPieceRoom(k, piece, &other)) != -1;
             ++k) {
            if (other != entity) continue;
            // A piece can stand in the cells of several classes in the same slot; it is listed
            // once, at the place of the lowest class number.
            if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end())
                pieces.push_back(piece);
            break;
        }
    }
    return pieces;
}

}  // namespace kvr
