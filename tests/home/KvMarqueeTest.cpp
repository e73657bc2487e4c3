// The broadcast banner headless: frames stepped, the close button tapped. Passes and queue order,
// a notice asking for no passes, close, the empty and the already-shown show, the cut of a notice
// filed as a system chat line, and the move to a new scene.
#include "home/KvMarquee.h"

#include "home/Marquee.h"
#include "model/KvChatList.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "support/SampleAssets.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvane {

namespace {

class KvMarqueeTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        banner->clearData();
        settle();
    }
    void TearDown() override {
        banner->clearData();
        settle();
        eng::TestKit::reset();
    }
    // Runs until the banner's slide has ended.
    void settle() { eng::TestKit::step(30); }
    // Frames until the current notice changes or the banner hides, at most `limit`.
    int framesUntilChange(int limit = 5000) {
        Marquee* start = banner->current();
        for (int i = 1; i <= limit; ++i) {
            eng::TestKit::step();
            if (banner->current() != start) return i;
        }
        return -1;
    }

    KvMarquee* banner = KvMarquee::instance();
    eng::Scene* scene = nullptr;
};

TEST_F(KvMarqueeTest, NoticesScrollTheirPassesInQueueOrderThenTheBannerSlidesOut) {
    Marquee* twice = Marquee::create("first notice", 2);
    Marquee* once = Marquee::create("second", 1);
    banner->addInfo(twice, false);
    banner->addInfo(once, false);
    banner->show();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getParent(), scene);
    EXPECT_EQ(banner->getZOrder(), KvMarquee::kZOrder);
    // The slide-in ends in the first notice.
    eng::TestKit::step(20);
    ASSERT_EQ(banner->current(), twice);
    const float width = banner->getText()->getContentSize().width;
    const int onePass = static_cast<int>(KvMarquee::kClipWidth + width) + 2;
    // Part of the first pass ran while the slide ended; more than one pass is left.
    int frames = framesUntilChange();
    EXPECT_GT(frames, onePass + 20);
    EXPECT_LE(frames, 2 * onePass + 4);
    EXPECT_EQ(banner->current(), once);
    EXPECT_EQ(banner->queueLength(), 1u);
    ASSERT_GT(framesUntilChange(), 0);
    EXPECT_EQ(banner->current(), nullptr);
    EXPECT_EQ(banner->queueLength(), 0u);
    settle();
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(KvMarqueeTest, ANoticeWithoutPassesScrollsOnce) {
    for (int passes : {0, -3}) {
        SCOPED_TRACE(passes);
        banner->addInfo(Marquee::create("none", passes), false);
        banner->show();
        eng::TestKit::step(20);
        ASSERT_NE(banner->current(), nullptr);
        int frames = framesUntilChange();
        EXPECT_GT(frames, 0);
        EXPECT_LT(frames, 1000);
        EXPECT_EQ(banner->queueLength(), 0u);
        settle();
    }
}

TEST_F(KvMarqueeTest, ShowWithNothingQueuedOrWhileShownChangesNothing) {
    banner->show();
    EXPECT_FALSE(banner->isVisible());
    banner->addInfo(Marquee::create("a", 1), false);
    banner->show();
    eng::TestKit::step(20);
    Marquee* current = banner->current();
    float x = banner->getText()->getPositionX();
    banner->show();
    EXPECT_EQ(banner->current(), current);
    EXPECT_EQ(banner->getText()->getPositionX(), x);
}

TEST_F(KvMarqueeTest, CloseDropsEveryNotice) {
    banner->addInfo(Marquee::create("a", 5), false);
    banner->addInfo(Marquee::create("b", 5), false);
    banner->show();
    eng::TestKit::step(20);
    KvButton* close = banner->getCloseButton();
    ASSERT_NE(close, nullptr);
    const eng::Size size = close->getContentSize();
    eng::TestKit::tap(close->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2)));
    EXPECT_EQ(banner->queueLength(), 0u);
    settle();
    EXPECT_FALSE(banner->isVisible());
}

TEST_F(KvMarqueeTest, ASceneChangeHidesItUntilTheNextShowAttachesItThere) {
    banner->addInfo(Marquee::create("a", 50), false);
    banner->show();
    eng::TestKit::step(5);
    eng::Scene* next = eng::Scene::create();
    eng::Director::instance()->replaceScene(next);
    eng::TestKit::step(3);
    EXPECT_FALSE(banner->isVisible());
    banner->show();
    EXPECT_EQ(banner->getParent(), next);
    EXPECT_TRUE(banner->isVisible());
}

TEST_F(KvMarqueeTest, ANoticeFiledInTheChatIsCutOnAWholeCharacter) {
    KvChatList* chat = KvChatList::instance();
    chat->clearList();
    std::size_t before = chat->getChatList(4).size();
    // 85 three-byte characters: 255 bytes fit exactly; one more byte in front makes the last one not fit.
    std::string text = "x";
    for (int i = 0; i < 90; ++i)
        text += "\xe5\xa5\xbd";
    banner->addInfo(Marquee::create(text, 1), true);
    std::vector<KvChat> system = chat->getChatList(4);
    ASSERT_EQ(system.size(), before + 1);
    EXPECT_EQ(system.back().text.size(), 1u + 84 * 3);
    EXPECT_EQ(system.back().type, 4);
    EXPECT_EQ(banner->queueLength(), 1u);
}

} // namespace

} // namespace Korvane
