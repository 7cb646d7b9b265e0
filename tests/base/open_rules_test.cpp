// The opener's decisions: shared flags, refusals, reusable windows, manual
// boards, and the rectangles new frames take.
#include "base/open_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kvr {
namespace {

// One decision: with these screens open, what a request for another type leads to.
struct OpenCase {
    std::vector<int> open;  // types whose screens are open
    int request;
    OpenAction expected;
};

class OpenDecisionTest : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenDecisionTest, FollowsTheFlagGroupsAndRefusals) {
    const OpenCase& c = GetParam();
    ScreenOpenState state;
    // The state is kept by flag, not by type, so opening 206 also marks 208, which shares its
    // flag. The lookup is dereferenced unchecked here; types listed as open must exist in the
    // screen table.
    for (int type : c.open) state.SetOpen(FindScreenType(type)->flag, true);
    const ScreenType* screen = FindScreenType(c.request);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(state.Decide(*screen, false, false), c.expected);
}

constexpr OpenAction kCreate = OpenAction::kCreate;
constexpr OpenAction kNothing = OpenAction::kNothing;
constexpr OpenAction kFront = OpenAction::kBringToFront;

// Refusals work in one direction and go by the requested type, not by its flag. An open 309 blocks
// 302, but an open 302 lets 309 be created. Likewise 806 blocks 604 and not 202, although an open
// 202 blocks 604 through their common flag.
INSTANTIATE_TEST_SUITE_P(Table, OpenDecisionTest,
                         testing::Values(
                             // Shared flags: one window for the whole group.
                             OpenCase{{}, 208, kCreate}, OpenCase{{206}, 208, kNothing},
                             OpenCase{{605}, 207, kNothing}, OpenCase{{202}, 604, kNothing},
                             OpenCase{{203}, 205, kNothing}, OpenCase{{510}, 515, kNothing},
                             OpenCase{{517}, 516, kNothing}, OpenCase{{309}, 310, kNothing},
                             // Refusals by a related open screen.
                             OpenCase{{309}, 302, kNothing}, OpenCase{{302}, 309, kCreate},
                             OpenCase{{806}, 604, kNothing}, OpenCase{{806}, 202, kCreate},
                             OpenCase{{807}, 605, kNothing}, OpenCase{{807}, 206, kCreate},
                             OpenCase{{306}, 301, kNothing}, OpenCase{{409}, 405, kNothing},
                             OpenCase{{808}, 606, kNothing}, OpenCase{{809}, 606, kNothing},
                             OpenCase{{809}, 808, kNothing}, OpenCase{{808}, 809, kCreate},
                             // Reusable screens come back; the others stay as they are.
                             OpenCase{{501}, 501, kFront}, OpenCase{{801}, 801, kFront},
                             OpenCase{{557}, 557, kFront}, OpenCase{{501}, 503, kCreate},
                             OpenCase{{401}, 401, kNothing}, OpenCase{{410}, 410, kNothing}));

// The last argument says that the frame is closing. It outweighs the others: even a forced manual
// board, the second case, is refused.
TEST(OpenDecision, NothingOpensWhileTheFrameCloses) {
    ScreenOpenState state;
    EXPECT_EQ(state.Decide(*FindScreenType(501), false, true), OpenAction::kNothing);
    EXPECT_EQ(state.Decide(*FindScreenType(410), true, true), OpenAction::kNothing);
}

// Follows the boards through request, decision and creation. A request only answers whether a
// board may be made and whether it is forced; the number moves on with ManualBoardCreated, so the
// caption has to be taken before that call.
TEST(ManualBoards, NumberedAndLimitedAndTheSerialRestartsWhenNoneIsLeft) {
    ScreenOpenState state;
    const ScreenType& manual = *FindScreenType(SCREEN_MANUAL);
    bool force = false;
    ASSERT_TRUE(state.ManualBoardRequest(SCREEN_MANUAL, force));
    EXPECT_FALSE(force);
    EXPECT_EQ(ScreenCaption(manual, state.ManualSerial(), false), "手動1");
    state.ManualBoardCreated();
    // The open flag is set separately from the count of boards, and Decide looks at the flag.
    state.SetOpen(SCREEN_MANUAL, true);

    // The 410 command refuses a second board; "new" forces one.
    EXPECT_EQ(state.Decide(manual, false, false), OpenAction::kNothing);
    ASSERT_TRUE(state.ManualBoardRequest(kNewManualBoardCommand, force));
    EXPECT_TRUE(force);
    EXPECT_EQ(state.Decide(manual, force, false), OpenAction::kCreate);
    EXPECT_EQ(ScreenCaption(manual, state.ManualSerial(), false), "手動2");
    state.ManualBoardCreated();
    state.ManualBoardCreated();  // three boards

    // Closing one clears the flag: the 410 command opens a fourth.
    state.ManualBoardClosed();
    // Two boards are still there although the flag is clear, so the count, not IsOpen, tells
    // whether one is left.
    EXPECT_FALSE(state.IsOpen(SCREEN_MANUAL));
    EXPECT_EQ(state.Decide(manual, false, false), OpenAction::kCreate);
    // The number follows the boards made, not the boards open: three were made and one closed, and
    // the next is 4. This avoids two boards with the same caption.
    EXPECT_EQ(ScreenCaption(manual, state.ManualSerial(), false), "手動4");

    while (state.ManualBoardCount() > 0) state.ManualBoardClosed();
    EXPECT_EQ(state.ManualSerial(), 0);

    // The loop above closed the remaining boards, so this fills the count exactly to the limit.
    // There even the command that forces a new board is refused.
    for (int i = 0; i < kManualBoardLimit; ++i) state.ManualBoardCreated();
    EXPECT_FALSE(state.ManualBoardRequest(kNewManualBoardCommand, force));
}

// Before a frame has closed, the first one opens maximised and a type gets a default rectangle,
// whose last value is 413 for 405, 409 and 702 and 459 for 208 and 101. Asking for the rectangle
// of a new frame also stores it, as HasRect shows.
TEST(ScreenPlacement, DefaultRememberedAndMaximisedFollowTheLastClosedFrame) {
    ScreenPlacementMemory memory;
    EXPECT_TRUE(memory.MaximizeNext());
    EXPECT_EQ(memory.RectForNewFrame(208), (ScreenRect{0, 0, 641, 459}));
    EXPECT_TRUE(memory.HasRect(208));
    EXPECT_EQ(memory.RectForNewFrame(405), (ScreenRect{0, 0, 641, 413}));
    EXPECT_EQ(memory.RectForNewFrame(409), (ScreenRect{0, 0, 641, 413}));
    EXPECT_EQ(memory.RectForNewFrame(702), (ScreenRect{0, 0, 641, 413}));
    EXPECT_EQ(memory.RectForFirstRestore(101), (ScreenRect{0, 0, 641, 459}));

    memory.FrameClosed(208, {10, 20, 400, 300}, false);
    EXPECT_FALSE(memory.MaximizeNext());
    EXPECT_EQ(memory.RectForNewFrame(208), (ScreenRect{10, 20, 400, 300}));
    // The rectangle is kept per type, but the maximised state is shared: closing 401 maximised
    // affects the next frame of whatever type.
    memory.FrameClosed(401, {0, 0, 500, 400}, true);
    EXPECT_TRUE(memory.MaximizeNext());
}

// Comparing addresses catches two types with the same command, since the lookup could return only
// one of them. A flag is itself the number of a type, the leader of its group; the leader must
// carry its own number as flag, and the members must share its template.
TEST(ScreenTable, EveryCommandNamesOneTypeAndEveryFlagLeadsItsGroup) {
    for (const ScreenType& screen : ScreenTypes()) {
        EXPECT_EQ(FindScreenByCommand(screen.command), &screen) << screen.type;
        const ScreenType* leader = FindScreenType(screen.flag);
        ASSERT_NE(leader, nullptr) << screen.type;
        EXPECT_EQ(leader->flag, screen.flag) << screen.type;
        EXPECT_EQ(leader->templateId, screen.templateId) << screen.type;
    }
    EXPECT_EQ(FindScreenByCommand(kNewManualBoardCommand)->type, SCREEN_MANUAL);
    EXPECT_EQ(FindScreenType(SCREEN_TEACHER_INFO)->command, 32777);
}

// The entry mode adds its suffix to 206 but leaves 208 as it is. The blank at the end of the
// caption for 554 is part of the text.
TEST(ScreenTable, CaptionsOfTheSharedEntryModeAndTheComparisons) {
    EXPECT_EQ(ScreenCaption(*FindScreenType(206), 0, true), "クラス情報設定(分担作成中)");
    EXPECT_EQ(ScreenCaption(*FindScreenType(208), 0, true), "先生情報設定");
    EXPECT_EQ(ScreenCaption(*FindScreenType(206), 0, false), "クラス情報設定");
    EXPECT_EQ(ScreenCaption(*FindScreenType(554), 0, false), "先生別比較時間割 ");
}

// The toolbar alone does not decide. 243 has a bar for 407 and none for 408, and 234 with 501 gets
// bar 303 only when the week mode is not 0. Screens such as 406 have their bar with week mode 0
// too.
TEST(ScreenTable, DialogBarsBesideToolbars) {
    struct Case {
        int toolbar, type, weekMode, bar;
    };
    const Case cases[] = {{238, 410, 0, 228},    {242, 409, 0, 302},    {243, 407, 0, 301},
                          {243, 408, 0, kNoBar}, {234, 501, 0, kNoBar}, {234, 501, 1, 303},
                          {236, 516, 2, 303},    {235, 406, 0, 304},    {228, 702, 0, 306},
                          {128, 208, 1, kNoBar}};
    for (const Case& c : cases)
        EXPECT_EQ(AttachedDialogBar(c.toolbar, c.type, c.weekMode), c.bar) << c.toolbar;
}

// The second list includes the neighbours of both ranges, 603 and 607, 805 and 810, so that a
// range test that reaches one too far is noticed.
TEST(ScreenTable, CoursesStudentsAndElectiveGroupsAreHighSchoolScreensOnly) {
    for (int type : {604, 605, 606, 806, 807, 808, 809}) EXPECT_TRUE(IsHighSchoolOnlyScreen(type));
    for (int type : {209, 301, 306, 603, 607, 701, 805, 810})
        EXPECT_FALSE(IsHighSchoolOnlyScreen(type));
    EXPECT_EQ(FindScreenByCommand(194)->type, 808);
    EXPECT_EQ(FindScreenByCommand(32868)->type, 809);
}

}  // namespace
}  // namespace kvr
