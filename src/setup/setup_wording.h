// The installer's longer texts: the licence, its question and the page
// headings that name the edition.
#pragma once

#include <string>

#include "setup/setup_texts.h"

namespace kvr::setup {

// Lines separated by CR LF, as a multi-line edit shows them.
const char* LicenceText();
std::string LicenceQuestion();
inline constexpr char kLicenceInstruction[] =
    "以下に規定する使用許諾契約書をお読みください。\n契約の残りの部分を読むには、[Page "
    "Down]ｷｰを押してください。";

std::string WelcomeText(SetupEdition edition, bool uninstall);
std::string FolderHeading(SetupEdition edition);
std::string CopyHeading(SetupEdition edition, bool uninstall);
std::string BrowseTitle(SetupEdition edition);
inline constexpr char kWorkingHeading[] =
    "Kavelo中学校/Kavelo高等学校 ｾｯﾄｱｯﾌﾟは、要求された動作を実行中です。";
inline constexpr char kWorkingLabel[] = "次をｲﾝｽﾄｰﾙ中:";
inline constexpr char kNotFinished[] =
    "ｾｯﾄｱｯﾌﾟは正常に完了していません。\n再度ｾｯﾄｱｯﾌﾟﾌﾟﾛｸﾞﾗﾑを実行してください。\nｲﾝｽﾄｰﾙを終了します"
    "。";
inline constexpr char kNotFinishedCaption[] = "ｾｯﾄｱｯﾌﾟの中止";

}  // namespace kvr::setup
