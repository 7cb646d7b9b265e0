/*
 * Reads Kavelo.ini into SetupSettings and writes the text of the installed one. The two belong
 * together: the "Dir=" and "Made=" lines written at installation are what the uninstaller later
 * reads to find its mode and whether the folder may go. Keys are matched without regard to case
 * and section lines are not interpreted.
 */
#include "setup/setup_settings.h"

#include "base/text_lines.h"
#include "setup/setup_case.h"

namespace kvr::setup {

namespace {

constexpr std::string_view kDirKey = "Dir=";
constexpr std::string_view kMadeKey = "Made=";

// The keys the installed file writes itself.
bool IsRewrittenLine(std::string_view line) {
    // These lines are dropped from the medium's text; kept, a second "Company=" further down would
    // replace the school written above it, as the last one counts.
    return LowerAscii(line) == "[kavelo]" || StartsWithNoCase(line, "Company=") ||
           StartsWithNoCase(line, "Mode=") || StartsWithNoCase(line, kDirKey) ||
           StartsWithNoCase(line, kMadeKey);
}

}  // namespace

SetupSettings ReadSetupSettings(std::string_view text) {
    SetupSettings settings;
    bool dirSeen = false;
    for (const TextLine& line : SplitTextLines(text)) {
        const std::string_view body = line.body;
        if (!dirSeen && StartsWithNoCase(body, kDirKey)) {
            // Only the first one counts.
            dirSeen = true;
            settings.folder = body.substr(kDirKey.size());
            // An empty "Dir=" leaves install mode on, and later "Dir=" lines are still ignored.
            settings.uninstall = !settings.folder.empty();
        } else if (StartsWithNoCase(body, "Edition=")) {
            // Exactly "3" means junior high; other values mean high school.
            settings.edition =
                body.substr(8) == "3" ? SetupEdition::kJuniorHigh : SetupEdition::kHighSchool;
        } else if (StartsWithNoCase(body, "Company=")) {
            settings.school = body.substr(8);
        } else if (StartsWithNoCase(body, kMadeKey)) {
            settings.folderMadeByInstall = body.substr(kMadeKey.size()) == "1";
        }
    }
    return settings;
}

std::string InstalledSettingsText(std::string_view mediumText, std::string_view school,
                                  std::string_view folder, bool folderMade) {
    std::string text = "[Kavelo]\r\nCompany=";
    text.append(school).append("\r\nMode=0\r\nDir=").append(folder).append("\r\n");
    // Written only when true, as a missing line already reads as false.
    if (folderMade) text.append(kMadeKey).append("1\r\n");
    for (const TextLine& line : SplitTextLines(mediumText)) {
        // "Edition=" is not among the rewritten keys, so it passes through and the uninstaller
        // knows which edition's links to remove.
        if (IsRewrittenLine(line.body)) continue;
        text.append(line.body).append("\r\n");
    }
    return text;
}

}  // namespace kvr::setup
