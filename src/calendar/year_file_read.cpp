/*
 * Words the warning for a file that loaded short and guards the later save. Both functions judge
 * by the same YearFileLoad, so a file that was warned about is also asked about before it is
 * overwritten, until the user agrees.
 */
#include "calendar/year_file_read.h"

#include "base/host.h"
#include "data/checked_load.h"

namespace kvr {

std::string YearFileShortText(std::string_view fileName, std::string_view what,
                              const YearFileLoad& load) {
    if (!load.Short()) return std::string();
    const std::string head = std::string(what) + "ファイル(" + std::string(fileName) + ")";
    std::string text;
    // An unreadable file gets this message alone; passed-over lines and a cut end may both be
    // told, one after the other.
    if (load.unreadable) {
        text = head +
               "を読み込めませんでした。ほかのプログラムが使用中か、読み取りの権限がないか、"
               "読み取りの途中でエラーが起きました。\r\n";
    } else {
        if (load.linesPassedOver > 0)
            text = head + "に読めない行が" + std::to_string(load.linesPassedOver) +
                   "行ありました。この行は使用しません。\r\n";
        if (load.cutShort)
            text += head + "を最後まで読み込めませんでした。" +
                    LoadTroubleText(LoadTrouble::kCutShort) + "\r\n";
    }
    return text + "ファイルを失わないよう、保存する前に確認します。";
}

bool AgreeToWriteShortFile(YearFileLoad* load, std::string_view fileName, std::string_view what,
                           Host& host) {
    if (!load->Short()) return true;
    const std::string text = std::string(what) + "ファイル(" + std::string(fileName) +
                             ")は起動時に全部を読み込めませんでした。\r\n"
                             "保存すると、読み込めなかった内容は失われます。保存しますか。";
    // A refusal leaves the load marked short, so the next save asks again.
    if (!host.AskYesNo(text, what)) return false;
    *load = YearFileLoad{};
    return true;
}

}  // namespace kvr
