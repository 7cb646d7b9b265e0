/*
 * Turns the class, teacher, room and compare grids, and lines of a file, into maps keyed by entity
 * code, day and period. Both routes trim codes the same way, so a map read from a file can be
 * compared directly with one built from memory. The grid readers share one loop and differ only in
 * the table and cell lookup they pass; they read the global tables as they stand at the call.
 */
#include "board_cells.h"

#include <gtest/gtest.h>

#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/text_file_reader.h"

namespace kvr {

namespace {

template <class Rec, class PieceAt>
PlacedCells CellsOf(const Rec* rows, int count, PieceAt pieceAt) {
    PlacedCells cells;
    for (int n = 1; n <= count; ++n) {
        for (int day = 1; day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                const int piece = pieceAt(n, day, period);
                // Zero or less means an empty cell, which gets no entry. A number past the table
                // becomes text, so piece 41 of 40 gives "row 41" instead of an out-of-bounds read.
                if (piece <= 0) continue;
                cells[{Trimmed(std::string(rows[n - 1].code, 10)), day, period}] =
                    piece <= g_pieceCount ? PieceCodeOf(piece) : "row " + std::to_string(piece);
            }
        }
    }
    return cells;
}

}  // namespace

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
    return text;
}

std::string PieceCodeOf(int piece) {
    return Trimmed(std::string(g_pieces[piece - 1].code, 10));
}

PlacedCells ReadCells(const std::string& path, int headLines) {
    PlacedCells cells;
    CTextFileReader reader;
    EXPECT_EQ(reader.Open(path), 0) << path;
    std::string line;
    for (int n = 0; reader.NextLine(&line) != 0; ++n) {
        // The piece code is in columns 5 to 14 and the entity code runs from column 30, so a line
        // under 31 characters names no entity.
        if (n < headLines || line.size() < 31) continue;
        cells[{Trimmed(line.substr(30)), std::stoi(line.substr(16, 3)),
               std::stoi(line.substr(20, 3))}] = Trimmed(line.substr(5, 10));
    }
    return cells;
}

PlacedCells BoardCells() {
    // The reader is always inlined, and so never called through a pointer.
    return CellsOf(g_classes, g_classCount, [](int cls, int day, int period) {
        return GetClassCellPiece(cls, day, period);
    });
}

PlacedCells TeacherCells() {
    return CellsOf(g_teachers, g_teacherCount, GetTeacherCellPiece);
}

PlacedCells RoomCells() {
    return CellsOf(g_rooms, g_roomCount, GetRoomCellPiece);
}

PlacedCells CompareClassCells() {
    return CellsOf(g_classes, g_classCount, [](int cls, int day, int period) {
        return g_compareClassGrid[GridIndex(cls, day, period) - 1];
    });
}

std::set<std::string> PieceCodes() {
    std::set<std::string> codes;
    for (int n = 1; n <= g_pieceCount; ++n) {
        // Row numbers count from 1, the array from 0.
        if (g_pieces[n - 1].code[0] == 'P') codes.insert(PieceCodeOf(n));
    }
    return codes;
}

}  // namespace kvr
