/*
 * Turns the finishing work into four arguments and back, and quotes arguments for a command line.
 * Writer and reader must keep the same order: switch, process, uninstaller, folder.
 */
#include "setup/finish_arguments.h"

namespace kvr::setup {

namespace {

constexpr char kFinishSwitch[] = "/finish";

}  // namespace

std::vector<std::string> FinishArguments(const FinishWork& work) {
    return {kFinishSwitch, std::to_string(work.process), work.uninstaller, work.folder};
}

std::optional<FinishWork> ReadFinishArguments(const std::vector<std::string>& arguments) {
    // The folder may be empty but must still be present as the fourth argument.
    if (arguments.size() != 4 || arguments[0] != kFinishSwitch || arguments[2].empty())
        return std::nullopt;
    std::uint32_t process = 0;
    for (const char c : arguments[1]) {
        // The limit keeps the next step within 32 bits: 400000000 followed by 9 gives 4000000009,
        // below 4294967295.
        if (c < '0' || c > '9' || process > 400000000u) return std::nullopt;
        process = process * 10 + static_cast<std::uint32_t>(c - '0');
    }
    // No digits would otherwise pass as process 0.
    if (arguments[1].empty()) return std::nullopt;
    return FinishWork{process, arguments[2], arguments[3]};
}

std::string CommandLineOf(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        // Paths carry no quotes; a closing backslash would escape the quote.
        std::string text = argument;
        if (!text.empty() && text.back() == '\\') text += '\\';
        line += '"' + text + '"';
    }
    return line;
}

}  // namespace kvr::setup
