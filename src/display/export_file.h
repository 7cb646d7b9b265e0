// Writing the export text to its file: XML text made safe for other
// programs, line ends made CR LF here (the same bytes in both builds), and
// the file written whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// The text of an element: "&", "<" and ">" as entities, and the characters
// the Windows code page adds to Shift_JIS as character references.
std::string EscapeXmlText(std::string_view sjis);
// Every line that holds one element ("<day>月</day>") with its text escaped;
// lines of a tag alone stay as they are.
std::string EscapeXmlLines(std::string_view lines);

// Each line feed (after an optional carriage return) becomes CR LF.
std::string WithCrLf(std::string_view text);

enum class ExportWrite {
    kWritten,
    kCreateFailed,  // the file could not be made
    kWriteFailed,   // a write, the close or putting it in place failed
};
// Writes text (line ends as they are) into a file beside path and then puts
// it in path's place: on failure path is as it was and nothing is left.
ExportWrite WriteExportFile(std::string_view path, std::string_view text);

}  // namespace kvr
