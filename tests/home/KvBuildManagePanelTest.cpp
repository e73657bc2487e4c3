// The management window on the real layer against the demo world: rows per tab, a kind opened into
// its buildings and closed again, the row buttons' roads to the server, the division of the
// processing inputs as a table of cases, and the messages of gain all and produce all.
#include "BuildPanelFixture.h"

#include "home/KvBDManaList.h"
#include "home/KvBuildManagePanel.h"
#include "home/KvManaBuildItem.h"
#include "home/KvManaItem.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"
#include "ui/KvClipLayer.h"
#include "ui/KvTableView.h"

#include "engine/Array.h"
#include "engine/Clock.h"

namespace Korvane {

namespace {

// Catalogue id of the kind that woodshop() builds. It must have a record in KvHomeInfo, since
// woodshop() returns null without one, and its row appears on tab 2.
const int kWoodshop = 104007;

// One depot entry. An id left out of the list is not the same as an id with num 0: in the division
// of inputs a missing input is skipped, while one held at 0 brings the plan down to 0.
struct Stock {
    int id;
    int num;
    // Inputs for one unit as "id:amount" pairs joined by "|": "5004:2|5005:1" takes two of 5004
    // and one of 5005. Resources made from nothing carry "0".
    const char* needs;
};

// The player's depot, in place of whatever the model held.
void setDepot(const std::vector<Stock>& stock) {
    std::vector<ResourceModel*> list;
    for (const Stock& s : stock) {
        auto* r = new ResourceModel();
        r->info.id = s.id;
        r->info.name = "res" + std::to_string(s.id);
        r->info.need_res = s.needs;
        r->num = s.num;
        r->hasData = true;
        list.push_back(r);
    }
    // Replaces the whole list, so a test may call this again and nothing of the earlier stock
    // counts.
    ResourceListModel::instance()->setResources(list);
}

} // namespace

// Adds hand-made buildings to the panel fixture. A node points at its KvBuildId and that at its
// level record, both by raw pointer, so the fixture owns all three and they must outlive any panel
// that shows them.
class KvBuildManagePanelTest : public BuildPanelFixture {
protected:
    // The order matters: the nodes go before the KvBuildId objects they point at, and the base
    // fixture is torn down last. The level records are freed with the fixture object itself, after
    // the ids that refer to them.
    void TearDown() override {
        ResourceListModel::instance()->setResources({});
        // Gives back the reference taken by retain() in woodshop().
        for (KvBuild* node : m_made)
            node->release();
        m_made.clear();
        m_ids.clear();
        BuildPanelFixture::TearDown();
    }

    KvBuildManagePanel* openManage(KvHomeLayer* layer) {
        layer->openManage();
        KvBuildManagePanel* panel = layer->getManagePanel();
        eng::TestKit::step(30);
        return panel;
    }

    // An idle woodshop of its own, outside the map, with its own level record.
    KvBuild* woodshop(uint32_t capacity, uint16_t perStep, int8_t state = KvBuildId::Idle) {
        KvHomeInfo* home = KvHomeInfo::getHomeInfo();
        auto record = std::make_unique<KvBuildAttriRes>();
        // Product of the shop. The division looks up its inputs under this id in the depot, so a
        // test that wants inputs to count must list 5101 in setDepot().
        record->out1 = 5101;
        record->out3 = perStep;
        record->out4 = capacity;
        auto b = std::make_unique<KvBuildId>();
        b->res = home->getBuildRes(kWoodshop);
        b->id = kWoodshop;
        b->level = 1;
        b->state = state;
        // The raw pointer stays good after the unique_ptr is moved into m_records below, because
        // the move hands over ownership and leaves the record where it is.
        b->levelRecord = record.get();
        KvBuild* node = b->res ? KvBuild::create(b.get(), b->res->pic.c_str()) : nullptr;
        // With no catalogue record or no node, the two unique_ptrs free what was made and nothing
        // reaches the member lists, so TearDown never meets a null node. Callers assert on the
        // result.
        if (!node) return nullptr;
        // The node hangs in no map, so the fixture keeps a reference of its own until TearDown.
        node->retain();
        m_made.push_back(node);
        m_records.push_back(std::move(record));
        m_ids.push_back(std::move(b));
        return node;
    }

    std::vector<KvBuild*> m_made;
    std::vector<std::unique_ptr<KvBuildId>> m_ids;
    // Kept in the fixture because levelRecord is a bare pointer that reads from here for the whole
    // test.
    std::vector<std::unique_ptr<KvBuildAttriRes>> m_records;
};

TEST_F(KvBuildManagePanelTest, TabsListTheBuiltKindsAndOpenAKindIntoItsBuildings) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvBuildManagePanel* panel = openManage(layer);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_delegate, layer);
    KvBDManaList* list = panel->getList();
    // Livelihood: the main hall, the houses and the barracks; no batch buttons.
    ASSERT_EQ(list->getRows().size(), 3u);
    std::vector<int> kinds;
    KvManaItem* houses = nullptr;
    for (KvManaItem* row : list->getRows()) {
        kinds.push_back(row->getRes()->id);
        // The houses are found by id, not by index, because their place among the first rows is
        // not fixed.
        if (row->getRes()->id == 101001) houses = row;
    }
    // In catalogue order, by need_lv (the barracks opens at level 3).
    std::sort(kinds.begin(), kinds.end() - 1);
    // Just the first two entries were sorted, as their order between themselves is left open. The
    // last one was not touched, so 111001 must really come last; sorting all three would put it
    // before 112001 and hide a wrong order.
    EXPECT_EQ(kinds, (std::vector<int>{101001, 112001, 111001}));
    ASSERT_NE(houses, nullptr);
    // Three houses share one row: a row stands for a kind, and the label counts its buildings.
    EXPECT_EQ(houses->getCountLabel()->getString(), "3");
    EXPECT_FALSE(houses->getOutputLabel()->isVisible());
    EXPECT_FALSE(houses->getGainButton()->isVisible());
    EXPECT_FALSE(panel->getProduceAllButton()->isVisible());
    EXPECT_FALSE(panel->getGainAllButton()->isVisible());

    // Resource: the farm and the lumber yard; the quarry, never built, has no row.
    panel->onButtonClick(panel->getTab(1));
    EXPECT_EQ(panel->getCurrentTab(), 1);
    ASSERT_EQ(list->getRows().size(), 2u);
    EXPECT_TRUE(panel->getProduceAllButton()->isVisible());
    EXPECT_TRUE(panel->getGainAllButton()->isVisible());
    KvManaItem* farm = list->getRows()[0];
    EXPECT_EQ(farm->getRes()->id, 103001);
    EXPECT_TRUE(farm->getOutputLabel()->isVisible());
    const std::string line = farm->getOutputLabel()->getString();
    // rfind with position 0 can match at the start alone, so this is a prefix test. The amounts
    // after the prefix are left open.
    EXPECT_EQ(line.rfind(commonText("mana_now_product"), 0), 0u) << line;
    // Processing: nothing built.
    panel->onButtonClick(panel->getTab(2));
    EXPECT_TRUE(list->getRows().empty());
    // Switching tabs fills the list anew, so rows are fetched again from here on and farm is not
    // used any more.
    panel->onButtonClick(panel->getTab(1));

    // Opening the lumber yard's kind: scrolled to the top, then its table under a header row.
    KvManaItem* lumber = list->getRows()[1];
    list->onButtonClick(lumber->getRowButton());
    EXPECT_EQ(list->getSelected(), lumber);
    EXPECT_TRUE(list->getMarker()->isVisible());
    // Selection, marker and the touch lock take effect with the press itself, while the table
    // comes some frames later, hence the runUntil below.
    EXPECT_FALSE(list->getScroll()->isTouchEnable());
    ASSERT_TRUE(runUntil([&] { return list->getTableView() != nullptr; }));
    ASSERT_NE(list->getHeader(), nullptr);
    EXPECT_EQ(list->getHeader()->getRes(), lumber->getRes());
    EXPECT_FALSE(list->getClip()->isVisible());
    EXPECT_EQ(list->tableViewRowCount(list->getTableView()), 1);
    // The rows are reached through the table's own nodes. The cast gives null for another row
    // type, which the next line catches.
    auto* row = dynamic_cast<KvManaBuildItem*>(list->getTableView()->getRowNodes()->objectAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getBuild(), nodeOf(layer, 6));
    EXPECT_EQ(row->getLevelLabel()->getString(), "LV:1");
    EXPECT_EQ(title(row->getProductButton()), shown("Product"));
    EXPECT_EQ(title(row->getUpgradeButton()), shown("Upgrade"));
    // The header's own button closes the kind again.
    list->onButtonClick(list->getHeader()->getRowButton());
    // Closing needs no frames: the checks follow the press directly, and clip, touch and marker
    // are back as they were before the kind was opened.
    EXPECT_EQ(list->getTableView(), nullptr);
    EXPECT_EQ(list->getHeader(), nullptr);
    EXPECT_TRUE(list->getClip()->isVisible());
    EXPECT_TRUE(list->getScroll()->isTouchEnable());
    EXPECT_FALSE(list->getMarker()->isVisible());
}

// One lumber yard is taken through produce, collect and upgrade. The row, the layer and the test
// share the same KvBuildId, so a state written here is what the row draws at the next
// updateTime().
TEST_F(KvBuildManagePanelTest, BuildingRowButtonsGoThroughTheLayerAndRedrawOnItsAnswer) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvBuildManagePanel* panel = openManage(layer);
    panel->onButtonClick(panel->getTab(1));
    KvBDManaList* list = panel->getList();
    list->onButtonClick(list->getRows()[1]->getRowButton());
    ASSERT_TRUE(runUntil([&] { return list->getTableView() != nullptr; }));
    auto* row = dynamic_cast<KvManaBuildItem*>(list->getTableView()->getRowNodes()->objectAtIndex(0));
    ASSERT_NE(row, nullptr);
    KvBuildId* b = row->getBuild()->getBuildId();

    // "Product" on an idle building: command 7 from the layer.
    world.game().reply("process/doBuildOut",
                       devserver::GameReply::json(
                           "{\"state\":\"1\",\"process|dobuildout\":{\"is_ok\":1,\"start_time\":" +
                           std::to_string(eng::Clock::unixTime()) + ",\"end_time\":" +
                           std::to_string(eng::Clock::unixTime() + 600) + ",\"out\":\"5004:240:90:4\"}}"));
    row->onButtonClick(row->getProductButton());
    // Must be checked before settle(): the panel remembers the pressed row just until the answer
    // has redrawn it.
    EXPECT_EQ(panel->getRemembered(), row);
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsTo("process/doBuildOut").size(), 1u);
    EXPECT_EQ(b->state, KvBuildId::Producing);
    EXPECT_EQ(panel->getRemembered(), nullptr) << "the answer redraws the row and forgets it";
    EXPECT_EQ(title(row->getProductButton()), shown("Gain"));
    EXPECT_FALSE(row->getProductButton()->isEnable());
    EXPECT_FALSE(row->getUpgradeButton()->isEnable());

    // Ready output: the next tick enables "Gain"; pressing it collects through command 6.
    b->state = KvBuildId::OutputReady;
    // Writing the state does not touch the buttons; the row reads it when the panel ticks.
    panel->updateTime();
    EXPECT_TRUE(row->getProductButton()->isEnable());
    world.game().reply("process/getBuildOut", collected());
    row->onButtonClick(row->getProductButton());
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsTo("process/getBuildOut").size(), 1u);

    // "Upgrade" goes to command 56 and the row shows the upgrade's bar.
    b->state = KvBuildId::Idle;
    // The state is set by hand, so the upgrade starts from Idle whatever the collection left
    // behind.
    panel->updateTime();
    row->onButtonClick(row->getUpgradeButton());
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestsTo("build/upBuildLv").size(), 1u);
    EXPECT_EQ(b->state, KvBuildId::Upgrading);
    EXPECT_EQ(title(row->getUpgradeButton()), shown("OverUpgrade"));
    EXPECT_TRUE(row->getBar()->isVisible());
    // During an upgrade the bar is shown and the output text hidden, and production is locked
    // until it ends.
    EXPECT_FALSE(row->getOutputLabel()->isVisible());
    EXPECT_FALSE(row->getProductButton()->isEnable());
}

// The possible amount is the smallest stock / need over the inputs, and each shop gets its share
// by steps, capacity / amount per step, rounded down. First case: min(300 / 2, 150 / 1) = 150, ten
// steps each, so 150 * 10 / 20 = 75 for both.
TEST_F(KvBuildManagePanelTest, TheInputStockIsDividedByStepsAndTheRestIsNotHandedOut) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, uint16_t>> shops; // capacity, amount per step
        std::vector<Stock> depot;
        // Expected plannedAmount by building, in the order of shops; the check loop indexes both
        // together, so the lengths must match.
        std::vector<int> planned;
    };
    // Second case: min(200 / 2, 500 / 1) = 100 over 15 steps gives 100 * 10 / 15 = 66 and 100 * 5
    // / 15 = 33, and the one left over goes to nobody. Third case: without 5004 just 5005 limits,
    // 500 are possible, and each shop stops at its capacity of 100 or 50.
    const std::vector<Case> cases = {
        {"150 possible over 10 and 10 steps",
         {{100, 10}, {100, 10}},
         {{5101, 0, "5004:2|5005:1"}, {5004, 300, "0"}, {5005, 150, "0"}},
         {75, 75}},
        {"100 possible over 10 and 5 steps",
         {{100, 10}, {50, 10}},
         {{5101, 0, "5004:2|5005:1"}, {5004, 200, "0"}, {5005, 500, "0"}},
         {66, 33}},
        {"an input not held at all is skipped",
         {{100, 10}, {50, 10}},
         {{5101, 0, "5004:2|5005:1"}, {5005, 500, "0"}},
         {100, 50}},
        {"no record of the output: the whole capacity", {{100, 10}}, {{5004, 1, "0"}}, {100}},
        {"no amount per step: nothing planned, nothing divided by",
         {{100, 0}, {100, 0}},
         {{5101, 0, "5004:2|5005:1"}, {5004, 300, "0"}, {5005, 150, "0"}},
         {0, 0}},
    };
    for (const Case& c : cases) {
        setDepot(c.depot);
        std::vector<KvBuild*> nodes;
        for (const auto& shop : c.shops) {
            // Fresh buildings for each case, so no plan is carried over. Those of earlier cases
            // stay in the fixture until TearDown but are not passed to the new panel.
            KvBuild* node = woodshop(shop.first, shop.second);
            ASSERT_NE(node, nullptr) << c.what;
            nodes.push_back(node);
        }
        // Built from these nodes alone, so the city's own buildings take no part in the division;
        // the layer is just the delegate.
        KvBuildManagePanel* panel = KvBuildManagePanel::create(nodes, layer);
        ASSERT_NE(panel, nullptr);
        panel->onButtonClick(panel->getTab(2));
        ASSERT_EQ(panel->getList()->getRows().size(), 1u) << c.what;
        panel->distributionValue();
        for (std::size_t i = 0; i < nodes.size(); ++i)
            EXPECT_EQ(nodes[i]->getBuildId()->plannedAmount, c.planned[i]) << c.what << ", building " << i;
    }
}

TEST_F(KvBuildManagePanelTest, GainAllAndProduceAllSayWhyNothingIsSentOrOpenTheirBatch) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    // Both inputs are listed with 0 rather than left out; a missing input would be skipped and the
    // idle shop planned up to its capacity.
    setDepot({{5101, 0, "5004:2|5005:1"}, {5004, 0, "0"}, {5005, 0, "0"}});
    KvBuild* idle = woodshop(100, 10);
    KvBuild* busy = woodshop(100, 10, KvBuildId::Producing);
    ASSERT_TRUE(idle && busy);
    KvBuildManagePanel* panel = KvBuildManagePanel::create({idle, busy}, layer);
    panel->showInScene(false);
    panel->onButtonClick(panel->getTab(2));
    // Nothing ready to collect.
    panel->onButtonClick(panel->getGainAllButton());
    EXPECT_EQ(tipText(), homeText("home_14"));
    // The one idle shop is planned 0: short of input.
    panel->onButtonClick(panel->getProduceAllButton());
    EXPECT_EQ(idle->getBuildId()->plannedAmount, 0);
    EXPECT_EQ(tipText(), homeText("home_15"));
    EXPECT_EQ(find<KvBuildReport>(), nullptr);
    // No idle building at all.
    idle->getBuildId()->state = KvBuildId::Producing;
    panel->onButtonClick(panel->getProduceAllButton());
    EXPECT_EQ(tipText(), homeText("home_16"));

    // With stock the idle one is produced in a batch; a ready one is collected in a batch.
    setDepot({{5101, 0, "5004:2|5005:1"}, {5004, 300, "0"}, {5005, 150, "0"}});
    idle->getBuildId()->state = KvBuildId::Idle;
    panel->onButtonClick(panel->getProduceAllButton());
    KvBuildReport* batch = find<KvBuildReport>();
    ASSERT_NE(batch, nullptr);
    EXPECT_FALSE(batch->isCollect());
    ASSERT_EQ(batch->getPending().size(), 1u);
    EXPECT_EQ(batch->getPending()[0], idle);
    // The busy shop has no share: 150 are possible and the idle one takes its full 100. Split
    // between two shops it would have been 75.
    EXPECT_EQ(KvBuildReport::productAmount(idle->getBuildId()), 100);
    // Closed before any frame has run, so the first request is still waiting. The end of the test
    // checks that it never leaves.
    batch->removeFromParentAndCleanup(true);
    busy->getBuildId()->state = KvBuildId::Full;
    busy->getBuildId()->produced = 40;
    panel->updateTime();
    EXPECT_TRUE(panel->getGainAllButton()->isEnable());
    EXPECT_TRUE(panel->getList()->getRows()[0]->getGainButton()->isVisible());
    panel->onButtonClick(panel->getGainAllButton());
    batch = find<KvBuildReport>();
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(batch->isCollect());
    EXPECT_EQ(batch->getPending(), std::vector<KvBuild*>{busy});
    batch->removeFromParentAndCleanup(true);
    // The state stays Full and just the amount drops to 0, so the button must follow what there is
    // to collect.
    busy->getBuildId()->produced = 0;
    panel->updateTime();
    EXPECT_FALSE(panel->getGainAllButton()->isEnable());
    EXPECT_TRUE(homeRoutes().empty()) << "a closed batch sends nothing";
    // Thirty frames are well past the 0.2 s before a batch's first request, so a timer that
    // outlived its window would show up here.
    eng::TestKit::step(30);
    EXPECT_TRUE(homeRoutes().empty());
}

} // namespace Korvane
