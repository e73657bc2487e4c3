// The home city's tutorial hooks on the real layer against the demo world: the catalogue tutorial
// (the step's kind preselected, its targets registered, the building proposed on the step's cell
// with the bar's confirm as the next target), the highlight buttons by mode and their clicks, the
// ring's targets, the drag target put back after a failed move, and the queue's close tab taking
// its touch before the map.
#include "BuildPanelFixture.h"

#include "frame/KvJsonParser.h"
#include "frame/KvNodeHelper.h"
#include "frame/net/PostInfo.h"
#include "home/KvCateItem.h"
#include "home/KvCateList.h"
#include "home/KvCatePanel.h"
#include "model/Errand.h"
#include "model/KvBuildRes.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

const int kGuideQuest = 7;

void setQuest(int record, int id) {
    const std::string info = id ? "{\"id\":" + std::to_string(record) + ",\"e_id\":" + std::to_string(id) +
                                      ",\"e_type\":1,\"status\":0,\"completion_status\":[[0,0]]}"
                                : "";
    const std::string del = id ? "" : std::to_string(record);
    const std::string reply =
        "{\"state\":1,\"Errand|upCurErrandInfo\":{\"info\":[" + info + "],\"del\":[" + del + "]}}";
    Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(reply.c_str()));
}

eng::Node* target(int id, int sub) {
    Errand::GuideBtnData* data = Errand::instance()->getGuideBtnData(id, sub);
    return data ? data->node : nullptr;
}

} // namespace

class KvHomeGuideTest : public BuildPanelFixture {
protected:
    void TearDown() override {
        Errand* errand = Errand::instance();
        errand->closeGuide();
        errand->setCurStep(stepData());
        setQuest(71, 0);
        BuildPanelFixture::TearDown();
    }

    // The catalogue tutorial's step 8 of guide 7 running.
    void startCatalogueGuide() {
        setQuest(71, kGuideQuest);
        Errand* errand = Errand::instance();
        errand->closeGuide();
        errand->setCurStep(errand->getGuideData(kGuideQuest).steps[0]);
    }
};

TEST_F(KvHomeGuideTest, TheCatalogueTutorialPicksItsKindAndPlacesItOnTheStepsCell) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    startCatalogueGuide();
    Errand* errand = Errand::instance();
    ASSERT_TRUE(errand->isCateGuide());

    // The build button's tab 0 is replaced by the step's kind: the lumber yard, on the resource tab.
    KvHomeMenuLayer* menu = KvHomeScene::current()->getMenu();
    menu->onButtonClick(menu->getBuildButton());
    KvCatePanel* panel = find<KvCatePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCurrentTab(), 1);
    KvCateItem* lumber = panel->getList()->getSelected();
    ASSERT_NE(lumber, nullptr);
    EXPECT_EQ(lumber->getRes()->id, 103004);
    EXPECT_EQ(panel->getGuideState(), 2) << "the first selection was made for the tutorial";
    EXPECT_EQ(target(205065, 21), lumber->getButton());
    EXPECT_EQ(target(205003, 21), panel->getCreateButton());
    EXPECT_EQ(errand->getGuideButton(101008), panel->getTab(2));
    EXPECT_EQ(errand->getGuideButton(101010), panel->getTab(3));
    // In the tutorial the selected cell may be pressed again; it ends the selection step.
    panel->getList()->onButtonClick(lumber->getButton());
    EXPECT_EQ(panel->getGuideState(), 0);

    // "Create": proposed on the step's cell (column 30, row 40 lowered by the footprint), the
    // confirm button registered as the next target.
    panel->onButtonClick(panel->getCreateButton());
    KvBuild* proposal = layer->getProposal();
    ASSERT_NE(proposal, nullptr);
    const KvBuildId* b = proposal->getBuildId();
    eng::Point cell = nodeToPoint(30, 40 + (b->size() - 1) * 2);
    cell.y -= static_cast<float>(b->size() - 1) * kHalfTile;
    int row = 0;
    EXPECT_EQ(b->anchor(), KvBuildId::snapToGrid(cell, b->size(), &row));
    EXPECT_EQ(target(205005, 0), layer->getBuildTip()->getConfirmButton());
}

TEST_F(KvHomeGuideTest, HighlightButtonsByModeAndTheirClicks) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    // The ring's tutorial targets are registered once the city is loaded.
    EXPECT_EQ(target(119001, 0), layer->getRing()->getProduceButton());
    EXPECT_EQ(target(119002, 0), layer->getRing()->getUpgradeButton());
    EXPECT_EQ(target(205010, 0), layer->getRing()->getMoveButton());

    // Filters: the lumber yard is idle, the farm producing.
    EXPECT_TRUE(layer->getHaveBuildLight(3004, 1, 1, 1));
    EXPECT_FALSE(layer->getHaveBuildLight(3004, 1, 1, 2));
    EXPECT_TRUE(layer->getHaveBuildLight(3001, 2, 1, 2));
    EXPECT_FALSE(layer->getHaveBuildLight(3004, 2, 1, 0)) << "no lumber yard of level 2";

    KvBuild* lumber = nodeOf(layer, 6);
    KvButton* select = layer->getBuildLight(3004, 1, 1, 0);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getTag(), 1);
    EXPECT_EQ(select->getUserData(), lumber);
    EXPECT_EQ(select->getParent(), layer->getMapNode());
    // Tag 1: the button goes, the node is selected with the bar and ring, the drawer hides.
    select->retain();
    layer->onButtonClick(select);
    EXPECT_EQ(select->getParent(), nullptr);
    select->release();
    EXPECT_EQ(layer->getSelected(), lumber);
    EXPECT_EQ(layer->getBuildTip()->m_mode, KvBuildTip::Selected);
    EXPECT_FALSE(KvHomeScene::current()->getMenu()->getMenuButton()->isVisible());
    layer->cancelSprSel();

    // Mode 3: the drag target with its ground marker; mode 4: the move light, decorations hidden.
    KvButton* drag = layer->getBuildLight(3004, 1, 3, 0);
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(layer->getBuildTip()->getGuideDrag(), drag);
    ASSERT_NE(layer->getBuildTip()->getGuideEarth(), nullptr);
    EXPECT_EQ(layer->getBuildTip()->getGuideEarth()->getParent(), layer);
    KvButton* move = layer->getBuildLight(3004, 1, 4, 0);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(layer->getBuildTip()->getGuideDrag(), move);
    EXPECT_TRUE(move->m_draggable);

    // Tag 2 collects through command 6.
    world.game().reply("process/getBuildOut", collected());
    KvButton* gain = layer->getBuildLight(3004, 1, 2, 0);
    ASSERT_NE(gain, nullptr);
    gain->retain();
    layer->onButtonClick(gain);
    EXPECT_EQ(gain->getParent(), nullptr);
    gain->release();
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsTo("process/getBuildOut").size(), 1u);
}

TEST_F(KvHomeGuideTest, AFailedTutorialMovePutsTheDragTargetBackOverTheBuilding) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvBuild* lumber = nodeOf(layer, 6);
    KvButton* move = layer->getBuildLight(3004, 1, 4, 0);
    ASSERT_NE(move, nullptr);
    const eng::Point over = move->getPosition();
    move->setPosition(over.x + 120, over.y - 60); // dragged off and dropped somewhere
    PostInfo* failed = PostInfo::create();
    failed->retain(); // frames run below
    failed->cmdId = 10;
    failed->userData = lumber->getBuildId();
    failed->status = PostInfo::ServerError;
    failed->reply = "report_msg_153";
    failed->message = "x";
    layer->onHttpPostBack(failed);
    EXPECT_EQ(move->getPosition(), over);
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsTo("build/getBuildInfo").size(), 1u) << "the building is read again";
    // A lost session leaves everything where it is.
    move->setPosition(0, 0);
    failed->reply = "report_msg_4";
    layer->onHttpPostBack(failed);
    EXPECT_EQ(move->getPosition(), eng::Point(0, 0));
    failed->release();
}

TEST_F(KvHomeGuideTest, TheQueuesCloseTabTakesItsTouchBeforeTheMap) {
    KvHomeLayer* layer = enterOwnCity();
    ASSERT_NE(layer, nullptr);
    KvBuildCteQueue* queue = layer->getCteQueue();
    ASSERT_TRUE(queue->isVisible());
    KvButton* close = queue->getCloseTab();
    ASSERT_NE(close, nullptr);
    const eng::Size size = close->getContentSize();
    const eng::Point at = close->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2));
    world.game().clearRequests();
    tapAt(at);
    EXPECT_FALSE(close->isVisible()) << "the tab took the tap";
    EXPECT_TRUE(queue->getOpenTab()->isVisible());
    EXPECT_EQ(layer->getSelected(), nullptr) << "the map under the tab did not";
    EXPECT_EQ(layer->getBuildTip()->m_mode, KvBuildTip::Hidden);
}

} // namespace Korvane
