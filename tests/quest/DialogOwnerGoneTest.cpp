// A window that goes while the box it opened is still up: closing the box afterwards must not call
// into the window (the daily activity's refusal box, closed after the window left with its parent).
#include "RewardFixture.h"

#include "model/UserActivityInfo.h"
#include "quest/KvActivePanel.h"

using namespace Korvane;

namespace {

class DialogOwnerGoneTest : public KvRewardTest::RewardFixture {};

} // namespace

TEST_F(DialogOwnerGoneTest, TheRefusalBoxClosedAfterItsWindowLeftCallsNobody) {
    UserData::instance()->setLv(1);
    UserData::instance()->setDailyActivity(10);
    auto* panel = new KvActivePanel();
    panel->autorelease();
    ASSERT_TRUE(panel->init());
    panel->showInScene(false);
    eng::TestKit::step();
    panel->callbackUserActivity(false);
    ASSERT_FALSE(KvDialog::s_allDialogs.empty());
    KvDialog* box = KvDialog::s_allDialogs.back();
    ASSERT_EQ(box->getDelegate(), static_cast<KvDialogDelegate*>(panel));

    panel->removeFromParentAndCleanup(true);
    eng::TestKit::step();
    EXPECT_EQ(box->getDelegate(), nullptr);
    box->onButtonIndex(0);
    eng::TestKit::advance(0.5f);
    EXPECT_TRUE(KvDialog::s_allDialogs.empty());
}
