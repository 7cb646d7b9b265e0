// The piece file: a head line per piece and a "CONT" line per further class.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct PieceRec;

int ReadPieceFile(std::string_view folder, std::string_view baseName);
int WritePieceFile(std::string_view folder, std::string_view baseName);
bool IsPieceHeadLine(std::string_view line, int version);
// 1, or -1 when the class code is not in the class table.
int ParsePieceLine(PieceRec* rec, std::string_view line, int rowNumber, int version);
void ParsePieceContLine(PieceRec* rec, std::string_view line, int version);
// rowNumber: the line's 0-based position in the table.
std::string FormatPieceLine(const PieceRec& rec, int rowNumber);

}  // namespace kvr
