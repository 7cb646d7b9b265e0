/*
 * Turns export text into the bytes of a file: element text is escaped, line feeds become CR LF,
 * and the result is written under a temporary name and then renamed. The steps share no state, but
 * their order matters. EscapeXmlLines has to run before WithCrLf, because a line that ends in a
 * carriage return no longer ends in its closing tag and would pass unescaped.
 */
#include "display/export_file.h"

#include <cstdio>

#include "base/dbcs.h"
#include "base/sjis_extension_chars.h"
#include "data/native_path.h"

namespace kvr {

std::string EscapeXmlText(std::string_view sjis) {
    std::string out;
    out.reserve(sjis.size());
    for (std::size_t i = 0; i < sjis.size(); ++i) {
        const char c = sjis[i];
        // A lead byte that is the last byte has no partner; it goes through the switch below as a
        // single byte.
        if (IsDbcsLeadByte(c) && i + 1 < sjis.size()) {
            const std::uint32_t code = ExtensionCodePoint(static_cast<unsigned char>(c),
                                                          static_cast<unsigned char>(sjis[i + 1]));
            if (code != 0) {
                char reference[16];
                // Eight hex digits at most, with "&#x", ";" and the terminator, take 13 of the 16
                // bytes.
                std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(code));
                out += reference;
            } else {
                out.append(sjis.substr(i, 2));
            }
            ++i;
            continue;
        }
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

namespace {

// The text of a line "<name>text</name>", or false for any other line.
bool SplitElementLine(std::string_view line, std::string_view* open, std::string_view* text,
                      std::string_view* close) {
    if (line.size() < 2 || line.front() != '<') return false;
    const std::size_t openEnd = line.find('>');
    if (openEnd == std::string_view::npos) return false;
    const std::string_view name = line.substr(1, openEnd - 1);
    if (name.empty() || name.front() == '/') return false;
    const std::string closing = "</" + std::string(name) + ">";
    // The length test comes first, since the subtraction below it would wrap on a shorter line.
    // For "<day>月</day>" the line has 13 bytes, openEnd is 4 and closing has 6, which leaves 2
    // bytes of text.
    if (line.size() < openEnd + 1 + closing.size() ||
        line.substr(line.size() - closing.size()) != closing)
        return false;
    *open = line.substr(0, openEnd + 1);
    *text = line.substr(openEnd + 1, line.size() - openEnd - 1 - closing.size());
    *close = line.substr(line.size() - closing.size());
    return true;
}

}  // namespace

std::string EscapeXmlLines(std::string_view lines) {
    std::string out;
    out.reserve(lines.size() + lines.size() / 8);
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find('\n', start);
        const bool ended = end != std::string_view::npos;
        if (!ended) end = lines.size();
        const std::string_view line = lines.substr(start, end - start);
        std::string_view open, text, close;
        if (SplitElementLine(line, &open, &text, &close)) {
            out += open;
            out += EscapeXmlText(text);
            out += close;
        } else {
            out += line;
        }
        if (ended) out += '\n';
        // After a last line without a line feed this lies past the end and stops the loop; no line
        // feed is added.
        start = end + 1;
    }
    return out;
}

std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The carriage return of a CR LF pair is dropped here and put back with its line feed, so
        // text that already has CR LF comes out unchanged.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') out += '\r';
        out += text[i];
    }
    return out;
}

ExportWrite WriteExportFile(std::string_view path, std::string_view text) {
    const std::string temporary = std::string(path) + ".$$$";
    std::FILE* file = OpenFile(temporary, "wb");
    if (file == nullptr) return ExportWrite::kCreateFailed;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The call stands before "&& ok" so that the flush and the close still run after a failed
    // write.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    // The rename replaces an older file in one step.
    if (ok) ok = RenameFile(temporary, path);
    if (!ok) {
        RemoveFile(temporary);
        return ExportWrite::kWriteFailed;
    }
    return ExportWrite::kWritten;
}

}  // namespace kvr
