/*
 * Builds sheet rows as fixed-column text in shared line buffers and gathers them in g_exportText.
 * For such a row the order is clear, put, end, write; SetExportLine replaces a buffer outright
 * instead.
 */
#include "sheet/export_lines.h"

namespace kvr {

std::string g_exportLines[3];
std::string g_exportTagLine;
std::string g_exportText;

namespace {

// An index outside 0 to 2 falls to the tag line.
std::string& Line(int line) {
    return line >= 0 && line < 3 ? g_exportLines[line] : g_exportTagLine;
}

}  // namespace

void ClearExportLines() {
    for (std::string& line : g_exportLines) line.assign(2048, ' ');
    g_exportTagLine.assign(2048, ' ');
}

void PutExportText(int line, int pos, std::string_view text) {
    if (pos < 0) return;
    std::string& l = Line(line);
    const std::size_t end = static_cast<std::size_t>(pos) + text.size();
    if (l.size() < end) l.resize(end, ' ');
    // Overwrites as many bytes as text holds, so nothing behind it shifts.
    l.replace(static_cast<std::size_t>(pos), text.size(), text);
}

void EndExportLine(int line, int pos) {
    if (pos < 0) return;
    std::string& l = Line(line);
    l.resize(static_cast<std::size_t>(pos), ' ');
    l += '\n';
}

void SetExportLine(int line, std::string_view text) {
    Line(line) = std::string(text);
}

void AppendExportLine(int line, std::string_view text) {
    Line(line) += text;
}

void WriteExportLine(int line) {
    const std::string& l = Line(line);
    const std::size_t end = l.find('\n');
    // A line never ended is written whole, without a line feed.
    g_exportText += end == std::string::npos ? l : l.substr(0, end + 1);
}

void WriteExportText(std::string_view text) {
    g_exportText += text;
}

}  // namespace kvr
