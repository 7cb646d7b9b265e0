// The class file (class code, grade code) and the room file (room code and
// the two numbers of pieces it takes at once).
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct SchoolClassRec;
struct RoomRec;

int ReadClassFile(std::string_view folder, std::string_view baseName);
int WriteClassFile(std::string_view folder, std::string_view baseName);
bool IsClassLine(std::string_view line, int version);
void ParseClassLine(SchoolClassRec* rec, std::string_view line, int version);
std::string FormatClassLine(const SchoolClassRec& rec);

int ReadRoomFile(std::string_view folder, std::string_view baseName);
int WriteRoomFile(std::string_view folder, std::string_view baseName);
bool IsRoomLine(std::string_view line, int version);
void ParseRoomLine(RoomRec* rec, std::string_view line, int version);
std::string FormatRoomLine(const RoomRec& rec);

}  // namespace kvr
