// The signet contribution window, the effects window and the log window against the stand-in: the
// buttons by VIP level and contributions left (a count past the allowance still closes them), a
// contribution adding prestige and redrawing from the union reply, the top signet level, the money
// lines, the effect pairs each listed once at the level that first has them, ragged level sheets,
// the log as the model holds it, and a long log that holds only the lines in view as it is dragged.
#include "UnionScreensFixture.h"

#include "model/UnionLvInfo.h"
#include "ui/KvButton.h"
#include "union/ContributeGoldPanel.h"
#include "union/UnionEffectItem.h"
#include "union/UnionEffectListNode.h"
#include "union/UnionEffectPanel.h"
#include "union/UnionLevEffectItem.h"
#include "union/UnionLevEffectListNode.h"
#include "union/UnionLogItem.h"
#include "union/UnionLogListNode.h"
#include "union/UnionLogPanel.h"
#include "union/UnionUi.h"

#include "frame/KvNodeHelper.h"
#include "ui/KvScrollLayer.h"

using namespace Korvane;

namespace {

class UnionSignetEffectLogTest : public KvUnionTest::UnionScreensFixture {
protected:
    ContributeGoldPanel* openGold(int useNum) {
        reply("union/getUserUpVipNum",
              "\"union|getuserupvipnum\":{\"use_num\":" + std::to_string(useNum) + "}");
        ContributeGoldPanel* gold = open<ContributeGoldPanel>();
        return gold && drain() ? gold : nullptr;
    }
};

TEST_F(UnionSignetEffectLogTest, ContributionsFollowTheVipLevelAndTheAllowance) {
    // The sample VIP rows allow as many contributions as their level; kinds need VIP 0, 1 and 2.
    struct Case {
        int vip;
        int used;
        bool open[3];
    };
    const Case cases[] = {
        {0, 0, {false, false, false}}, {1, 0, {true, true, false}},   {2, 1, {true, true, true}},
        {2, 2, {false, false, false}}, {2, 3, {false, false, false}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.vip * 10 + one.used);
        UserData::instance()->setVipLv(one.vip);
        ContributeGoldPanel* gold = openGold(one.used);
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->getUseNum(), one.used);
        for (int kind = 1; kind <= 3; ++kind) {
            EXPECT_EQ(gold->getButton(kind)->isEnable(), one.open[kind - 1]) << kind;
            EXPECT_EQ(gold->getExpLabel(kind)->getColor(),
                      one.open[kind - 1] ? UnionUi::kValue : UnionUi::kGrey);
        }
        EXPECT_EQ(gold->getExpLabel(2)->getString(), "+60");
        gold->onClose();
        eng::TestKit::step(30);
    }
}

TEST_F(UnionSignetEffectLogTest, AContributionAddsPrestigeAndRedrawsFromTheUnionReply) {
    UserData::instance()->setVipLv(2);
    UserData::instance()->setPrestige(10);
    ContributeGoldPanel* gold = openGold(0);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getBarLabel()->getString(), "100/2000");
    EXPECT_EQ(gold->moneyLinesShown(0), 1);
    EXPECT_EQ(gold->moneyLinesShown(1), 1);
    tapOn(gold->getButton(2));
    ASSERT_FALSE(KvDialog::s_allDialogs.empty());
    EXPECT_NE(lastDialogText().find("50"), std::string::npos);
    EXPECT_EQ(gold->getPending(), 2);
    reply("union/contributeGold", "\"union|contributegold\":{\"is_ok\":1}");
    reply("union/getSelfUnionInfo", "\"union|getselfunioninfo\":{\"union_info\":{\"id\":31,\"name\":\"Red "
                                    "Cliff\",\"vip_lv\":2,\"vip_exp\":2060,"
                                    "\"owner_uid\":101}}");
    reply("union/getUserUpVipNum", "\"union|getuserupvipnum\":{\"use_num\":2}");
    KvDialog::s_allDialogs.back()->onButtonIndex(0);
    ASSERT_TRUE(drain());
    EXPECT_EQ(routes(), (std::vector<std::string>{"union/getUserUpVipNum", "union/contributeGold",
                                                  "union/getSelfUnionInfo", "union/getUserUpVipNum"}));
    EXPECT_EQ(server.requests()[1].body.find("&id=2") != std::string::npos, true);
    EXPECT_EQ(UserData::instance()->getPrestige(), 40);
    EXPECT_EQ(gold->getBarLabel()->getString(), "2060/5000");
    EXPECT_EQ(gold->getUseNum(), 2);
    EXPECT_FALSE(gold->getButton(1)->isEnable());
    // Level 3's rewards hold no money.
    EXPECT_EQ(gold->moneyLinesShown(1), 0);
}

TEST_F(UnionSignetEffectLogTest, TheTopSignetLevelShowsOnlyTheMaxPicture) {
    UnionModel::instance()->vip_lv = 3;
    ContributeGoldPanel* gold = openGold(0);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getBarLabel()->getString(), UnionUi::text("union_1"));
    EXPECT_EQ(gold->getLeftProgress()->getString(), UnionUi::text("union_1"));
    EXPECT_TRUE(gold->getMaxPicture()->isVisible());
    EXPECT_EQ(gold->moneyLinesShown(1), 0);
    // A broken reply of the count leaves it as it was.
    reply("union/getUserUpVipNum", "\"union|other\":{}");
    gold->resetVipNum();
    ASSERT_TRUE(drain());
    EXPECT_EQ(gold->getUseNum(), 0);
    EXPECT_FALSE(KvDialog::s_allDialogs.empty());
}

TEST_F(UnionSignetEffectLogTest, EachPairIsListedOnceAtTheFirstLevelThatHasIt) {
    auto level = [](int lv, std::vector<std::pair<int, int>> buffs) {
        UnionLvInfo row;
        row.lv = lv;
        row.add_buff = std::move(buffs);
        return row;
    };
    std::vector<UnionLvInfo> levels = {level(1, {}), level(2, {{1, 2}}), level(3, {{1, 2}, {1, 2}, {2, 2}}),
                                       level(4, {{1, 4}, {2, 2}, {3, 3}}), level(5, {{1, 2}, {3, 3}})};
    UnionEffectPanel::resetPN(levels);
    EXPECT_TRUE(levels[0].add_buff.empty());
    EXPECT_EQ(levels[1].add_buff, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(levels[2].add_buff, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(levels[3].add_buff, (std::vector<std::pair<int, int>>{{1, 4}, {3, 3}}));
    EXPECT_TRUE(levels[4].add_buff.empty());
    std::vector<UnionLvInfo> one = {level(1, {{1, 2}, {1, 2}})};
    UnionEffectPanel::resetPN(one);
    EXPECT_EQ(one[0].add_buff.size(), 2u);
}

TEST_F(UnionSignetEffectLogTest, TheEffectsWindowOpensLevelsUpToTheUnionsAndSkipsRaggedGroups) {
    // The sample's last level carries "3:", "a:b", an empty group and a lone "5".
    const UnionLvInfo top = UnionModel::instance()->getUnionLvInfo(5);
    EXPECT_EQ(top.add_buff, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 3}, {4, 1}}));
    UnionEffectPanel* effects = open<UnionEffectPanel>();
    ASSERT_NE(effects, nullptr);
    const auto& rows = effects->getListNode()->getItems();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(UnionModel::UNION_MAX));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->isOpen(), i < 3) << i;
    EXPECT_TRUE(rows[0]->getStrip()->getItems().empty());
    ASSERT_EQ(rows[2]->getStrip()->getItems().size(), 1u);
    EXPECT_NE(rows[2]->getStrip()->getItems()[0]->getLabel()->getString().find("+2%"), std::string::npos);
    ASSERT_EQ(rows[4]->getStrip()->getItems().size(), 2u);
    EXPECT_EQ(rows[4]->getStrip()->getItems()[1]->getLabel()->getColor(), UnionUi::kGrey);
    EXPECT_FLOAT_EQ(rows[4]->getStrip()->getItems()[1]->getPositionX(), 94);
    EXPECT_EQ(routes().size(), 0u);
}

TEST_F(UnionSignetEffectLogTest, TheLogShowsTheModelsLinesInOrder) {
    reply("union/getUnionLog",
          "\"union|getunionlog\":{\"log_info\":[{\"content\":\"Wei joined\",\"log_time\":\"12-01 10:00\"},"
          "\"junk\",{\"content\":\"100% & more\",\"log_time\":\"12-02\"}]}");
    UnionLogPanel* log = open<UnionLogPanel>();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(drain());
    EXPECT_EQ(routes(), std::vector<std::string>{"union/getUnionLog"});
    const auto& items = log->getListNode()->getItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->getLabel()->getString(), "12-01 10:00   Wei joined");
    EXPECT_EQ(items[1]->getLabel()->getString(), "12-02   100% & more");
    EXPECT_GT(items[0]->getPositionY(), items[1]->getPositionY());
    log->onClose();
    eng::TestKit::step(30);
    // Without its member the model's log stays and is shown; an empty one empties the list.
    reply("union/getUnionLog", "\"union|other\":{}");
    log = open<UnionLogPanel>();
    ASSERT_TRUE(drain());
    EXPECT_EQ(log->getListNode()->getItems().size(), 2u);
    log->onClose();
    eng::TestKit::step(30);
    reply("union/getUnionLog", "\"union|getunionlog\":{\"log_info\":[]}");
    log = open<UnionLogPanel>();
    ASSERT_TRUE(drain());
    EXPECT_TRUE(log->getListNode()->getItems().empty());
}

TEST_F(UnionSignetEffectLogTest, ALongLogHoldsTheLinesInViewFromTheTopAsItIsDragged) {
    std::string lines;
    for (int i = 0; i < 2000; ++i)
        lines +=
            std::string(i ? "," : "") + "{\"content\":\"line " + std::to_string(i) + "\",\"log_time\":\"t\"}";
    reply("union/getUnionLog", "\"union|getunionlog\":{\"log_info\":[" + lines + "]}");
    UnionLogPanel* log = open<UnionLogPanel>();
    ASSERT_TRUE(drain());
    UnionLogListNode* list = log->getListNode();
    // 246 points of 38-point lines: seven lines, the seventh cut by the clip.
    const auto& top = list->getItems();
    ASSERT_EQ(top.size(), 7u);
    EXPECT_EQ(top[0]->getLabel()->getString(), "t   line 0");
    EXPECT_EQ(top[6]->getLabel()->getString(), "t   line 6");
    EXPECT_EQ(list->getFirstRow(), 0);
    EXPECT_TRUE(list->getArrow()->isVisible());
    // A drag up by 380 points brings lines 10 to 16 into view, each where it stood in the content.
    const eng::Point at = KvNodeHelper::getCenterPositionInScreen(list);
    eng::TestKit::touchBegin(0, at, 0);
    for (int step = 1; step <= 10; ++step) {
        eng::TestKit::touchMove(0, at + eng::Point(0, 38.0f * static_cast<float>(step)), 0.5 * step);
        eng::TestKit::step();
    }
    eng::TestKit::touchEnd(0, at + eng::Point(0, 380), 6);
    eng::TestKit::step(30);
    const auto& moved = list->getItems();
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(list->getFirstRow(), 10);
    EXPECT_LE(moved.size(), 8u);
    EXPECT_EQ(moved[0]->getLabel()->getString(), "t   line 10");
    const float contentTop = list->getScroll()->getContentSize().height;
    EXPECT_FLOAT_EQ(moved[0]->getPositionY(), contentTop - 38 * 11);
    // Nothing but the lines in view hangs in the scroll layer.
    EXPECT_EQ(list->getScroll()->getChildren().size(), moved.size());
}

} // namespace
