/*
 * Supplies the edition's name and builds the link table from it. The name becomes part of file and
 * folder names, so it must hold no character that is not allowed there.
 */
#include "setup/setup_texts.h"

namespace kvr::setup {

const char* EditionName(SetupEdition edition) {
    return edition == SetupEdition::kJuniorHigh ? "Kavelo中学校 Ver.17" : "Kavelo高等学校 Ver.10";
}

std::vector<LinkEntry> EditionLinks(SetupEdition edition) {
    const std::string name = EditionName(edition);
    const bool junior = edition == SetupEdition::kJuniorHigh;
    const std::string program = name + ".lnk";
    const std::string programText = name + "へのショートカット";
    // True in the last field lets RunInstall pass over the manual and Kvrfil6.exe when they are
    // not installed.
    return {
        {LinkPlace::kDesktop, program, "kvr2014.exe", programText, false},
        {LinkPlace::kGroup, program, "kvr2014.exe", programText, false},
        {LinkPlace::kGroup, name + " ﾏﾆｭｱﾙ.lnk", junior ? "KVR_SJ17man.pdf" : "KVR_SH10man.pdf",
         name + " ﾏﾆｭｱﾙへのショートカット", true},
        {LinkPlace::kGroup, "ﾌｧｲﾙﾕｰﾃｨﾘﾃｨ.lnk", "Kvrfil6.exe", "ﾌｧｲﾙﾕｰﾃｨﾘﾃｨへのショートカット",
         true},
        {LinkPlace::kGroup, name + " ｱﾝｲﾝｽﾄｰﾙ.lnk", "Uninstall.exe",
         name + " ｱﾝｲﾝｽﾄｰﾙへのショートカット", false},
    };
}

}  // namespace kvr::setup
