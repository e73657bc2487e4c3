// The VIP window (header at level 0, in the middle and at the top, privilege columns, dots, the
// resource notice, the one money wait) and the monthly sign-in (pages and row states at the edges,
// day coin in single precision, item cells, VIP browsing, the sign-in against the stand-in).
#include "RewardFixture.h"

#include "home/KvFirstScene.h"
#include "quest/CGiftInfo.h"
#include "quest/CheckinsGift.h"
#include "quest/KvCheckinsPanel.h"
#include "quest/KvScrollDot1.h"
#include "quest/KvScrollDot1Delegate.h"
#include "quest/KvVip1Item.h"
#include "quest/KvVipPanel.h"
#include "quest/KvVipPanelV1.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvUIRateLayer.h"

#include "engine/FileUtils.h"
#include "engine/Scene.h"

#include <cstring>
#include <ctime>

using namespace Korvane;

namespace {

// Opens the VIP window and the monthly sign-in over the reward fixture's scene and compares what
// they show with the sample sheets. The fixture registers the pictures by name, so a test can tell
// which one a sprite shows. Both windows draw from UserData, so level, money, sign days and wage
// are set before a window opens, or a notice is sent after a change. Server answers are either
// queued for a route and awaited by stepping frames, or delivered to the window directly.
class VipAndCheckinsTest : public KvRewardTest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        for (const char* name : {"ui_point_gray.png", "ui_point_orange.png"})
            addFrame(name, 8, 8);
        for (const char* name :
             {"vip_bg_0.png", "vip_bg_1.png", "vip_1.png", "vip_2.png", "vip_3.png", "vip_4.png"})
            addFrame(name, 20, 20);
        for (const char* name : {"mail_Icon_Panel.png", "sign_button.png", "sign_button_invalid.png",
                                 "sign_arrow_button.png", "sale_add.png"})
            addFrame(name, 30, 30);
        // The day coin sums further down rest on this rank, which earns 100000 a day.
        UserData::instance()->setOffer(1);
    }
    // Gives the window only if opening added exactly one child to the running scene and that child
    // is a KvVipPanelV1; otherwise null, which the tests assert against. The newest child is the
    // last in the list.
    KvVipPanelV1* openVip() {
        const std::size_t before = scene()->getChildren().size();
        KvVipPanel::openVipPanel();
        if (scene()->getChildren().size() != before + 1) return nullptr;
        return dynamic_cast<KvVipPanelV1*>(scene()->getChildren().back());
    }
    static eng::Scene* scene() { return eng::Director::instance()->getRunningScene(); }
    // The user's values go in before the window is created, since its page and row states follow
    // from them. The result is null if creation fails.
    static KvCheckinsPanel* openCheckins(int signDays, bool wage, int vip = 1) {
        UserData* user = UserData::instance();
        user->setSignDay(signDays);
        user->setWage(wage);
        user->setVipLv(vip);
        KvCheckinsPanel* panel = KvCheckinsPanel::create();
        if (panel) panel->showInScene(false);
        return panel;
    }
    // Reads the number under a reward cell. A cell without a label gives "?", which matches no
    // expected count, so the test fails instead of crashing.
    static std::string cellCount(eng::Node* cell) {
        auto* label = dynamic_cast<eng::LabelTTF*>(cell->getChildByTag(CheckinsGift::kLabelTag));
        return label ? label->getString() : "?";
    }
    // Day of the month, 1 to 31, from the server's time in the local time zone; this is the form
    // the sign-in dates are kept in.
    static int today() {
        const std::time_t now = UserData::instance()->getServerTime();
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_mday;
    }
};

// Takes the window's place as the pager's listener and notes each page it is told about.
struct PageSpy : KvScrollDot1Delegate {
    std::vector<int> pages;
    void onPageChanged(int page) override { pages.push_back(page); }
};

} // namespace

TEST_F(VipAndCheckinsTest, VipHeaderAtLevelZeroInTheMiddleAndAtTheTop) {
    struct Case {
        int level, money;
        bool badge;
        int bar;
        const char* progress;
        bool nextLine;
        const char* amount;
        const char* next;
    };
    // The bar is the money as a percentage of the next level's threshold, and the amount is what
    // is still missing. At level 2, 150 of 500 gives 30 and leaves 350; at level 0, 5 of 10 gives
    // 50 and leaves 5.
    const Case cases[] = {
        {0, 5, false, 50, "5/10", true, " 5", "VIP1"},
        {2, 150, true, 30, "150/500", true, " 350", "VIP3"},
        // The sample's highest level: no next row, a full bar and no amount.
        {4, 2500, true, 100, "2500", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UserData::instance()->setVipLv(c.level);
        UserData::instance()->setVipMoney(c.money);
        KvVipPanelV1* panel = openVip();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(shows(frame(c.badge ? "vip_bg_1.png" : "vip_bg_0.png"), panel->getBadgeBackground()));
        EXPECT_EQ(panel->getBadge()->isVisible(), c.badge);
        if (c.badge) {
            EXPECT_TRUE(shows(frame("vip_" + std::to_string(c.level) + ".png"), panel->getBadge()));
        }
        EXPECT_EQ(panel->getBar()->getValue(), c.bar);
        EXPECT_EQ(panel->getProgressLabel()->getString(), c.progress);
        EXPECT_EQ(panel->getLevelLabel()->getString(), "VIP" + std::to_string(c.level));
        EXPECT_EQ(panel->getNextLine()->isVisible(), c.nextLine);
        if (c.nextLine) {
            // The line is built of coloured runs: run 1 is the missing amount with its leading
            // space, run 3 the next level.
            EXPECT_EQ(panel->getNextLine()->runAt(1)->getString(), c.amount);
            EXPECT_EQ(panel->getNextLine()->runAt(3)->getString(), c.next);
        }
        panel->onButtonClick(panel->getCloseButton());
    }
}

TEST_F(VipAndCheckinsTest, PrivilegePagesColumnsAndDots) {
    KvVipPanelV1* panel = openVip();
    ASSERT_NE(panel, nullptr);
    // The sample file: levels 0 to 4, level 2 with ten lines.
    ASSERT_EQ(panel->getPages().size(), 5u);
    // The list starts at level 0, so the index is the level.
    KvVip1Item* ten = panel->getPages()[2];
    EXPECT_EQ(ten->lines.size(), 10u);
    EXPECT_EQ(ten->getTitle()->getString(), "VIP2" + common("Privilege"));
    EXPECT_TRUE(ten->getRight()->isVisible());
    // The left column takes nine lines and the tenth goes to the right one, which stays hidden on
    // a page that doesn't need it.
    EXPECT_EQ(ten->getRight()->runCount(), 1u);
    EXPECT_EQ(ten->getLeft()->runCount(), 9u);
    EXPECT_FALSE(panel->getPages()[0]->getRight()->isVisible());

    KvScrollDot1* pager = panel->getPager();
    ASSERT_EQ(pager->getDots().size(), 5u);
    EXPECT_TRUE(shows(frame("ui_point_orange.png"), pager->getDots()[0]));
    const float dot = pager->getDots()[0]->getContentSize().width;
    // Five dots with four gaps of 5 between them: dots 8 wide give a bar of 60, and the second
    // dot's centre at 4 + 8 + 5 = 17.
    EXPECT_FLOAT_EQ(pager->getDotBar()->getContentSize().width, 5 * dot + 4 * 5);
    EXPECT_FLOAT_EQ(pager->getDots()[1]->getPositionX(), dot / 2 + dot + 5);
    PageSpy spy;
    pager->m_listener = &spy;
    pager->onScrollPageChanged(0);
    EXPECT_TRUE(spy.pages.empty()) << "the page shown already";
    pager->onScrollPageChanged(2);
    EXPECT_EQ(spy.pages, std::vector<int>{2});
    EXPECT_TRUE(shows(frame("ui_point_gray.png"), pager->getDots()[0]));
    EXPECT_TRUE(shows(frame("ui_point_orange.png"), pager->getDots()[2]));
    // The spy is a local and ends with this test while the window may live on, so the listener
    // must point to the window again.
    pager->m_listener = panel;
}

TEST_F(VipAndCheckinsTest, TopUpNoticeRedrawsTheHeaderAndChargeWaitsForMoneyOnce) {
    UserData::instance()->setVipLv(1);
    UserData::instance()->setVipMoney(20);
    KvVipPanelV1* panel = openVip();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getBar()->getValue(), 20);
    UserData::instance()->setVipLv(3);
    UserData::instance()->setVipMoney(600);
    // Changing UserData alone doesn't redraw the window; this notice makes it read the level and
    // money again. With 600 of the 2000 for VIP4, 1400 are missing and the bar stands at 30.
    panel->onResourceListSel(136);
    EXPECT_EQ(panel->getLevelLabel()->getString(), "VIP3");
    EXPECT_EQ(panel->getNextLine()->runAt(1)->getString(), " 1400");
    EXPECT_EQ(panel->getNextLine()->runAt(3)->getString(), "VIP4");
    EXPECT_TRUE(shows(frame("vip_3.png"), panel->getBadge()));
    EXPECT_EQ(panel->getBar()->getValue(), 30) << "the bar follows the notice too";

    // Charge hands over to the payment screen and leaves the window open.
    panel->onButtonClick(panel->getChargeButton());
    EXPECT_NE(panel->getParent(), nullptr);

    eng::Scene* running = scene();
    // Starting from 0, any later value can only come from the charge callback.
    UserData::instance()->setTopUpWaitTime(0);
    panel->onChargeFinish("done");
    EXPECT_TRUE(panel->isMoneyWaitAsked());
    EXPECT_GT(UserData::instance()->getTopUpWaitTime(), 0);
    // Cleared again, so that a second wait started by the other callback would show.
    UserData::instance()->setTopUpWaitTime(0);
    panel->onChargePlatformLeaved(0, "left");
    EXPECT_EQ(UserData::instance()->getTopUpWaitTime(), 0) << "asked once per window";
    EXPECT_EQ(scene(), running);
    KvFirstScene::reset();
}

TEST_F(VipAndCheckinsTest, SignInPagesAndRowStatesAtTheEdges) {
    struct Case {
        int signDays;
        bool wage;
        int page;
        std::vector<int> states;
        bool bigOpen;
    };
    // The page is the signed days divided by five, plus one, held between 1 and 6: 4 gives page 1,
    // 5 gives page 2, and 40 still gives 6. States are 2 received, 1 open, 0 disabled. Page 6 has
    // just days 26 and 27, because day 28 is the big gift, open only with exactly 27 days signed
    // and the wage still due.
    const Case cases[] = {
        {0, true, 1, {1, 0, 0, 0, 0}, false},  {4, true, 1, {2, 2, 2, 2, 1}, false},
        {5, true, 2, {1, 0, 0, 0, 0}, false},  {27, true, 6, {2, 2}, true},
        {27, false, 6, {2, 2}, false},         {40, true, 6, {2, 2}, false},
        {-3, true, 1, {0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signDays);
        KvCheckinsPanel* panel = openCheckins(c.signDays, c.wage);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getPage(), c.page);
        EXPECT_EQ(panel->getPreviousButton()->isVisible(), c.page > 1);
        EXPECT_EQ(panel->getNextButton()->isVisible(), c.page < 6);
        for (int i = 0; i < 5; ++i) {
            const bool shown = i < static_cast<int>(c.states.size());
            EXPECT_EQ(panel->getRow(i)->isVisible(), shown) << "row " << i;
            if (!shown) continue;
            EXPECT_EQ(panel->getRow(i)->getState(), c.states[static_cast<std::size_t>(i)]) << "row " << i;
        }
        EXPECT_EQ(panel->getBigGiftButton()->isEnable(), c.bigOpen);
        panel->removeFromParent();
    }
}

// With three days signed, row 3 is day 4, the next in turn. When no wage is due, the list of
// signed dates decides: without today the row is disabled, with today it is received.
TEST_F(VipAndCheckinsTest, TheOpenDayWithoutTheWageIsReceivedOnlyWhenSignedToday) {
    UserData::instance()->setSignInDate({});
    KvCheckinsPanel* panel = openCheckins(3, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getRow(3)->getState(), CheckinsGift::kDisabled);
    panel->removeFromParent();
    UserData::instance()->setSignInDate({today()});
    panel = openCheckins(3, false);
    EXPECT_EQ(panel->getRow(3)->getState(), CheckinsGift::kReceived);
}

TEST_F(VipAndCheckinsTest, DayRewardsCoinInSinglePrecisionItemCellsAndVipBrowsing) {
    KvCheckinsPanel* panel = openCheckins(0, true);
    ASSERT_NE(panel, nullptr);
    // Officer rank 1: 100000 a day; day 5 of VIP 1 has the coefficient 0.7.
    EXPECT_EQ(cellCount(panel->getRow(4)->getRewardCell(0)), "70000");
    // As a float, 0.7 is about 0.69999999. Times 100000 in double that is 69999.9988 and is cut to
    // 69999, while single precision rounds the product to 70000 before the cut.
    EXPECT_EQ(CheckinsGift::dayCoin(0.7f), 70000) << "in double it would be 69999";
    EXPECT_EQ(cellCount(panel->getRow(0)->getRewardCell(0)), "10000");
    EXPECT_EQ(cellCount(panel->getRow(0)->getWageCell(0)), "500");
    EXPECT_EQ(cellCount(panel->getRow(0)->getWageCell(1)), "10");
    // "0": no items; one item; two items.
    EXPECT_FALSE(panel->getRow(0)->getRewardCell(1)->isVisible());
    EXPECT_TRUE(panel->getRow(1)->getRewardCell(1)->isVisible());
    EXPECT_FALSE(panel->getRow(1)->getRewardCell(2)->isVisible());
    EXPECT_TRUE(panel->getRow(4)->getRewardCell(2)->isVisible());
    EXPECT_EQ(cellCount(panel->getRow(3)->getRewardCell(1)), "2");
    // The big gift of VIP 1: coefficient 2 and three items.
    EXPECT_EQ(cellCount(panel->getBigCell(2)), "200000");
    for (int i = 3; i < 6; ++i)
        EXPECT_TRUE(panel->getBigCell(i)->isVisible()) << i;
    // VIP 1 is the lowest level to browse, so there is no way down from it.
    EXPECT_FALSE(panel->getMinusButton()->isVisible());

    // Page 2: day 10 has three items and shows none.
    panel->onButtonClick(panel->getNextButton());
    EXPECT_EQ(panel->getPage(), 2);
    EXPECT_FALSE(panel->getRow(4)->getRewardCell(1)->isVisible());
    EXPECT_EQ(panel->getRow(0)->getState(), CheckinsGift::kDisabled);
    // Back to page 1, so that row 0 means day 1 again in the checks below.
    panel->onButtonClick(panel->getPreviousButton());

    // VIP 2: the rewards and the big gift change, the row states do not.
    panel->onButtonClick(panel->getPlusButton());
    EXPECT_EQ(panel->getShownVip(), 2);
    EXPECT_EQ(panel->getVipCaption()->runAt(1)->getString(), "2");
    EXPECT_TRUE(panel->getMinusButton()->isVisible());
    EXPECT_EQ(cellCount(panel->getRow(0)->getRewardCell(0)), "20000");
    EXPECT_TRUE(panel->getRow(0)->getRewardCell(1)->isVisible());
    EXPECT_EQ(cellCount(panel->getBigCell(2)), "300000");
    EXPECT_TRUE(panel->getBigCell(4)->isVisible());
    EXPECT_FALSE(panel->getBigCell(5)->isVisible()) << "two items fill cells 3 and 4";
    // States come from the days signed, not from the level being looked at.
    EXPECT_EQ(panel->getRow(0)->getState(), CheckinsGift::kOpen);
    // Day 26 of VIP 1 has a NULL coefficient: no coin.
    KvCheckinsPanel* last = openCheckins(27, true);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(cellCount(last->getRow(0)->getRewardCell(0)), "0");
    last->removeFromParent();
    // VIP 3 has no rows: the rows keep what they showed.
    panel->onButtonClick(panel->getPlusButton());
    // The 20000 below is still VIP 2's first day: an empty page list leaves the rows undrawn
    // instead of blanking them.
    EXPECT_TRUE(panel->getPageList().empty());
    EXPECT_EQ(cellCount(panel->getRow(0)->getRewardCell(0)), "20000");
}

TEST_F(VipAndCheckinsTest, SigningInStampsTheSentRowAndTheBigGiftStampsNone) {
    UserData::instance()->setSignInDate({});
    KvCheckinsPanel* panel = openCheckins(2, true);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getRow(2)->getState(), CheckinsGift::kOpen);
    // The answer is queued before the click, since the click is what sends the request.
    answer("main/getWage", R"({"state":1,"main|getwage":{"wage_item":[[1,5001,500],[3,3001,1]]}})");
    panel->onButtonClick(panel->getRow(2)->getButton());
    ASSERT_TRUE(runUntil([&] { return panel->getRow(2)->getState() == CheckinsGift::kReceived; }));
    EXPECT_EQ(routes(), std::vector<std::string>{"main/getWage"});
    EXPECT_FALSE(UserData::instance()->getWage());
    EXPECT_EQ(UserData::instance()->getSignInDate(), std::vector<int>{today()});
    EXPECT_EQ(UserData::instance()->getSignDay(), 2) << "the window leaves the count alone";
    ASSERT_FALSE(floatTexts().empty());
    // One line for each wage item, the count followed by the item's name.
    EXPECT_EQ(floatTexts().back(), "500铜钱\n1行军令");
    // -1 means no row is waiting for an answer, so a later reply cannot mark this row again.
    EXPECT_EQ(panel->getSentRow(), -1);
    // Paged away and back, the day signed today stays received.
    panel->onButtonClick(panel->getNextButton());
    panel->onButtonClick(panel->getPreviousButton());
    EXPECT_EQ(panel->getRow(2)->getState(), CheckinsGift::kReceived);

    // A reply without its member changes nothing but shows the box.
    UserData::instance()->setWage(true);
    const std::size_t before = KvDialog::s_allDialogs.size();
    deliver(panel, 226, R"({"state":1})");
    EXPECT_EQ(KvDialog::s_allDialogs.size(), before + 1);
    EXPECT_TRUE(UserData::instance()->getWage());
    panel->removeFromParent();

    // Day 27 signed, day 28 open: the big gift's reply disables it and stamps no row.
    UserData::instance()->setSignInDate({});
    panel = openCheckins(27, true);
    ASSERT_TRUE(panel->getBigGiftButton()->isEnable());
    answer("main/getWage", R"({"state":1,"main|getwage":{"wage_item":[]}})");
    panel->onButtonClick(panel->getBigGiftButton());
    // The big gift belongs to no row, so its request leaves the sent row at -1 and the reply has
    // nothing to stamp.
    EXPECT_EQ(panel->getSentRow(), -1);
    ASSERT_TRUE(runUntil([&] { return !panel->getBigGiftButton()->isEnable(); }));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(panel->getRow(i)->getState(), CheckinsGift::kReceived);
}

TEST_F(VipAndCheckinsTest, ABrokenPrivilegeFileGivesTheGoodPagesOrNone) {
    struct Case {
        const char* file;
        std::size_t pages;
    } cases[] = {
        {"", 0},
        {"not json at all", 0},
        {"{\"other\":[]}", 0},
        {"{\"vip_right\":5}", 0},
        {"{\"vip_right\":[]}", 0},
        // An entry without lines, or with lines that are not a list, is a page without lines.
        {"{\"vip_right\":[{\"vip\":1,\"right\":[\"a\",\"b\"]},{\"vip\":2},{\"vip\":3,\"right\":9}]}", 3},
    };
    eng::FileUtils* files = eng::FileUtils::instance();
    // The file written below then hides the packaged one of the same name.
    files->setSearchWritableFirst(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(
            files->writeFile(files->getWritablePath() + "vip_right.json", c.file, std::strlen(c.file)));
        KvVipPanelV1* panel = openVip();
        ASSERT_NE(panel, nullptr);
        // Stops before the pages are indexed if the count is wrong.
        ASSERT_EQ(panel->getPages().size(), c.pages);
        if (c.pages == 3) {
            EXPECT_EQ(panel->getPages()[0]->lines, (std::vector<std::string>{"a", "b"}));
            EXPECT_TRUE(panel->getPages()[1]->lines.empty());
            EXPECT_TRUE(panel->getPages()[2]->lines.empty());
        }
        // The header still shows and the window closes as usual.
        EXPECT_NE(panel->getPager(), nullptr);
        panel->removeFromParent();
        // One frame is stepped after the removal, before the next case rewrites the file and opens
        // another window.
        eng::TestKit::step();
    }
    // Puts the packaged file first again, so later readers don't get the last broken one.
    files->setSearchWritableFirst(false);
}
