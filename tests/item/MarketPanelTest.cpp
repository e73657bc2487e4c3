// The depot market window against the demo world: its pages and tabs, the levy list, query, toasts
// and gains (the coin gained, not the balance), broken levy replies, the resources page's filter,
// grid and capacity, and the sale panel's slider and command 50.
#include "ItemTestFixture.h"

#include "home/KvHomeSeams.h"
#include "item/CommonUseUnit.h"
#include "item/MarketItem.h"
#include "item/MarketListNode.h"
#include "item/MarketNode.h"
#include "item/MarketPanel.h"
#include "item/ResourceBuyItem.h"
#include "item/ResourceItem.h"
#include "item/ResourceListBuy.h"
#include "item/ResourceListNode.h"
#include "item/ResourceNode.h"
#include "item/ResourceSellPanl.h"
#include "model/KvHomeInfo.h"
#include "model/ResourceListModel.h"
#include "ui/KvMessageTip.h"
#include "ui/KvScrollLayer.h"

#include "engine/AutoreleasePool.h"
#include "engine/ControlSlider.h"
#include "frame/KvJsonParser.h"

#include <gtest/gtest.h>

#include <map>

using namespace Korvane;

namespace {

// Five entries go in and three come out: the string and the number are skipped. A missing max_num
// reads as 0, while -4 is kept as it is, so a caller has to deal with negative limits itself. An
// object without info and a null block both give an empty list.
TEST(CommonUseUnitTest, ReadsTheObjectEntriesAndSkipsTheRest) {
    eng::Dictionary* block = KvJsonParser::readJsonObject(
        "{\"info\":[{\"r_id\":\"5003\",\"max_num\":\"30\"},\"x\",7,{\"r_id\":\"9\"},{\"max_num\":\"-4\"}]}");
    std::vector<CommonUseUnit> units = CommonUseUnit::readList(block);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].r_id, 5003);
    EXPECT_EQ(units[0].max_num, 30);
    EXPECT_EQ(units[1].r_id, 9);
    EXPECT_EQ(units[1].max_num, 0);
    EXPECT_EQ(units[2].max_num, -4);
    EXPECT_TRUE(CommonUseUnit::readList(KvJsonParser::readJsonObject("{}")).empty());
    EXPECT_TRUE(CommonUseUnit::readList(nullptr).empty());
    eng::AutoreleasePool::instance().drain(); // no frame runs here to let the parsed replies go
}

// Opens the window on a scene against the demo world. A test can put canned replies in front of
// that world with answerWith, then read the outcome from the requests sent, the toast, the
// floating texts and the dialogs.
class MarketPanelTest : public KvItemTest::ItemTestFixture {
protected:
    void SetUp() override {
        ItemTestFixture::SetUp();
        for (const char* name : {"com_tab_normal.png", "com_tab_choose.png", "com_tab_disable.png"})
            addFrame(name, 60, 24);
        addFrame("market_depot_line0.png", 200, 10);
        addFrame("market_depot_line1.png", 200, 10);
        addFrame("market_depot_line_btn.png", 20, 20);
        addFrame("com_grid_sel_lit.png", 94, 32);
    }
    // The tip and the resource model are reached through shared accessors, so whatever a test
    // leaves in them would show up in the next one. They are cleared before the base fixture goes
    // down.
    void TearDown() override {
        KvMessageTip::reset();
        ResourceListModel::instance()->clearData();
        ItemTestFixture::TearDown();
    }

    // Returns the window after its opening requests have been answered, or null if init refuses
    // the page. A test that needs the state before the replies has to build the panel by hand
    // instead.
    MarketPanel* open(int page) {
        auto* panel = new MarketPanel();
        if (!panel->init(page)) {
            delete panel;
            return nullptr;
        }
        // From here the scene is what keeps the panel, so the returned pointer is good only while
        // the panel stays attached or the test holds a reference of its own.
        panel->autorelease();
        panel->showInParent(m_scene, false);
        eng::TestKit::step();
        drain();
        return panel;
    }
    // Sets the reply for one route, and the canned replies of earlier calls stay in force. A
    // second call for the same route replaces its body. The map is read when a request arrives, so
    // call this before the request is handled.
    void answerWith(const std::string& route, const std::string& body) {
        m_canned[route] = body;
        world.game().setHandler([this](const devserver::GameRequest& request) {
            auto canned = m_canned.find(request.route);
            if (canned != m_canned.end()) return devserver::GameReply::json(canned->second);
            std::optional<devserver::GameReply> reply = world.answer(request);
            // A route that is neither canned nor known to the demo world gets a state error, so
            // each request has some reply.
            return reply ? *reply : devserver::GameReply::stateError("report_msg_4");
        });
    }
    // The rows' limits in list order, so one comparison checks both the order and the values.
    static std::vector<int> limits(MarketNode* node) {
        std::vector<int> out;
        for (MarketItem* item : node->getList()->getItems())
            out.push_back(item->getRes().limit);
        return out;
    }
    // Gives an empty string when there is no tip, when it is not attached to a parent or when it
    // has no label, so a toast that has gone cannot pass for a current one.
    static std::string toast() {
        KvMessageTip* tip = KvMessageTip::sharedTip();
        return tip && tip->getParent() && tip->getLabel() ? tip->getLabel()->getString() : std::string();
    }
    // The added ampersands let a search match a whole parameter even at either end of the body:
    // "&num=7&" is found in "r_id=5005&num=7" but not in "r_id=5005&num=70".
    static std::string body(const devserver::GameRequest& r) { return "&" + r.body + "&"; }

    std::map<std::string, std::string> m_canned;
};

TEST_F(MarketPanelTest, TheLevyPageListsTheGoodsInThreeColumns) {
    MarketPanel* panel = open(MarketPanel::Market);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(requestsTo("depot/getDepotInfo").size(), 1u);
    // Opening the levy page reads the depot with get_res=0 and asks for the levy limits, once
    // each.
    EXPECT_NE(body(requestsTo("depot/getDepotInfo")[0]).find("&get_res=0&"), std::string::npos);
    EXPECT_EQ(requestsTo("depot/getCommonUse").size(), 1u);
    MarketNode* node = panel->getMarketNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(panel->getResourceNode(), nullptr);
    const std::vector<MarketItem*>& rows = node->getList()->getItems();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getRes().resourceId, 5003);
    EXPECT_EQ(rows[0]->getNameLabel()->getString(), "粮食");
    EXPECT_EQ(rows[0]->getLimitLabel()->getString(), "300");
    EXPECT_EQ(limits(node), (std::vector<int>{300, 200, 0}));
    EXPECT_FALSE(rows[0]->getButton()->isEnable());
    // Three columns share the window's width less 42. With a width of 480 a cell would be (480 -
    // 12 - 30) / 3 = 146, and neighbouring rows stand exactly one cell apart.
    const float cell = (eng::Director::instance()->getWinSize().width - 12 - 30) / 3;
    EXPECT_FLOAT_EQ(rows[1]->getPositionX() - rows[0]->getPositionX(), cell);
    EXPECT_FLOAT_EQ(rows[0]->getPositionY(), 0);
}

TEST_F(MarketPanelTest, TheLevyHandsInWithinTheLimitsAndShowsTheCoinGained) {
    MarketPanel* panel = open(MarketPanel::Market);
    ASSERT_NE(panel, nullptr);
    MarketNode* node = panel->getMarketNode();
    // Read after open() has drained, so the depot's reply is already in the model. The check that
    // it is above 0 matters: only with an earlier balance can the text below tell the coin gained
    // from the coin held.
    const int coin = ResourceListModel::instance()->getCoin();
    ASSERT_GT(coin, 0);
    const int boom = UserData::instance()->getBoom();
    const int points = UserData::instance()->getSkillPoint();
    // Food 500 against 300, wood 300 against 200, stone held but its limit is 0.
    EXPECT_EQ(node->levyQuery(), "add_res[0][0]=5003&add_res[0][1]=300&add_res[1][0]=5004&add_res[1][1]=200");
    node->onButtonClick(node->getLevyButton());
    drain();
    std::vector<devserver::GameRequest> sent = requestsTo("depot/doLevy");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(body(sent[0]).find("&add_res[1][1]=200&"), std::string::npos);
    // The reply brings new limits and the list is redrawn from them. The second buyHandler() below
    // depends on these zeros.
    EXPECT_EQ(limits(node), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(UserData::instance()->getBoom(), boom + 50);
    EXPECT_EQ(UserData::instance()->getSkillPoint(), points + 10);
    ASSERT_FALSE(floatTexts().empty());
    // The gain of 1000 is shown and not the new balance, which the next line checks as coin +
    // 1000.
    EXPECT_EQ(floatTexts().back(), "繁荣度 +50\n技能点 +10\n银币 +1000");
    EXPECT_EQ(ResourceListModel::instance()->getCoin(), coin + 1000);

    // Everything held is at its limit 0 now: nothing is sent.
    node->buyHandler();
    drain();
    EXPECT_EQ(requestsTo("depot/doLevy").size(), 1u);
    EXPECT_EQ(toast(), "市场今日已不再收购您拥有的物资");
}

// Two ways for goods to drop out of the query: the player holds none of them, or their limit is
// below zero. The junk string in the first reply makes no row, so two rows remain.
TEST_F(MarketPanelTest, ALevyOfGoodsNotHeldSendsNothingAndNegativeLimitsAreNeverSent) {
    answerWith("depot/getCommonUse",
               "{\"state\":\"1\",\"depot|getcommonuse\":{\"info\":[{\"r_id\":\"5101\",\"max_num\":"
               "\"30\"},{\"r_id\":\"8888\",\"max_num\":\"9\"},\"junk\"]}}");
    MarketPanel* panel = open(MarketPanel::Market);
    ASSERT_NE(panel, nullptr);
    MarketNode* node = panel->getMarketNode();
    ASSERT_EQ(node->getList()->getItems().size(), 2u);
    node->buyHandler();
    drain();
    EXPECT_TRUE(requestsTo("depot/doLevy").empty());
    // This differs from the toast for goods that are held but have a limit of 0: here none of the
    // listed goods is held at all.
    EXPECT_EQ(toast(), "您没有可以征收的物资");

    answerWith("depot/getCommonUse",
               "{\"state\":\"1\",\"depot|getcommonuse\":{\"info\":[{\"r_id\":\"5003\",\"max_num\":"
               "\"-5\"},{\"r_id\":\"5004\",\"max_num\":\"7\"}]}}");
    // Asks for the limits again on the same page, so the second canned reply replaces the rows
    // without reopening the window.
    node->getCommonUse();
    drain();
    // Indices count only the goods that are sent. 5003 with -5 is left out, so 5004 takes index 0,
    // and its 300 held are cut to the limit of 7.
    EXPECT_EQ(node->levyQuery(), "add_res[0][0]=5004&add_res[0][1]=7");
}

TEST_F(MarketPanelTest, BrokenLevyRepliesShowBadDataAndKeepTheList) {
    MarketPanel* panel = open(MarketPanel::Market);
    ASSERT_NE(panel, nullptr);
    MarketNode* node = panel->getMarketNode();
    // The state says success but the depot|dolevy member is absent. That counts as bad data: a
    // dialog opens, the old limits stay and no gain floats.
    answerWith("depot/doLevy", "{\"state\":\"1\"}");
    node->buyHandler();
    drain();
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getText(), "数据错误，请稍后再试");
    EXPECT_EQ(limits(node), (std::vector<int>{300, 200, 0}));
    EXPECT_TRUE(floatTexts().empty());
    // A reply without info empties the list; one with nothing gained floats an empty text.
    answerWith("depot/doLevy", "{\"state\":\"1\",\"depot|dolevy\":{\"boom\":\"0\"}}");
    node->buyHandler();
    drain();
    EXPECT_TRUE(node->getList()->getItems().empty());
    ASSERT_FALSE(floatTexts().empty());
    EXPECT_EQ(floatTexts().back(), "");
}

// Switching tabs replaces the page, so at most one of getMarketNode() and getResourceNode() is
// non-null after a switch. A page pointer taken before a switch must not be used after it.
TEST_F(MarketPanelTest, TabsBuildOnePageAtATimeAndPageOneNeverAsksForTheLevy) {
    MarketPanel* panel = open(MarketPanel::Resources);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPage(), MarketPanel::Resources);
    EXPECT_TRUE(requestsTo("depot/getCommonUse").empty());
    ResourceNode* resources = panel->getResourceNode();
    ASSERT_NE(resources, nullptr);
    // Pressing the tab of the page already shown keeps the same node, so its list and choice are
    // not thrown away.
    panel->onButtonClick(panel->getTab(MarketPanel::Resources));
    EXPECT_EQ(panel->getResourceNode(), resources);
    panel->onButtonClick(panel->getTab(MarketPanel::Market));
    drain();
    EXPECT_EQ(panel->getResourceNode(), nullptr);
    ASSERT_NE(panel->getMarketNode(), nullptr);
    EXPECT_EQ(panel->getTab(MarketPanel::Market)->getUpFrameName(), "com_tab_choose.png");
    EXPECT_EQ(panel->getTab(MarketPanel::Resources)->getUpFrameName(), "com_tab_normal.png");
    EXPECT_FLOAT_EQ(panel->getBox()->getContentSize().height, 200);
    EXPECT_EQ(requestsTo("depot/getCommonUse").size(), 1u);
    // Both presses come before a drain, so the resources page built by the first is replaced while
    // its requests may still be waiting.
    panel->onButtonClick(panel->getTab(MarketPanel::Resources));
    panel->onButtonClick(panel->getTab(MarketPanel::Market));
    drain();
    // Each new levy page asks again.
    EXPECT_EQ(requestsTo("depot/getCommonUse").size(), 2u);
}

// Of the six records, 5001 and 5002 are left out as coin and money, and 5004 because its count is
// 0. That leaves 5003, 5005 and 5101 in the order of the reply.
TEST_F(MarketPanelTest, TheResourcesPageLeavesOutCoinMoneyAndEmptyOnesAndRewritesTheCapacity) {
    answerWith(
        "depot/getDepotInfo",
        "{\"state\":\"1\",\"depot|getdepotinfo\":{\"max_depot\":\"5000\",\"info\":[{\"r_id\":\"5001\","
        "\"num\":"
        "\"10\"},{\"r_id\":\"5002\",\"num\":\"10\"},{\"r_id\":\"5003\",\"num\":\"4\"},{\"r_id\":\"5004\","
        "\"num\":\"0\"},{\"r_id\":\"5005\",\"num\":\"6\"},{\"r_id\":\"5101\",\"num\":\"3\"}]}}");
    // The page is built before 46 has answered: it shows what the model held (0 on a fresh start),
    // then the capacity 46 brought.
    const int before = ResourceListModel::instance()->getCapacity();
    // If the model already held 5000, the label check after the drain would pass even when nothing
    // rewrote the label.
    ASSERT_NE(before, 5000);
    // Built by hand because open() drains, and the reply would then have replaced the first
    // capacity before it could be read.
    auto* panel = new MarketPanel();
    ASSERT_TRUE(panel->init(MarketPanel::Resources));
    panel->autorelease();
    panel->showInParent(m_scene, false);
    ResourceNode* page = panel->getResourceNode();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCapacityLabel()->getString(), "仓库容量：" + std::to_string(before));
    drain();
    EXPECT_EQ(page->getCapacityLabel()->getString(), "仓库容量：5000");
    std::vector<int> ids;
    for (ResourceItem* row : page->getList()->getItems())
        ids.push_back(row->getResourceId());
    EXPECT_EQ(ids, (std::vector<int>{5003, 5005, 5101}));
    EXPECT_EQ(page->getList()->getItems()[1]->getNumLabel()->getString(), "6");
}

// Checks the wrap at four columns from both sides: indices 0 to 3 share a row, and index 4 starts
// the next one.
TEST_F(MarketPanelTest, FourResourcesMakeOneRowAndFiveTwo) {
    // The records handed to the list come from the model, so the depot has to be read and its
    // reply drained before they are looked up.
    ResourceListModel::instance()->getDepotResInfo();
    drain();
    ResourceListModel* depot = ResourceListModel::instance();
    // The list shows the records it is given; the page's filter is tested above.
    std::vector<ResourceModel*> records;
    for (int id : {5003, 5004, 5005, 5101, 5001})
        records.push_back(depot->getResourceModel(id));
    for (std::size_t count : {4u, 5u}) {
        ResourceListNode* list = ResourceListNode::create();
        ASSERT_NE(list, nullptr);
        m_scene->addChild(list);
        list->setRes(std::vector<ResourceModel*>(records.begin(), records.begin() + count));
        list->show();
        ASSERT_EQ(list->getItems().size(), count);
        EXPECT_FLOAT_EQ(list->getItems()[0]->getPositionY(), list->getItems()[3]->getPositionY());
        if (count == 5) {
            // The fifth item sits one kRowStep lower, y falling from row to row, and returns to
            // the x of the first column.
            EXPECT_FLOAT_EQ(list->getItems()[0]->getPositionY() - list->getItems()[4]->getPositionY(),
                            ResourceListNode::kRowStep);
            EXPECT_FLOAT_EQ(list->getItems()[4]->getPositionX(), list->getItems()[0]->getPositionX());
        }
        list->removeFromParent();
    }
}

// Follows one sale from the choice of a row to the redrawn page: 7 of the 100 stone are sold at 1
// each.
TEST_F(MarketPanelTest, SellingNeedsAChoiceAndTheSliderSetsTheCountAndTheTotal) {
    MarketPanel* panel = open(MarketPanel::Resources);
    ASSERT_NE(panel, nullptr);
    ResourceNode* page = panel->getResourceNode();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getList()->getItems().size(), 3u); // food 500, wood 300, stone 100
    page->onButtonClick(page->getSellButton());
    EXPECT_EQ(toast(), "请先选择要出售的资源");

    ResourceItem* stone = page->getList()->getItems()[2];
    page->getList()->onButtonClick(stone->getButton());
    EXPECT_EQ(page->getSelectedId(), 5005);
    // The selection frame is attached to the chosen row itself, so its parent tells which row is
    // marked.
    EXPECT_EQ(page->getList()->getSelectionFrame()->getParent(), stone);
    // Scrolling keeps the choice.
    page->getList()->onScrollY(-5);
    EXPECT_EQ(page->getList()->getSelectedItem(), stone);
    page->onButtonClick(page->getSellButton());
    ResourceSellPanl* sale = nullptr;
    // The page keeps no getter for the sale panel here, so the test looks for it among the scene's
    // children, where the sell button put it.
    for (eng::Node* child : m_scene->getChildren())
        if (auto* p = dynamic_cast<ResourceSellPanl*>(child)) sale = p;
    ASSERT_NE(sale, nullptr);
    // The slider's top is the amount held, so the count cannot go past what the player has.
    EXPECT_FLOAT_EQ(sale->getSlider()->getMaximumValue(), 100);
    EXPECT_EQ(sale->getHeldLabel()->getString(), "0/100");
    EXPECT_FALSE(sale->getOkButton()->isEnable());
    // The slider gives fractions and the count drops them: 0.9 becomes 0 and leaves the button
    // disabled, while 7.6 becomes 7. Rounding would offer 8 here.
    sale->getSlider()->setValue(0.9f);
    EXPECT_EQ(sale->getCount(), 0);
    EXPECT_FALSE(sale->getOkButton()->isEnable());
    sale->getSlider()->setValue(7.6f);
    EXPECT_EQ(sale->getCount(), 7);
    EXPECT_TRUE(sale->getOkButton()->isEnable());
    EXPECT_EQ(sale->getHeldLabel()->getString(), "7/100");
    EXPECT_EQ(sale->getCountLabel()->getString(), "7");
    EXPECT_EQ(sale->getTotalLabel()->getString(), "7"); // stone sells at 1
    // A successful sale takes the panel off the scene, which could free it. This reference keeps
    // it alive for the getParent() check, and the release() below pairs with it.
    sale->retain();
    sale->onButtonClick(sale->getOkButton());
    drain();
    std::vector<devserver::GameRequest> sent = requestsTo("depot/sellRes");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(body(sent[0]).find("&r_id=5005&num=7&"), std::string::npos);
    EXPECT_EQ(sale->getParent(), nullptr);
    sale->release();
    ASSERT_FALSE(floatTexts().empty());
    EXPECT_EQ(floatTexts().back(), "银币 +7");
    // The depot notice redrew the page with what is left.
    EXPECT_EQ(page->getList()->getItems()[2]->getNumLabel()->getString(), "93");
}

TEST_F(MarketPanelTest, ASaleReplyWithoutItsMemberKeepsThePanelOpen) {
    // As with the levy, a state of 1 without the command's own member is treated as bad data. The
    // panel then stays on the scene and a dialog opens.
    answerWith("depot/sellRes", "{\"state\":\"1\"}");
    ResourceListModel::instance()->getDepotResInfo();
    drain();
    ResourceModel* food = ResourceListModel::instance()->getResourceModel(5003);
    ASSERT_NE(food, nullptr);
    auto* sale = new ResourceSellPanl();
    ASSERT_TRUE(sale->init(food));
    sale->autorelease();
    sale->showInParent(m_scene, false);
    // Sets the count to 1 directly, without the slider, so that pressing the button has something
    // to sell.
    sale->valueChanged(1);
    sale->onButtonClick(sale->getOkButton());
    drain();
    EXPECT_EQ(sale->getParent(), m_scene);
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getText(), "数据错误，请稍后再试");
    auto* empty = new ResourceSellPanl();
    EXPECT_FALSE(empty->init(nullptr));
    // A panel without a resource refuses to init. It was never handed to the pool or a parent, so
    // the test drops its only reference itself.
    empty->release();
}

// gainsText takes boom, skill points and coin in that order. Zero values are left out along with
// their line break, so three zeros give an empty string.
TEST_F(MarketPanelTest, GainsShowOnlyTheNonZeroLinesAndTheDepotBlockGivesTheCoin) {
    EXPECT_EQ(MarketNode::gainsText(0, 0, 0), "");
    EXPECT_EQ(MarketNode::gainsText(0, 0, 40), "银币 +40");
    EXPECT_EQ(MarketNode::gainsText(3, 2, 40), "繁荣度 +3\n技能点 +2\n银币 +40");
    EXPECT_EQ(MarketNode::gainsText(3, 0, 0), "繁荣度 +3");
    struct Case {
        const char* reply;
        int coin;
    };
    // The coin is the num of record 5001, wherever it stands in info: 77 is found behind 5003. The
    // block is found under differing names and letter case. Without info, without 5001 or without
    // a block the result is 0.
    const Case cases[] = {
        {"{\"depot|getdepotupresinfo\":{\"info\":[{\"r_id\":\"5003\",\"num\":\"1\"},{\"r_id\":\"5001\","
         "\"num\":\"77\"}]}}",
         77},
        {"{\"Depot|getDepotInfo\":{\"info\":[{\"r_id\":\"5001\",\"num\":\"5\"}]}}", 5},
        {"{\"depot|getdepotinfo\":{\"max_depot\":\"9\"}}", 0},
        {"{\"depot|getdepotresinfo\":{\"info\":[{\"r_id\":\"5002\",\"num\":\"5\"}]}}", 0},
        {"{}", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarketNode::getLevySilve(KvJsonParser::readJsonObject(c.reply)), c.coin) << c.reply;
}

TEST_F(MarketPanelTest, TheBuyListShowsEachResourceOnceWithCountsFromOne) {
    ResourceListModel::instance()->getDepotResInfo();
    drain();
    ResourceListModel* depot = ResourceListModel::instance();
    ResourceListBuy* list = ResourceListBuy::create();
    ASSERT_NE(list, nullptr);
    m_scene->addChild(list);
    // 5003 is passed twice and gives a single row, so the list has two rows, one kRowStep apart.
    list->setRes(
        {depot->getResourceModel(5003), depot->getResourceModel(5004), depot->getResourceModel(5003)});
    list->show();
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_FLOAT_EQ(list->getItems()[0]->getPositionY() - list->getItems()[1]->getPositionY(),
                    ResourceListBuy::kRowStep);
    auto* row = dynamic_cast<ResourceBuyItem*>(list->getItems()[0]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getCount(), 1);
    // An x scale of -1 mirrors the button, so it points the opposite way.
    EXPECT_FLOAT_EQ(row->getMoreButton()->getScaleX(), -1);
    // The count goes from 1 to 0 on the first press and stays at 0 on the second. Had it gone to
    // -1, the three presses below would end at 2 and not at 3.
    row->onButtonClick(row->getLessButton());
    row->onButtonClick(row->getLessButton());
    EXPECT_EQ(row->getCount(), 0);
    for (int i = 0; i < 3; ++i)
        row->onButtonClick(row->getMoreButton());
    EXPECT_EQ(row->getCount(), 3);
    EXPECT_EQ(row->getCountLabel()->getString(), "3");
}

// Opens the window the way the home city does, through the kMarket seam with a parent and a page,
// and checks that the page number arrives unchanged.
TEST_F(MarketPanelTest, TheHomeCitySeamOpensTheWindowOnTheAskedPage) {
    for (int page : {MarketPanel::Market, MarketPanel::Resources}) {
        KvHomeSeams::windows().call(KvHomeSeams::kMarket, m_scene, page);
        MarketPanel* panel = nullptr;
        for (eng::Node* child : m_scene->getChildren())
            if (auto* p = dynamic_cast<MarketPanel*>(child)) panel = p;
        ASSERT_NE(panel, nullptr) << page;
        EXPECT_EQ(panel->getPage(), page);
        EXPECT_EQ(panel->getMarketNode() != nullptr, page == MarketPanel::Market);
        drain();
        // The window has to leave the scene before the next round, or the search through the
        // children could find this one as well as the new one.
        panel->removeFromParent();
        eng::TestKit::step();
    }
}

TEST_F(MarketPanelTest, ALevyReplyAfterTheWindowClosedChangesNothing) {
    MarketPanel* panel = open(MarketPanel::Market);
    ASSERT_NE(panel, nullptr);
    const int boom = UserData::instance()->getBoom();
    // No drain follows, so the levy is still unanswered when the window is removed.
    panel->getMarketNode()->buyHandler();
    panel->removeFromParentAndCleanup(true);
    eng::TestKit::step();
    // Any reply comes in now, with the page gone. It must touch neither the user data nor the
    // screen, so boom is compared and both the floating texts and the dialogs must be empty.
    drain();
    // Dropped while queued or answered to nobody: either way nothing is applied.
    EXPECT_LE(requestsTo("depot/doLevy").size(), 1u);
    EXPECT_EQ(UserData::instance()->getBoom(), boom);
    EXPECT_TRUE(floatTexts().empty());
    EXPECT_TRUE(openDialogs().empty());
}

TEST_F(MarketPanelTest, TheDemandIsTheHousesNeedTimesTheVipShare) {
    // The houses and the VIP level are set up before the window opens, because the rows take their
    // demand from them as the list is built.
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    ASSERT_TRUE(home->load());
    ASSERT_TRUE(home->loadbuild("builds.txt"));
    UserData::instance()->setVipLv(2);
    const int houses = home->getNeedMaxResource(5003);
    const int share = UserData::instance()->getVIPInfo(2).max_people_use;
    // Both factors must be above 0, otherwise the product would be 0 and a demand that was never
    // worked out would pass. With a need of 20 and a share of 3, the row would show 60.
    ASSERT_GT(houses, 0);
    ASSERT_GT(share, 0);
    MarketPanel* panel = open(MarketPanel::Market);
    ASSERT_NE(panel, nullptr);
    const std::vector<MarketItem*>& rows = panel->getMarketNode()->getList()->getItems();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->getRes().demand, houses * share);
    EXPECT_EQ(rows[0]->getDemandLabel()->getString(), std::to_string(houses * share));
    // The home info comes from a shared accessor, so the loaded builds are cleared here to keep
    // them from adding demand in other tests.
    home->clearbuild();
}

} // namespace
