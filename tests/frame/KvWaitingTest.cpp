// The gift-claiming waiting box against the game-server stand-in: which claim each tag posts, the
// gains shown and applied, the owner told once before the box leaves, and the box ending (owner
// told of no result) on a failed claim or a reply without its member.
#include "frame/KvWaiting.h"

#include "frame/KvWaitingDelegate.h"
#include "frame/WaitBack.h"
#include "model/GeneralListModel.h"
#include "model/LeagueGiftInfo.h"
#include "model/PackList.h"
#include "model/ResourceListModel.h"
#include "net/HttpPostFixture.h"
#include "ui/KvColorLabel.h"
#include "ui/KvFloatMessage.h"

#include "engine/LabelTTF.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Korvane {
namespace {

// Keeps what the box told its owner. The counter separates one call from several, and "(none)"
// marks a null result, which cannot be confused with an empty message.
struct Owner : KvWaitingDelegate {
    void onWaitingOver(KvWaiting* waiting, WaitBack* back) override {
        ++calls;
        ok = back && back->ok;
        message = back ? back->message : "(none)";
        // Read during the callback, because the box leaves its parent right after it; together
        // with a later getParent() check it fixes the order of the two steps.
        stillInParent = waiting->getParent() != nullptr;
    }
    int calls = 0;
    bool ok = false;
    bool stillInParent = false;
    std::string message;
};

class KvWaitingTest : public HttpPostFixture {
protected:
    KvWaiting* openBox(int tag, Owner* owner) {
        auto* box = new KvWaiting();
        box->autorelease();
        // The tag selects the claim, so it is set before the box is initialised and shown.
        box->setTag(tag);
        box->init("ignored");
        box->m_owner = owner;
        // The box is autoreleased and held by its parent, so a test that looks at it after it has
        // left the scene retains it first.
        box->showInScene(true);
        return box;
    }
    // Every label text under the floating messages of the running scene.
    static std::string floatingText() {
        std::string text;
        std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
            for (eng::Node* child : node->getChildren()) {
                // The "|" after each text keeps neighbouring labels from running together into a
                // match that no single label shows.
                if (auto* label = dynamic_cast<eng::LabelTTF*>(child)) text += label->getString() + "|";
                walk(child);
            }
        };
        // Only floating messages directly under the scene are entered, so labels of the waiting
        // box or of dialogs are not collected.
        for (eng::Node* child : eng::Director::instance()->getRunningScene()->getChildren())
            if (dynamic_cast<KvFloatMessage*>(child)) walk(child);
        return text;
    }
};

} // namespace

TEST_F(KvWaitingTest, EachTagPostsItsClaimAndOtherTagsOrTheCreatorPostNothing) {
    const struct {
        int tag;
        const char* route; // null: nothing is posted
    } cases[] = {{2, "union/doGetDayReward"},
                 {3, "war/receiveAction"},
                 {4, "giftBag/receiveGiftBag"},
                 {1, nullptr},
                 {5, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // The server counts requests across all cases, so each case compares with its own starting
        // number.
        const std::size_t before = server.requestCount();
        Owner owner;
        KvWaiting* box = openBox(c.tag, &owner);
        box->retain();
        if (c.route) {
            // No reply is set up here, so the answer lacks the claim's member and the box ends by
            // itself. The owner's call therefore tells that the request has been made and
            // answered.
            ASSERT_TRUE(runUntil([&] { return owner.calls == 1; }));
            EXPECT_EQ(c.route, server.requests().back().route);
            EXPECT_EQ(nullptr, box->getParent()); // {"state":"1"} lacks the member
        } else {
            // A few frames give an unwanted post time to appear; the queue is checked as well as
            // the server, in case one were still waiting to be sent.
            for (int i = 0; i < 5; ++i)
                frame();
            EXPECT_EQ(before, server.requestCount());
            EXPECT_EQ(0u, channel->getQueueLength());
            box->removeFromParentAndCleanup(true);
        }
        box->release();
        closeBoxes();
        // The channel must be idle before the next case, or a request still under way could be
        // counted there.
        runUntil([&] { return channel->getChannelState() == KvHttpPost1::Idle; });
    }
    const std::size_t before = server.requestCount();
    KvWaiting* made = KvWaiting::creat("x");
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(0u, channel->getQueueLength());
    EXPECT_EQ(before, server.requestCount());
}

TEST_F(KvWaitingTest, AnActionClaimShowsTheDifferenceAndSetsTheNewPointsAndClaimTime) {
    UserData::instance()->setAction(10);
    // The reply carries the new total, not the gain: with 10 points before and 30 after, the box
    // shows 20 and stores 30.
    server.reply(
        "war/receiveAction",
        devserver::GameReply::json(
            "{\"state\":\"1\",\"war|receiveaction\":{\"action\":\"30\",\"receive_a_time\":\"1234\"}}"));
    Owner owner;
    KvWaiting* box = openBox(KvWaiting::kActionPoints, &owner);
    box->retain();
    ASSERT_TRUE(runUntil([&] { return owner.calls == 1; }));
    EXPECT_TRUE(owner.ok);
    EXPECT_EQ(text("get_ok"), owner.message);
    // The owner is told while the box is still in the scene, and the next check finds it removed.
    EXPECT_TRUE(owner.stillInParent);
    EXPECT_EQ(nullptr, box->getParent());
    EXPECT_EQ(30, UserData::instance()->getAction());
    EXPECT_EQ(1234, UserData::instance()->getReceiveActionTime());
    EXPECT_NE(std::string::npos, floatingText().find(text("Active") + " ＋ 20"));
    box->release();
}

TEST_F(KvWaitingTest, AUnionRewardAddsThePrestigeAndListsEveryRewardEntry) {
    UserData::instance()->setPrestige(100);
    // Here get_prestige is a gain, unlike the total of the action claim, so 100 + 25 = 125. Each
    // reward entry reads as kind, id and count: [1,5002,7] is 7 of resource 5002 and [2,1,3] is 3
    // of item 1.
    server.reply(
        "union/doGetDayReward",
        devserver::GameReply::json("{\"state\":\"1\",\"union|dogetdayreward\":{\"get_prestige\":\"25\","
                                   "\"reward\":[[1,5002,7],[2,1,3]]}}"));
    Owner owner;
    openBox(KvWaiting::kUnionDailyReward, &owner);
    ASSERT_TRUE(runUntil([&] { return owner.calls == 1; }));
    EXPECT_TRUE(owner.ok);
    EXPECT_EQ(125, UserData::instance()->getPrestige());
    const std::string shown = floatingText();
    EXPECT_NE(std::string::npos, shown.find(text("Prestige") + " ＋ 25")) << shown;
    // Kind 1 is named from the resource table, any other kind from the item table.
    const std::string resource = ResourceListModel::instance()->getResourceInfoByID(5002).name;
    const std::string item = PackList::instance()->getPropInfo(1).name;
    EXPECT_NE(std::string::npos, shown.find(resource + " x 7\n")) << shown;
    EXPECT_NE(std::string::npos, shown.find(item + " x 3\n")) << shown;
}

TEST_F(KvWaitingTest, GiftClaimsMergeTheGeneralsTheReplyCarries) {
    const struct {
        int tag;
        const char* route;
        const char* member;
    } cases[] = {{2, "union/doGetDayReward", "union|dogetdayreward"},
                 {4, "giftBag/receiveGiftBag", "giftbag|receivegiftbag"}};
    GeneralListModel* generals = GeneralListModel::instance();
    for (const auto& c : cases) {
        // Both cases merge general 1, so the list is emptied each time; otherwise the second could
        // pass on what the first left behind. The gift flag is set again for the same reason.
        generals->clearData();
        LeagueGiftInfo::instance()->setIsHave(true);
        // The generals stand beside the claim's member at the top level of the reply, and are
        // merged even though the reward list is empty.
        server.reply(c.route, devserver::GameReply::json(std::string("{\"state\":\"1\",\"") + c.member +
                                                         "\":{\"reward\":[]},\"General|upGenerals\":{"
                                                         "\"is_new\":1,\"info\":[{\"g_id\":1,\"lv\":3}]}}"));
        Owner owner;
        openBox(c.tag, &owner);
        ASSERT_TRUE(runUntil([&] { return owner.calls == 1; })) << c.route;
        ASSERT_NE(nullptr, generals->getGeneralModel(1)) << c.route;
        EXPECT_EQ(3, generals->getGeneralModel(1)->lv) << c.route;
        // Only the union's claim takes its waiting reward away; the online gift bag leaves it.
        EXPECT_EQ(c.tag != KvWaiting::kUnionDailyReward, LeagueGiftInfo::instance()->isHave()) << c.route;
    }
    // Both models are singletons and outlive the test, so they are put back for the tests after
    // it.
    generals->clearData();
    LeagueGiftInfo::instance()->setIsHave(false);
}

TEST_F(KvWaitingTest, AReplyWithoutItsMemberShowsTheBadDataBoxAndEndsTheBox) {
    // The state reports success, so it is the missing member alone that makes the claim end
    // without a result.
    server.reply("giftBag/receiveGiftBag", devserver::GameReply::json("{\"state\":\"1\"}"));
    Owner owner;
    KvWaiting* box = openBox(KvWaiting::kOnlineGiftBag, &owner);
    box->retain();
    ASSERT_TRUE(runUntil([&] { return owner.calls == 1; }));
    EXPECT_FALSE(owner.ok);
    EXPECT_EQ("(none)", owner.message);
    EXPECT_EQ(nullptr, box->getParent());
    std::vector<KvDialog*> boxes = openBoxes();
    // Exactly one dialog may open: the box reports the bad data once and the channel adds none of
    // its own.
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(text("CURLE_BADDATA"), boxes[0]->getText());
    EXPECT_EQ(text("OpErr"), boxes[0]->getTitle());
    box->release();
}

TEST_F(KvWaitingTest, AFailedClaimTellsTheOwnerOfNoResultAndRemovesTheBox) {
    server.reply("war/receiveAction", devserver::GameReply::stateError("report_msg_151", {"3"}));
    Owner owner;
    KvWaiting* box = openBox(KvWaiting::kActionPoints, &owner);
    box->retain();
    // The channel shows its own failure box first; the claim ends when it is closed.
    ASSERT_TRUE(runUntil([&] { return !openBoxes().empty(); }));
    // The owner hears nothing while the failure dialog is open. Closing it ends the claim at once,
    // with no frame run in between.
    EXPECT_EQ(0, owner.calls);
    closeBoxes();
    EXPECT_EQ(1, owner.calls);
    EXPECT_FALSE(owner.ok);
    EXPECT_EQ(nullptr, box->getParent());
    box->release();
}

} // namespace Korvane
