// How the units' and the results' files were read at start-up: a file that
// is there but could not be read, or lines that name no entry, leave the
// list in memory short of the file, and writing it would lose the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/native_path.h"
#include "data/text_file_reader.h"

namespace kvr {

class Host;

struct YearFileLoad {
    bool unreadable = false;  // there, but not opened or not read to its end
    int linesPassedOver = 0;  // lines holding something that is no entry
    bool cutShort = false;    // the last line has no line end: the file was cut
    bool Short() const { return unreadable || linesPassedOver > 0 || cutShort; }
};

// The entries of the file at path that parse gives, appended to nodes; what
// could not be taken is counted in the result.
template <typename Node, typename Parse>
YearFileLoad ReadYearFile(std::string_view path, Parse parse, std::vector<Node>* nodes) {
    YearFileLoad load;
    CTextFileReader reader;
    if (reader.Open(path) != 0) {
        load.unreadable = PathExists(path);
        return load;
    }
    std::string line;
    while (reader.NextLine(&line) == 1) {
        const bool blank = line.find_first_not_of(" \t") == std::string::npos;
        // Every line is written with its end: one without it was cut, and
        // what it held may be read wrong (a number cut to its first digit).
        if (!blank && !reader.LineEnded()) load.cutShort = true;
        if (std::optional<Node> node = parse(line)) {
            nodes->push_back(*node);
        } else if (!blank) {
            ++load.linesPassedOver;
        }
    }
    return load;
}

// What the user is told at start-up of a file that loaded short ("" when it
// loaded whole): what names the file's contents, as "単元情報".
std::string YearFileShortText(std::string_view fileName, std::string_view what,
                              const YearFileLoad& load);

// Before a list that loaded short is written over its file: whether the user
// agrees to lose what was not read. Once agreed, the list counts as whole.
bool AgreeToWriteShortFile(YearFileLoad* load, std::string_view fileName, std::string_view what,
                           Host& host);

}  // namespace kvr
