// The resources page.
#include "item/ResourceNode.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextFormat.h"
#include "frame/KvTextManage.h"
#include "item/ResourceItem.h"
#include "item/ResourceListNode.h"
#include "item/ResourceSellPanl.h"
#include "model/Errand.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"
#include "ui/KvButton.h"
#include "ui/KvMessageTip.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>

namespace Korvane {

namespace {

// Market texts come from their own language file, unlike the shared ones that commonText supplies.
const char* marketText(const char* key) {
    return KvTextManage::instance()->get("market_CN.json", key);
}

} // namespace

ResourceNode* ResourceNode::create() {
    auto* node = new ResourceNode();
    return eng::finishCreate(node, node->init());
}

// The depot model has held a bare pointer to this page since init, so the page has to leave the
// model before its memory goes. The cached Market pictures are given back here too.
ResourceNode::~ResourceNode() {
    ResourceListModel::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

// Builds the page from back to front and joins the depot model last. updateList and renderDepotMax
// use m_list and m_capacity without a null check, so both must exist before a notice can arrive. A
// missing Sell button or list makes init return false.
bool ResourceNode::init() {
    if (!eng::Node::init()) return false;
    KvRCManager::cacheResource(this, "Market.pvr.ccz", "Market.plist", nullptr);
    const float width = eng::Director::instance()->getWinSize().width - 12;
    if (eng::SpriteFrameCache::instance()->spriteFrameByName("common_un_line.png")) {
        eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("common_un_line.png");
        // The picture is stretched to the page width; the floor of 1 keeps a zero-width frame from
        // dividing by zero.
        line->setScaleX(width / std::max(1.0f, line->getContentSize().width));
        line->setPosition(width / 2, 40);
        addChild(line);
    }
    m_sell = KvButton::getCommonButtonV2(commonText("Sell"), 65538, "com_click.wav");
    if (!m_sell) return false;
    m_sell->m_delegate = this;
    m_sell->setPosition(width / 2, 24);
    addChild(m_sell, 1);
    m_list = ResourceListNode::create();
    if (!m_list) return false;
    m_list->setAnchorPoint(eng::Point(0, 1));
    m_list->setPosition(17, 248);
    m_list->m_delegate = this;
    addChild(m_list, 1);
    m_capacity = eng::LabelTTF::create("", "Arial", 12);
    m_capacity->setColor(eng::Color3B(240, 167, 40));
    m_capacity->setAnchorPoint(eng::Point(0, 1));
    addChild(m_capacity, 1);
    renderDepotMax();
    ResourceListModel* depot = ResourceListModel::instance();
    // The page listens before it asks for the data, so the answer to getDepotResInfo finds it
    // registered. If the depot is already loaded, the list is filled at once instead.
    depot->listeners.push_back(this);
    if (depot->isLoaded())
        updateList();
    else
        depot->getDepotResInfo();
    Errand* errand = Errand::instance();
    if (errand->isMarketGuide()) {
        // Taking row 0 needs a filled list, and while the depot is still loading there are no rows
        // yet.
        if (!m_list->getItems().empty())
            errand->registerGuideData(kFirstRowGuide, kGuideSub, m_list->getItems()[0]);
        errand->registerGuideData(kCapacityGuide, kGuideSub, m_capacity);
        scheduleOnce(&ResourceNode::guideFinish, 0.2f);
    }
    return true;
}

void ResourceNode::guideFinish(float dt) {
    (void)dt;
    Errand::instance()->guideStepFinish();
}

// The label is anchored at its left, so its x is worked back from the width of the text; the
// string must therefore be set before the size is read. On a 480 wide screen the page is 468, and
// a text 100 wide starts at 328 and ends 40 short of the edge.
void ResourceNode::renderDepotMax() {
    const float width = eng::Director::instance()->getWinSize().width - 12;
    m_capacity->setString(
        kvFormatInts(marketText("market_11"), {ResourceListModel::instance()->getCapacity()}));
    m_capacity->setPosition(width - m_capacity->getContentSize().width - 40, 268);
}

// Null records are dropped too, and the remaining ones keep their order. updateList passes its own
// vector of pointers, so the model's list is not shortened.
void ResourceNode::checkEmptyAndCoin(std::vector<ResourceModel*>& list) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const ResourceModel* r) {
                                  return !r || r->num == 0 || r->ID() == ResourceListModel::kCoin ||
                                         r->ID() == ResourceListModel::kMoney;
                              }),
               list.end());
}

void ResourceNode::updateList() {
    std::vector<ResourceModel*> records = ResourceListModel::instance()->resources();
    checkEmptyAndCoin(records);
    m_list->setRes(records);
    m_list->show();
}

// Notices with another code leave the page as it is.
void ResourceNode::onResourceListSel(unsigned char code) {
    if (code != ResourceListModel::kUpdateCode) return;
    updateList();
    // The capacity comes with command 46, which may answer after the page was built.
    renderDepotMax();
}

// A null item keeps the earlier choice.
void ResourceNode::onResourceSel(ResourceItem* item) {
    if (item) m_selectedId = item->getResourceId();
}

void ResourceNode::onButtonClick(KvButton* button) {
    if (button == m_sell) buyHandler();
}

// The record is looked up again by id at the moment of the click, because the depot may have
// changed since the row was chosen. Id 0 means nothing was chosen, and an id without a record ends
// in the same toast.
void ResourceNode::buyHandler() {
    ResourceModel* record =
        m_selectedId ? ResourceListModel::instance()->getResourceModel(m_selectedId) : nullptr;
    if (!record) {
        KvMessageTip::showWithMessage(KvMessageTipFailure, "", marketText("market_9"));
        return;
    }
    // The reference from new is given up on both paths: released at once when init fails, left to
    // the autorelease pool otherwise. The page keeps no pointer to the panel.
    auto* panel = new ResourceSellPanl();
    if (!panel->init(record)) {
        eng::logWarning("ResourceNode", "[Market] the sale panel of %d could not be built", m_selectedId);
        panel->release();
        return;
    }
    panel->autorelease();
    panel->showInScene(true);
}

} // namespace Korvane
