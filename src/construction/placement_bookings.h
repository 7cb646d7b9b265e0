// The teacher and room bookings of a piece, shared by put, take and the
// consistency checks so that all of them book the same cells.
#pragma once

#include "construction/piece_shape.h"
#include "data/piece_links.h"
#include "data/subject_rec.h"
#include "data/tables.h"

namespace kvr {

template <class Book>
void ForEachBooking(int piece, Book book) {
    const int subject = PieceSubjectRow(piece);
    if (IsSingleCellRegular(piece) && subject > 0) {
        // A regular lesson books the subject record's own teacher and room.
        book(g_subjects[subject - 1].teacherIndex, g_subjects[subject - 1].roomIndex);
        return;
    }
    int teacher = 0;
    for (int k = 1; PieceTeacherAt(k, piece, &teacher) != -1; ++k) {
        int room = 0;
        if (PieceRoomAt(k, piece, &room) == -1) room = 0;
        book(teacher, room);
    }
}

}  // namespace kvr
