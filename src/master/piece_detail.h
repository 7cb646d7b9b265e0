// The piece detail screens of a teacher, class or room: the listed pieces'
// rows, compact (a row per piece) or detailed (a row per line of each
// piece), and deleting the piece of a row or every listed piece.
#pragma once

#include <array>
#include <string>

#include "base/screen_types.h"

namespace kvr {

struct PieceList;

inline constexpr int kPieceDetailOfTeacher = SCREEN_PIECES_BY_TEACHER_DETAIL;
inline constexpr int kPieceDetailOfClass = SCREEN_PIECES_BY_CLASS_DETAIL;
inline constexpr int kPieceDetailOfRoom = SCREEN_PIECES_BY_ROOM_DETAIL;

// The teacher, class or room (from 1) chosen on a counts screen, shared by
// the counts screens and the detail screens; 0 until one is chosen.
extern int g_pieceDetailRow;

// The row a counts list of rowCount rows starts at (from 0): the chosen
// entity's, or the first when none was chosen or the chosen one is past
// this list (another kind's list was longer).
int PieceCountStartRow(int rowCount);

// Collects the pieces of the detail screen's entity into piece list 0.
int CollectDetailPieces(int screenType);

// The rows of the list: its pieces, or the lines of all of them.
int PieceDetailRowCount(const PieceList& list, bool detailed);
// The index into the list of the piece shown on the row; -1 past the list.
int ListedPieceOfRow(const PieceList& list, int row, bool detailed);
// The piece (its row of the piece table) shown on the row; 0 past the list.
int ListedPieceAt(const PieceList& list, int row, bool detailed);
// Where the list's cursor stands once the list is made again after a change
// elsewhere: on the first row of the piece it stood on, wherever that is
// listed now; on its row, kept inside the list, when the piece is listed no
// more.
int CursorRowAfter(const PieceList& list, int piece, int row, bool detailed);
// The piece's line (from 1) that the row shows; 1 in the compact list.
int PieceLineOfRow(const PieceList& list, int row, bool detailed);

inline constexpr int kPieceDetailColumns = 7;
using PieceDetailRowTexts = std::array<std::string, kPieceDetailColumns>;
// Name, class, teacher, room, kind, consecutive length and units of the
// piece's line; the last three on its first line only.
PieceDetailRowTexts FormatPieceDetailRow(int piece, int line);

// Whether the delete commands may act on the row: not on a piece of an
// elective group's special subject ("PX" code); a row past the list is.
bool IsListedPieceDeletable(const PieceList& list, int row, bool detailed);
// Deletes the piece of the row, its head and "CONT" rows, giving its hours
// back to its teachers and classes: 0, or -1 when the row shows none.
int DeleteListedPiece(const PieceList& list, int row, bool detailed);
// Deletes every listed piece but those of elective groups' special subjects
// ("JX" subjects): the number deleted.
int DeleteAllListedPieces(const PieceList& list);

}  // namespace kvr
