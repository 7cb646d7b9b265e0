// The three text lines (and the tag line) that a sheet row is written into
// while it is filed as CSV or text or exported as XML, and the text the
// export has written so far. The lines grow with the sheet: a row of any
// width fits.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

extern std::string g_exportLines[3];
extern std::string g_exportTagLine;
// Everything written by the sheet routines during an export, in order; the
// export body writes it to its file.
extern std::string g_exportText;

// Blank lines (while an export runs the caller writes into them).
void ClearExportLines();
// Overlays text on line (0-2, 3 the tag line) from byte pos on.
void PutExportText(int line, int pos, std::string_view text);
// Ends line at pos: its text up to pos and a line feed.
void EndExportLine(int line, int pos);
// Replaces the whole line (XML lines hold exactly their tags and text).
void SetExportLine(int line, std::string_view text);
void AppendExportLine(int line, std::string_view text);
// Appends the line, as far as its end, to g_exportText.
void WriteExportLine(int line);
void WriteExportText(std::string_view text);

}  // namespace kvr
