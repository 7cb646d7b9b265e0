// The room table: each room owns one row of the room piece, count and
// attribute grids.
#pragma once

namespace kvr {

struct RoomRec;

int GetRoomRec(int n, RoomRec* out);
int SetRoomRec(int n, const RoomRec& rec);
void CopyRoomRec(RoomRec* to, const RoomRec& from);
int AppendRoom(const RoomRec& rec);
int DeleteRoom(int n);
// -2 for any code beginning "R9999".
int FindRoomByCode(const char* code);
int IsRoomCodeUsed(const char* code);
int SwapRooms(int a, int b);
int MoveRoom(int from, int to);
// Key 0 name, 1 abbreviation, 2 capacity, 3 grade capacity, 4 has blocked cells.
int SortRooms(int key, int order);
int SortRoomsByCode();
int AppendRoomWithCode(const char* code, RoomRec* buffer);

}  // namespace kvr
