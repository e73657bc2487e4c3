// The war log and the medal ranking with long lists: only the rows near the view are nodes, those in
// view are drawn, and scrolling refills the rows with the entries coming into view at their places, so
// that a tap on a row's button reaches the entry it shows.
#include "ui/UiFixture.h"

#include "support/SampleAssets.h"
#include "ui/KvButton.h"
#include "ui/KvScrollLayer.h"
#include "world/WarLogItem.h"
#include "world/WarLogListDelegate.h"
#include "world/WarLogListNode.h"
#include "world/WarRankItem.h"
#include "world/WarRankListDelegate.h"
#include "world/WarRankListNode.h"
#include "world/WorldConfig.h"

#include "frame/KvNodeHelper.h"

#include "engine/LabelTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KvWorldTest {
namespace {

class WarListsTest : public KvUiTest::UiFixture,
                     public Korvane::WarLogListDelegate,
                     public Korvane::WarRankListDelegate {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        Korvane::WorldConfig::instance()->reload();
        addFrame(Korvane::KvButton::styleUpFrame(0x10002), 60, 20);
        addFrame("wars_check.png", 20, 20);
    }
    void onWarLogListSel(Korvane::WarLogItem* item) override { chosenLog.push_back(item->getInfo().name); }
    void onWarRankListSel(Korvane::WarRankItem* item) override { chosenRank.push_back(item->getInfo().uid); }

    static std::vector<Korvane::WarLogInfo> log(int count) {
        std::vector<Korvane::WarLogInfo> entries(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            Korvane::WarLogInfo& e = entries[static_cast<std::size_t>(i)];
            e.type = 1;
            e.result = 1;
            e.name = "P" + std::to_string(i);
            e.report = "war_" + std::to_string(i);
            e.city = 7;
        }
        return entries;
    }
    // Scrolls so that the content's top lies `down` points above the view's top.
    static void scrollDown(Korvane::KvScrollLayer* scroll, float frameHeight, float down) {
        scroll->scrollTo(eng::Point(0, frameHeight - scroll->getContentSize().height + down), false, nullptr);
        eng::TestKit::step();
    }
    // The entries the kept rows show, and whether each is drawn.
    template <typename List, typename Name> static void expectRows(List* list, Name name, std::size_t first) {
        ASSERT_EQ(list->getFirstItem(), first);
        for (std::size_t k = 0; k < list->getItems().size(); ++k)
            EXPECT_EQ(name(list->getItems()[k]), first + k) << "row " << k;
    }

    std::vector<std::string> chosenLog;
    std::vector<int> chosenRank;
};

TEST_F(WarListsTest, ALongWarLogKeepsRowsNearTheViewAndRefillsThemAsItScrolls) {
    Korvane::WarLogListNode* list = Korvane::WarLogListNode::create();
    ASSERT_NE(list, nullptr);
    m_scene->addChild(list);
    list->m_delegate = this;
    list->setRes(log(100000));
    list->show();
    const float frame = list->getContentSize().height; // 246: six rows of 42 in view
    Korvane::KvScrollLayer* scroll = list->getScroll();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FLOAT_EQ(scroll->getContentSize().height, 42 * 100000.0f);
    auto entryOf = [](Korvane::WarLogItem* row) { return std::stoul(row->getInfo().name.substr(1)); };
    // At the top: the rows in view and one more, and a screenful below them.
    EXPECT_EQ(list->getItems().size(), 13u);
    expectRows(list, entryOf, 0);
    EXPECT_TRUE(list->getItems()[6]->isVisible());
    EXPECT_FALSE(list->getItems()[7]->isVisible());

    // 1000 rows down: the window has moved there, with a screenful each side.
    scrollDown(scroll, frame, 42 * 1000);
    EXPECT_LE(list->getItems().size(), 20u);
    expectRows(list, entryOf, 1000 - 1 - 6);
    EXPECT_TRUE(list->getArrow()->isVisible());
    // Each row stands where its entry belongs: entry 1002 two rows below the view's top.
    for (Korvane::WarLogItem* row : list->getItems()) {
        if (entryOf(row) != 1002) continue;
        const eng::Point top = row->getParent()->convertToWorldSpace(row->getPosition());
        const eng::Point viewTop = list->convertToWorldSpace(eng::Point(0, frame));
        EXPECT_NEAR(viewTop.y - top.y, 84, 0.5f);
        EXPECT_TRUE(row->isVisible());
        // A tap on its replay button replays that entry, once.
        eng::TestKit::tap(Korvane::KvNodeHelper::getCenterPositionInScreen(row->getReplayButton()));
        eng::TestKit::step();
        eng::TestKit::tap(Korvane::KvNodeHelper::getCenterPositionInScreen(row->getReplayButton()));
        eng::TestKit::step();
    }
    EXPECT_EQ(chosenLog, std::vector<std::string>{"P1002"});

    // At the bottom end the last entry is kept.
    scroll->scrollTo(eng::Point(0, 0), false, nullptr);
    eng::TestKit::step();
    ASSERT_FALSE(list->getItems().empty());
    EXPECT_EQ(entryOf(list->getItems().back()), 99999u);
    EXPECT_TRUE(list->getItems().back()->isVisible());
    // A shorter log shown again starts from its top with rows of its own.
    list->setRes(log(3));
    list->show();
    EXPECT_EQ(list->getItems().size(), 3u);
    expectRows(list, entryOf, 0);
    EXPECT_FALSE(list->getArrow()->isVisible());
}

TEST_F(WarListsTest, ALongRankingRefillsItsRowsWithTheirRanksColoursAndRewards) {
    Korvane::WarRankListNode* list = Korvane::WarRankListNode::create();
    ASSERT_NE(list, nullptr);
    m_scene->addChild(list);
    list->m_delegate = this;
    std::vector<Korvane::MedalInfo> ranking(5000);
    for (int i = 0; i < 5000; ++i) {
        ranking[static_cast<std::size_t>(i)].rank = i + 1;
        ranking[static_cast<std::size_t>(i)].uid = 1000 + i;
        ranking[static_cast<std::size_t>(i)].name = "P" + std::to_string(i);
    }
    list->setRes(ranking, 1);
    list->show();
    auto entryOf = [](Korvane::WarRankItem* row) {
        return static_cast<std::size_t>(row->getInfo().rank - 1);
    };
    // Four rows in view (30 each in 120) and one more, and a screenful below.
    EXPECT_EQ(list->getItems().size(), 10u);
    expectRows(list, entryOf, 0);
    EXPECT_EQ(list->getItems()[0]->getCell(0)->getColor(), eng::Color3B(246, 0, 255));
    EXPECT_EQ(list->getItems()[0]->getCell(3)->getString(), "5000");

    // The rows that held ranks 1 to 3 now show ranks far down, in the colour and reward of those.
    scrollDown(list->getScroll(), list->getContentSize().height, 30 * 40);
    expectRows(list, entryOf, 40 - 1 - 4);
    for (Korvane::WarRankItem* row : list->getItems()) {
        EXPECT_EQ(row->getCell(0)->getString(), std::to_string(row->getInfo().rank));
        EXPECT_EQ(row->getCell(0)->getColor(), eng::Color3B(171, 140, 70));
        // Ranks 35 to 50 are in the copper band, 31 to 50: 1500.
        EXPECT_EQ(row->getCell(3)->getString(), "1500") << row->getInfo().rank;
    }
    Korvane::WarRankItem* shown = list->getItems()[5]; // rank 41, in view
    ASSERT_TRUE(shown->isVisible());
    eng::TestKit::tap(Korvane::KvNodeHelper::getCenterPositionInScreen(shown->getCheckButton()));
    eng::TestKit::step();
    EXPECT_EQ(chosenRank, std::vector<int>{1040});
}

} // namespace
} // namespace KvWorldTest
