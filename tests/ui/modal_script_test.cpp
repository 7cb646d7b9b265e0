// A script that runs out of time fails its test, names what it waited for
// and ends the modal loop it sat in, rather than passing or hanging.
#include "modal_script.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <windows.h>

#include "framework/sjis_text.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr int kShortMs = 500;

int ShowBox(const char* caption) {
    return MessageBoxW(nullptr, fw::ToWide("本文").c_str(), fw::ToWide(caption).c_str(),
                       MB_OKCANCEL);
}

// The box the script waits for never comes; another holds the thread.
void WaitForABoxThatNeverComes() {
    ModalScript script({AnswerBox("来ない箱", IDOK, nullptr)}, kShortMs);
    EXPECT_EQ(ShowBox("出た箱"), IDCANCEL);
    EXPECT_FALSE(script.Finished());
    EXPECT_TRUE(script.GaveUp());
}

// Every step is done; then a box comes that nothing answers.
void LeaveABoxUnanswered() {
    SeenBox first;
    ModalScript script({AnswerBox("一つ目", IDOK, &first)}, kShortMs);
    EXPECT_EQ(ShowBox("一つ目"), IDOK);
    EXPECT_TRUE(first.found);
    EXPECT_EQ(ShowBox("二つ目"), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
}

TEST(ModalScriptTest, AScriptOutOfTimeIsNotFinishedAndFailsNamingTheBoxItAwaited) {
    EXPECT_NONFATAL_FAILURE(WaitForABoxThatNeverComes(),
                            "step 1 of 1 of the script (awaiting a box captioned \"来ない箱\")");
}

TEST(ModalScriptTest, ADialogLeftAfterTheLastStepFailsInsteadOfHanging) {
    EXPECT_NONFATAL_FAILURE(LeaveABoxUnanswered(),
                            "the dialog \"二つ目\" that came up after them held this thread");
}

// After one script of a test ran out of time, the next waits only briefly:
// a test whose dialogs never come ends within ctest's limit.
void ASecondScriptOutOfTime(ULONGLONG* took) {
    const ULONGLONG start = GetTickCount64();
    ModalScript script({AnswerBox("来ない箱", IDOK, nullptr)});
    ShowBox("出た箱");
    *took = GetTickCount64() - start;
}

TEST(ModalScriptTest, AfterOneScriptRanOutOfTimeTheTestsNextWaitsBriefly) {
    static ULONGLONG took = 0;
    EXPECT_NONFATAL_FAILURE(WaitForABoxThatNeverComes(), "awaiting a box captioned");
    EXPECT_NONFATAL_FAILURE(ASecondScriptOutOfTime(&took), "awaiting a box captioned");
    EXPECT_LT(took, static_cast<ULONGLONG>(kDefaultTimeoutMs));
}

// A script that did its steps passes quietly, however long the test goes on
// with it while no dialog holds the thread.
TEST(ModalScriptTest, AFinishedScriptIsNoFailureWhileNoDialogIsLeft) {
    SeenBox seen;
    ModalScript script({AnswerBox("一つ目", IDYES, &seen)}, kShortMs);
    EXPECT_EQ(ShowBox("一つ目"), IDYES);
    EXPECT_TRUE(script.WaitUntilFinished());
    PumpMessages(3 * kShortMs);
    EXPECT_FALSE(script.GaveUp());
    EXPECT_EQ(seen.caption, "一つ目");
}

}  // namespace
}  // namespace kvr::uitest
