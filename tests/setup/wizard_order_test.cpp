/*
 * Checks the wizard's page order one step at a time through NextPage, then the edition names in
 * the wording. On the pages before the copy, result 1 goes forward, and 0 ends the wizard from any
 * page; -1 goes back. An uninstall goes straight from the welcome to the copy page and back.
 */
#include "setup/wizard_order.h"

#include <gtest/gtest.h>

#include "setup/setup_wording.h"

namespace kvr::setup {
namespace {

TEST(WizardOrder, InstallRunsWelcomeLicenceFolderCopyAndBack) {
    using P = WizardPage;
    struct Case {
        P page;
        int result;
        bool uninstall;
        P next;
    };
    // The last row gives the copy page a result that is none of 1, 0 and -1, and it ends the
    // wizard.
    const Case cases[] = {
        {P::kWelcome, 1, false, P::kLicence}, {P::kWelcome, 0, false, P::kEnd},
        {P::kLicence, 1, false, P::kFolder},  {P::kLicence, -1, false, P::kWelcome},
        {P::kLicence, 0, false, P::kEnd},     {P::kFolder, 1, false, P::kCopy},
        {P::kFolder, -1, false, P::kLicence}, {P::kFolder, 0, false, P::kEnd},
        {P::kCopy, -1, false, P::kFolder},    {P::kCopy, 0, false, P::kEnd},
        {P::kWelcome, 1, true, P::kCopy},     {P::kCopy, -1, true, P::kWelcome},
        {P::kCopy, 0, true, P::kEnd},         {P::kCopy, 5, true, P::kEnd},
    };
    for (const Case& c : cases) {
        // The trace packs a row into one number: page 2 with result -1 shows 199, or 1199 when
        // uninstalling.
        SCOPED_TRACE(static_cast<int>(c.page) * 100 + c.result + (c.uninstall ? 1000 : 0));
        EXPECT_EQ(NextPage(c.page, c.result, c.uninstall), c.next);
    }
}

TEST(SetupWording, HeadingsNameTheEdition) {
    // Searching backwards from position 0 can match at the start alone, so 0 means the text begins
    // with the name.
    EXPECT_EQ(
        WelcomeText(SetupEdition::kJuniorHigh, true).rfind("Kavelo中学校 Ver.17 がｺﾝﾋﾟｭｰﾀ", 0), 0u);
    EXPECT_EQ(FolderHeading(SetupEdition::kHighSchool),
              "ｾｯﾄｱｯﾌﾟは、次のﾌｫﾙﾀﾞにKavelo高等学校 Ver.10 をｲﾝｽﾄｰﾙします。");
    EXPECT_NE(LicenceQuestion().find("「Kavelo中学校 Ver.17」/「Kavelo高等学校 Ver.10」"),
              std::string::npos);
}

}  // namespace
}  // namespace kvr::setup
