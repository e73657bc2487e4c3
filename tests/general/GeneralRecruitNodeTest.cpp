// The recruiting page: offers grouped by the prestige they need with only the next locked tier shown
// (a table of player prestige against the tiers of the sample sheet), recruiting against the demo
// world with the roster and the count following, the price colours following the coin stock, the
// offer tip, and broken or unknown offers.
#include "GeneralTestFixture.h"

#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralPanel.h"
#include "general/GeneralRecruitNode.h"
#include "general/GeneralRecruitTip.h"
#include "general/GeneralUi.h"
#include "general/RecruitItem.h"
#include "general/RecruitListNode.h"
#include "general/RecruitTagNode.h"
#include "general/TalentListNode.h"
#include "ui/KvColorLabel.h"
#include "ui/KvScrollLayer.h"

using namespace Korvane;

namespace {

// Drives the recruiting page through its callbacks and compares what it shows with the models and
// the requests the demo world received. The small readers flatten the page into general ids and
// heading strings, so a whole screen is compared in one line. Offers reach the page from the world
// when it opens, or as a hand-built block given to upRecruitList. Prestige and coin live in shared
// singletons, so a test that needs a special prestige sets it before the page opens or is updated.
class GeneralRecruitNodeTest : public KvGeneralTest::GeneralTestFixture {
protected:
    // The drain lets the offers the page asks for arrive, so the caller gets a filled page. The
    // checks are EXPECT because gtest's ASSERT macros need a function that returns void.
    GeneralRecruitNode* openPage() {
        auto* page = new GeneralRecruitNode();
        EXPECT_TRUE(page->init());
        page->autorelease();
        m_scene->addChild(page);
        EXPECT_TRUE(drain());
        return page;
    }
    static std::vector<std::vector<int>> listsOf(const GeneralRecruitNode* page) {
        std::vector<std::vector<int>> lists;
        for (RecruitListNode* list : page->getLists()) {
            lists.emplace_back();
            for (RecruitItem* item : list->getItems())
                lists.back().push_back(item->getModel()->data.g_id);
        }
        return lists;
    }
    // The lock state goes into the string as a prefix, so one vector comparison covers both the
    // heading and whether it is locked.
    static std::vector<std::string> tagsOf(const GeneralRecruitNode* page) {
        std::vector<std::string> tags;
        for (RecruitTagNode* tag : page->getTags())
            tags.push_back(std::string(tag->isShowLock() ? "lock " : "") + tag->getLabel()->getString());
        return tags;
    }
    static eng::Dictionary* reply(const std::string& text) {
        return KvJsonParser::readJsonObject(text.c_str());
    }
    // Builds a block with is_new 1, after which the page holds just these offers. The comma goes
    // in front of later entries, so an empty id list still gives valid JSON.
    static std::string offers(const std::vector<int>& ids) {
        std::string info;
        for (int id : ids)
            info += (info.empty() ? "" : ",") + std::string("{\"g_id\":") + std::to_string(id) +
                    ",\"is_use\":0,\"lv\":2,\"talent\":\"1\",\"buy_c\":0,\"buy_t\":0,\"buy_s\":0}";
        return "{\"General|upRecruitList\":{\"is_new\":1,\"info\":[" + info + "]}}";
    }
};

TEST_F(GeneralRecruitNodeTest, OnlyTheNextLockedTierShowsAboveTheUnlockedTiers) {
    // Sheet prestige: 8 2000, 3 1000, 1 and 2 500, 7 100, 6 5, 4 and 5 0.
    const std::string locked = std::string("lock ") + GeneralUi::text("general_68");
    const std::string open = GeneralUi::text("general_69");
    // At 600 the tiers 500, 100, 5 and 0 are open and 1000 is the next locked one, so general 8 at
    // 2000 stays hidden. At 5000 nothing is locked and the lock heading goes too.
    const struct {
        int prestige;
        std::vector<std::string> tags;
        std::vector<std::vector<int>> lists;
    } cases[] = {
        {5000, {open}, {{8}, {3}, {1, 2}, {7}, {6}, {4, 5}}},
        {600, {locked, open}, {{3}, {1, 2}, {7}, {6}, {4, 5}}},
        {10, {locked, open}, {{7}, {6}, {4, 5}}},
        {0, {locked, open}, {{6}, {4, 5}}},
    };
    GeneralRecruitNode* page = openPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prestige);
        // Set before the update, because the update is what regroups the offers by the current
        // prestige.
        UserData::instance()->setPrestige(c.prestige);
        ASSERT_TRUE(page->upRecruitList(reply(offers({1, 2, 3, 4, 5, 6, 7, 8}))));
        EXPECT_EQ(tagsOf(page), c.tags);
        EXPECT_EQ(listsOf(page), c.lists);
        // Each tier's grid takes 84 units a row of four, under the headings.
        float height = 0;
        for (RecruitTagNode* tag : page->getTags())
            height += tag->getContentSize().height;
        // No tier in the table has more than two offers, so each takes a single row: prestige 0
        // gives two tiers and 168 units. The content is never lower than 224.
        height += 84.0f * static_cast<float>(c.lists.size());
        EXPECT_EQ(page->getScroll()->getContentSize().height, std::max(height, 224.0f));
    }
}

TEST_F(GeneralRecruitNodeTest, FiveOffersOfOneTierMakeTwoRowsOfFour) {
    std::vector<std::unique_ptr<GeneralRecruitRendererModel>> models;
    for (int id = 1; id <= 5; ++id) {
        models.push_back(std::make_unique<GeneralRecruitRendererModel>());
        models.back()->data.g_id = id;
        models.back()->info = GeneralListModel::instance()->getGeneralInfoById(id);
    }
    RecruitListNode* grid = RecruitListNode::create();
    m_scene->addChild(grid);
    grid->setRes(std::move(models));
    grid->show();
    ASSERT_EQ(grid->getItems().size(), 5u);
    // Places count from 0 with four to a row: index 3 ends the first row at x 324, and index 4
    // wraps to x 0, one row of 84 lower.
    EXPECT_EQ(grid->getItems()[3]->getPosition(), eng::Point(3 * 108, 0));
    EXPECT_EQ(grid->getItems()[4]->getPosition(), eng::Point(0, -84));
    // getItem looks up by general id, not by index, so id 4 is the item at index 3; an id without
    // an offer gives null.
    EXPECT_EQ(grid->getItem(4), grid->getItems()[3]);
    EXPECT_EQ(grid->getItem(9), nullptr);
}

TEST_F(GeneralRecruitNodeTest, RecruitingJoinsTheRosterAndUpdatesTheCount) {
    GeneralRecruitNode* page = openPage();
    ASSERT_EQ(requestsTo("general/getCanHaveList").size(), 1u);
    EXPECT_EQ(listsOf(page), (std::vector<std::vector<int>>{{7}, {6}, {4, 5}}));
    EXPECT_EQ(page->getCountLabel()->getString(), "将领数量：3/5");
    EXPECT_EQ(page->getPrestigeLabel()->getString(), "声望：10/0（1级）");
    RecruitItem* six = page->getLists()[1]->getItem(6);
    ASSERT_NE(six, nullptr);
    EXPECT_TRUE(six->m_recruit->isEnable());
    EXPECT_FALSE(page->getLists()[0]->getItem(7)->m_recruit->isEnable());

    // The second argument picks the action: false recruits, true opens the offer's tip.
    page->onRecruitListSel(six, false);
    ASSERT_TRUE(drain());
    ASSERT_EQ(requestsTo("general/doRecruit").size(), 1u);
    EXPECT_EQ(field(requestsTo("general/doRecruit")[0], "g_id"), "6");
    EXPECT_NE(GeneralListModel::instance()->getGeneralModel(6), nullptr);
    EXPECT_EQ(page->getCountLabel()->getString(), "将领数量：4/5");
    // General 6 was the sole offer of its tier, so the tier goes with it.
    EXPECT_EQ(listsOf(page), (std::vector<std::vector<int>>{{7}, {4, 5}}));
}

TEST_F(GeneralRecruitNodeTest, PriceColoursFollowTheCoinStock) {
    // 5000 opens the 2000 tier as well, so general 8 is in the first list and coin alone keeps its
    // button disabled.
    UserData::instance()->setPrestige(5000);
    GeneralRecruitNode* page = openPage();
    // The demo role holds 8000 coin; general 8 costs 9000.
    RecruitItem* eight = page->getLists().front()->getItem(8);
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(eight->m_count->getString(), "9000");
    EXPECT_EQ(eight->m_count->getColor(), GeneralUi::kRed);
    EXPECT_EQ(eight->m_prestige->getColor(), eng::Color3B(0, 244, 11));
    EXPECT_FALSE(eight->m_recruit->isEnable());
    ResourceListModel* depot = ResourceListModel::instance();
    // Just the depot model is told of the 9500 coin. The page gets no call, so the new colour and
    // the enabled button show that it follows the model.
    depot->updateRes(reply("{\"depot|getdepotresinfo\":{\"info\":[{\"r_id\":5001,\"num\":9500}]}}"));
    eight = page->getLists().front()->getItem(8);
    EXPECT_EQ(eight->m_count->getColor(), eng::Color3B(0, 244, 11));
    EXPECT_TRUE(eight->m_recruit->isEnable());
}

TEST_F(GeneralRecruitNodeTest, TheCardOpensTheOfferTip) {
    GeneralRecruitNode* page = openPage();
    RecruitItem* five = page->getLists().back()->getItem(5);
    ASSERT_NE(five, nullptr);
    page->onRecruitListSel(five, true);
    GeneralRecruitTip* tip = nullptr;
    for (eng::Node* child : m_scene->getChildren())
        if (auto* t = dynamic_cast<GeneralRecruitTip*>(child)) tip = t;
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->getTitle(), nullptr);
    // The sheet's talents, the first chosen.
    EXPECT_EQ(tip->getTalents()->getItems().size(), 2u);
    EXPECT_EQ(tip->getTalentName()->getString(), "武圣");
    EXPECT_EQ(tip->getProperty()->getRealStr(), "统80(+2) 勇88(+1) 智45(+0)");
}

TEST_F(GeneralRecruitNodeTest, BrokenRepliesLeaveTheListAndUnknownOffersAreSkipped) {
    GeneralRecruitNode* page = openPage();
    const auto before = listsOf(page);
    // A recruit answer without its member changes nothing.
    world.game().reply("general/doRecruit", devserver::GameReply::json("{\"state\":\"1\"}"));
    page->onRecruitListSel(page->getLists()[1]->getItem(6), false);
    ASSERT_TRUE(drain());
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{commonText("CURLE_BADDATA")});
    EXPECT_EQ(listsOf(page), before);
    // State 1 without the member does not count as a success, so general 6 stays out of the
    // roster.
    EXPECT_EQ(GeneralListModel::instance()->getGeneralModel(6), nullptr);
    // An update without the offers block keeps them; offers of generals without a sheet row never show.
    EXPECT_FALSE(page->upRecruitList(reply("{\"General|upGenerals\":{}}")));
    EXPECT_EQ(listsOf(page), before);
    ASSERT_TRUE(page->upRecruitList(reply(offers({99, 4}))));
    EXPECT_EQ(listsOf(page), std::vector<std::vector<int>>{{4}});
    // General 99 is dropped from the stored offers too, not just from the drawing.
    EXPECT_EQ(page->getOffers().size(), 1u);
}

} // namespace
