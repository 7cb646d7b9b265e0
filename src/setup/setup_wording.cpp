/*
 * Supplies the installer's Japanese texts. The licence is one constant string, while the other
 * functions build a new string on each call, and those that take an edition insert the name
 * EditionName gives for it. Where one page serves both installing and uninstalling, a flag picks
 * the wording.
 */
#include "setup/setup_wording.h"

namespace kvr::setup {

const char* LicenceText() {
    // The compiler joins these literals into one string, so a line ends only where \r\n is
    // written; a break between two literals adds nothing to the text.
    return "Kaveloシリーズ 使用許諾契約書\r\n"
           "\r\n"
           "本契約は、お客様と本ソフトウェアの提供者との間で、本ソフトウェア"
           "（プログラム、付属のデータおよび説明書を含みます）の使用について定めるものです。\r\n"
           "\r\n"
           "1. 使用の許諾\r\n"
           "お客様は、本ソフトウェアを、ご購入いただいた学校の校務のために、"
           "その学校のコンピュータにインストールして使用することができます。\r\n"
           "\r\n"
           "2. 複製と譲渡\r\n"
           "お客様は、バックアップの目的を除き、本ソフトウェアを複製することはできません。"
           "本ソフトウェアを第三者に貸与、譲渡または再使用許諾することはできません。\r\n"
           "\r\n"
           "3. 改変の禁止\r\n"
           "お客様は、本ソフトウェアを改変、逆コンパイルまたは逆アセンブルすることはできません。\r"
           "\n"
           "\r\n"
           "4. データ\r\n"
           "本ソフトウェアで作成した時間割その他のデータは、お客様に帰属します。"
           "データは定期的にバックアップしてください。\r\n"
           "\r\n"
           "5. 保証の否認\r\n"
           "本ソフトウェアは現状のまま提供されます。提供者は、本ソフトウェアが"
           "お客様の特定の目的に適合することを保証しません。\r\n"
           "\r\n"
           "6. 責任の制限\r\n"
           "提供者は、本ソフトウェアの使用または使用できなかったことにより生じた"
           "損害について、お客様が本ソフトウェアに支払った金額を超えて責任を負いません。\r\n"
           "\r\n"
           "7. 契約の終了\r\n"
           "お客様が本契約に違反した場合、本契約は終了し、お客様は本ソフトウェアを"
           "コンピュータから削除しなければなりません。\r\n";
}

std::string LicenceQuestion() {
    // Starting from a std::string makes each + a string concatenation. Both editions are named
    // because the question is asked without knowing which one is chosen.
    return std::string(
               "前述の製品使用許諾契約のすべての条項に同意しますか？[いいえ]ﾎﾞﾀﾝを選択すると、"
               "ｾｯﾄｱｯﾌﾟを\n中止します。「") +
           EditionName(SetupEdition::kJuniorHigh) + "」/「" +
           EditionName(SetupEdition::kHighSchool) +
           "」をｲﾝｽﾄｰﾙするには、この契約に同意する必要があります。";
}

std::string WelcomeText(SetupEdition edition, bool uninstall) {
    // When installing, the edition argument is ignored and the text names both editions; only the
    // uninstall text below depends on it.
    if (!uninstall) {
        return "Kavelo中学校/Kavelo高等学校をｺﾝﾋﾟｭｰﾀにｲﾝｽﾄｰﾙします。\n[次へ]をｸﾘｯｸして、"
               "続行してください。";
    }
    return std::string(EditionName(edition)) +
           " がｺﾝﾋﾟｭｰﾀに既にｲﾝｽﾄｰﾙされています。\n\nｺﾝﾋﾟｭｰﾀからｱﾝｲﾝｽﾄｰﾙする場合は、[次へ]"
           "をｸﾘｯｸして、続行してください。";
}

std::string FolderHeading(SetupEdition edition) {
    return std::string("ｾｯﾄｱｯﾌﾟは、次のﾌｫﾙﾀﾞに") + EditionName(edition) + " をｲﾝｽﾄｰﾙします。";
}

std::string CopyHeading(SetupEdition edition, bool uninstall) {
    // The parentheses are needed: + binds tighter than ?:, so without them the joined string would
    // become the condition.
    return std::string(EditionName(edition)) +
           (uninstall ? " をｱﾝｲﾝｽﾄｰﾙ場合は、［ｱﾝｲﾝｽﾄｰﾙ開始］ﾎﾞﾀﾝをｸﾘｯｸしてください。"
                      : " をｲﾝｽﾄｰﾙ場合は、［ｲﾝｽﾄｰﾙ開始］ﾎﾞﾀﾝをｸﾘｯｸしてください。");
}

std::string BrowseTitle(SetupEdition edition) {
    return std::string(EditionName(edition)) + "をｲﾝｽﾄｰﾙするﾌｫﾙﾀﾞを選択してください。";
}

}  // namespace kvr::setup
