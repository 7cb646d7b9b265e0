// The host interface through which the model shows messages and asks.
#include <gtest/gtest.h>

#include "base/host.h"

namespace kvr {
namespace {

TEST(HostTest, RecordingHostKeepsMessagesAndAnswersFromItsQueue) {
    RecordingHost host;
    ScopedHost scope(host);
    CurrentHost().ShowText("メモリ不足です", "先生情報", MessageIcon::kError);
    CurrentHost().ShowNumberedMessage(12);
    host.answers = {true};
    EXPECT_TRUE(CurrentHost().AskYesNo("削除しますか？", "削除"));
    EXPECT_FALSE(CurrentHost().AskYesNo("削除しますか？", "削除"));  // queue empty: No
    ASSERT_EQ(host.shown.size(), 4u);
    EXPECT_EQ(host.shown[0].caption, "先生情報");
    EXPECT_EQ(host.shown[1].kind, RecordingHost::Shown::Kind::kNumbered);
    EXPECT_EQ(host.shown[1].number, 12);
    EXPECT_EQ(host.shown[3].kind, RecordingHost::Shown::Kind::kQuestion);
}

TEST(HostTest, CancelAfterPolls) {
    RecordingHost host;
    host.cancelAfterPolls = 2;
    EXPECT_FALSE(host.IsCancelRequested());
    EXPECT_FALSE(host.IsCancelRequested());
    EXPECT_TRUE(host.IsCancelRequested());
}

TEST(HostTest, ScopedHostRestoresTheSilentDefault) {
    Host* before = &CurrentHost();
    {
        RecordingHost host;
        ScopedHost scope(host);
        EXPECT_EQ(&CurrentHost(), &host);
    }
    EXPECT_EQ(&CurrentHost(), before);
    // Without a user only Yes would proceed, and the silent host never says it.
    EXPECT_FALSE(CurrentHost().AskYesNo("?", "?"));
}

}  // namespace
}  // namespace kvr
