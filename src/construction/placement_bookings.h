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
    if (const PieceFacts* f = piece_detail::HeldFacts(piece)) {
        // The run's lists, taken into locals before the first booking
        // writes to the grids.
        const int* teachers = piece_detail::g_heldPieceFacts->MembersFrom(f->teachersAt);
        const int* rooms = piece_detail::g_heldPieceFacts->MembersFrom(f->roomsAt);
        const int teacherCount = f->teacherCount;
        const int roomCount = f->roomCount;
        for (int k = 0; k < teacherCount; ++k) book(teachers[k], k < roomCount ? rooms[k] : 0);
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
