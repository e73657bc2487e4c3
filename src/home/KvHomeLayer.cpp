// The home city map layer: its life, the staged load that builds the map, the frame update and
// one-second tick, and the small hand-overs with the scene and menu. Commands and replies, placement,
// touches, scenery and the tutorial's hooks live beside this file (KvHomeLayer*.cpp). Every reply
// finds its building among the layer's own nodes before it is touched.
#include "home/KvHomeLayer.h"

#include "frame/KvLoading.h"
#include "frame/KvRCManager.h"
#include "frame/KvSound.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "home/KvBuild.h"
#include "home/KvBuildCteQueue.h"
#include "home/KvBuildHuan.h"
#include "home/KvBuildTip.h"
#include "home/KvCloud.h"
#include "home/KvFirstScene.h"
#include "home/KvHomeInfoBar.h"
#include "home/KvHomeLayerParts.h"
#include "home/KvWalkMan.h"
#include "model/Errand.h"
#include "model/FriendInfo.h"
#include "model/KvHomeInfo.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvUIRateLayer.h"

#include "engine/Director.h"
#include "engine/EaseOut.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/Scheduler.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Korvane {

using namespace HomeLayerParts;

namespace {

constexpr unsigned kSheetCapacity = 29;
// The three orders apply under different parents: the arrows in the building sheet, the ring in
// the map node, the info bar and the banner in the layer itself. They are not compared with each
// other.
constexpr int kArrowZ = 10001;
constexpr int kRingZ = 10001;
constexpr int kFrontZ = 10000;

bool loggedIn() {
    return UserData::instance()->getUid() != 0;
}

} // namespace

// The layer is not autoreleased: the caller receives the reference made by new and has to release
// it. A failed init gives that reference back here, which runs the destructor on a half-built
// layer, so the destructor tests the optional members for null.
KvHomeLayer* KvHomeLayer::create(int cityId, bool visit) {
    auto* layer = new KvHomeLayer();
    if (!layer->init(cityId, visit)) {
        layer->release();
        return nullptr;
    }
    return layer;
}

KvHomeLayer::~KvHomeLayer() {
    KvHttpPost1::instance()->destroy(this);
    for (KvButton* light : m_guideLights)
        light->release();
    closePanels();
    eng::Scheduler* scheduler = eng::Director::instance()->getScheduler();
    scheduler->unscheduleAllForTarget(this);
    // The tip and the queue may outlive this layer, since others can hold references to them.
    // Their pointers back are cleared only where they still name this layer or its ring, so that a
    // link another owner has set in the meantime is kept.
    if (m_tip) {
        if (m_tip->m_delegate == this) m_tip->m_delegate = nullptr;
        if (m_tip->m_ring == m_ring) m_tip->m_ring = nullptr;
        for (KvButton* b : {m_tip->getConfirmButton(), m_tip->getCancelButton(), m_tip->getDemolishButton()})
            if (b && b->m_delegate == this) b->m_delegate = nullptr;
        // The tip must not go on pointing at a building node, because the nodes are released just
        // below.
        m_tip->m_build = nullptr;
        m_tip->release();
    }
    if (m_queue) {
        if (m_queue->m_delegate == this) m_queue->m_delegate = nullptr;
        m_queue->release();
    }
    // Gives back the reference that buildMap took for each node in the list.
    for (KvBuild* node : m_builds)
        node->release();
    m_builds.clear();
    if (m_proposal) m_proposal->release();
    delete m_proposed;
    KvHomeInfo::getHomeInfo()->clearbuild();
    // Ends the visit for the shared player state: the player's own level, people and prosperity go
    // back in place of the friend's.
    restoreVisitedValues();
    KvRCManager::releaseResources(this, false);
}

bool KvHomeLayer::init(int cityId, bool visit) {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    KvRCManager::cacheResource(this, "surface_v3.png", "surface_v3.plist", nullptr);
    m_visit = visit;
    m_cityId = cityId;
    m_stage = 0;
    // A visit shows the friend's numbers through the same shared UserData, so the player's own
    // four values are saved before the village request goes out in stage 4. The destructor puts
    // them back.
    if (visit) {
        UserData* user = UserData::instance();
        m_ownSaved = true;
        m_ownLv = user->getLv();
        m_ownCivy = user->getCivy();
        m_ownUseCivy = user->getUseCivy();
        m_ownBoom = user->getBoom();
    }
    const eng::Size win = eng::Director::instance()->getWinSize();
    setContentSize(win);
    m_infoBar = KvHomeInfoBar::create();
    if (!m_infoBar) return false;
    m_infoBar->setPosition(eng::Point(win.width / 2, win.height));
    addChild(m_infoBar, kFrontZ);
    // KvHomeInfo is shared by all city layers, so the buildings of the previous city are dropped
    // before this one loads.
    KvHomeInfo::getHomeInfo()->clearbuild();
    scheduleAlways(&KvHomeLayer::loadTime, kLoadInterval);
    return true;
}

// The flag makes this work once per visit. For the player's own city, or on a second call, it does
// nothing; otherwise old values would overwrite newer ones.
void KvHomeLayer::restoreVisitedValues() {
    if (!m_ownSaved) return;
    m_ownSaved = false;
    UserData* user = UserData::instance();
    user->setLv(m_ownLv);
    user->setCivy(m_ownCivy);
    user->setUseCivy(m_ownUseCivy);
    user->setBoom(m_ownBoom);
}

// Goes to the scheduler directly with the paused flag false, so the timer runs even while the
// layer is not on stage. The staged load needs this, as it is started in init, before the layer is
// entered.
void KvHomeLayer::scheduleAlways(void (KvHomeLayer::*selector)(float), float interval) {
    eng::Director::instance()->getScheduler()->scheduleSelector(static_cast<eng::SEL_SCHEDULE>(selector),
                                                                this, interval, false);
}

void KvHomeLayer::onEnter() {
    eng::Layer::onEnter();
    KvSound::instance()->playBackMusic("home.mp3");
}

void KvHomeLayer::onExit() {
    KvSound::instance()->stopBackMusic(true);
    // The two timers were put on the scheduler by hand, so they are taken off by hand as well.
    // onEnter restarts only the music, not these timers.
    eng::Scheduler* scheduler = eng::Director::instance()->getScheduler();
    scheduler->unscheduleSelector(static_cast<eng::SEL_SCHEDULE>(&KvHomeLayer::loadTime), this);
    scheduler->unscheduleSelector(static_cast<eng::SEL_SCHEDULE>(&KvHomeLayer::updateTime), this);
    unscheduleUpdate();
    // A finish retry belongs to the city on screen.
    stopAllActions();
    m_finishRetries.clear();
    eng::Layer::onExit();
}

// ---- staged load ----

void KvHomeLayer::loadTime(float dt) {
    (void)dt;
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    // One stage runs per timer call, so frames can be drawn between the heavy steps. With a player
    // the path is 0, 1, 2, 3, 4, 5, 6, 7; without one stage 4 reads the default buildings from a
    // file and jumps to 6. The pictures are cached in stages 1 and 2 because buildMap looks up
    // their frames in stage 6.
    switch (m_stage) {
    case 0:
        m_stage = 1;
        break;
    case 1:
        KvRCManager::cacheResource(this, "surface_v2.png", "surface_v2.plist", nullptr);
        m_stage = 2;
        break;
    case 2:
        for (const char* name : {"mycity_bg_0.jpg", "mycity_bg_3.jpg", "mycity_bg_2.jpg", "mycity_bg_1.jpg"})
            KvRCManager::cacheResource(this, name, nullptr, nullptr);
        m_stage = 3;
        break;
    case 3:
        // The queue is hidden while the map loads; buildMap shows it again only for a logged-in
        // player whose map has its road.
        if (!m_visit && m_queue) m_queue->setVisible(false);
        if (!home->load()) eng::logWarning("KvHomeLayer", "home city: the map file did not load");
        m_stage = 4;
        break;
    case 4:
        if (loggedIn()) {
            postVillage();
            m_stage = 5;
        } else {
            home->loadbuild("builds.txt");
            m_stage = 6;
        }
        break;
    // Waiting for the village reply. Nothing in this switch leaves stage 5, so the load goes on
    // only when m_stage is set to 6 from outside it.
    case 5:
        break;
    case 6:
        buildMap();
        m_stage = 7;
        break;
    // Stage 7, one call after the map was built. finishLoad takes the timer off, so this is
    // reached once per load.
    default:
        finishLoad();
        break;
    }
}

void KvHomeLayer::postVillage() {
    // A visit names the city, so id 42 sends "&v_id=42"; the player's own city is asked for
    // without an id.
    if (m_visit) {
        char query[32];
        std::snprintf(query, sizeof query, "&v_id=%d", m_cityId);
        post(KvCommand::VillageGetVillageInfo, query, nullptr, "Post_getVillageInfo1");
    } else {
        post(KvCommand::VillageGetVillageInfo, "", nullptr, "Post_getVillageInfo2");
    }
}

// Runs after buildMap even if that gave up early, so m_loaded means that the load has ended, not
// that each part of the map exists. The loading screen is optional, since the layer can be built
// without one.
void KvHomeLayer::finishLoad() {
    if (KvFirstScene::s_Loading && KvFirstScene::s_Loading->getRateLayer())
        KvFirstScene::s_Loading->getRateLayer()->setValue(100);
    eng::Director::instance()->getScheduler()->unscheduleSelector(
        static_cast<eng::SEL_SCHEDULE>(&KvHomeLayer::loadTime), this);
    m_loaded = true;
    // The frame update starts only now because it moves the walkers and clouds that buildMap
    // creates.
    scheduleUpdate();
    eng::logInfo("KvHomeLayer", "home city: map built with %zu buildings%s", m_builds.size(),
                 m_visit ? " (a friend's city)" : "");
}

// Works from the bottom up: scroll view, sheets, ground, buildings, scenery and ring, and only at
// the end is the filled map node put into the scroll view.
void KvHomeLayer::buildMap() {
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    const eng::Size win = getContentSize();
    m_scroll = new KvScrollLayer();
    if (!m_scroll->initWithFrameSize(win)) {
        m_scroll->release();
        m_scroll = nullptr;
        eng::logError("KvHomeLayer", "home city: no scroll view for the map");
        return;
    }
    m_scroll->autorelease();
    // The scroll area is half a tile smaller than the map each way, and the map node is moved down
    // by half a tile. The lowest and the rightmost half tile therefore lie outside the area, while
    // the top edges meet.
    m_scroll->setContentSize(eng::Size(MAP_SIZE.width - kHalfTile, MAP_SIZE.height - kHalfTile));
    addChild(m_scroll);
    m_mapNode = eng::Node::create();
    m_mapNode->setContentSize(MAP_SIZE);
    m_mapNode->setPosition(eng::Point(0, -kHalfTile));

    // A batch node draws from a single texture, hence one sheet per picture file. A sprite added
    // to a sheet must take its frame from that sheet's file.
    m_buildSheet = eng::SpriteBatchNode::create("surface_v2.png", kSheetCapacity);
    m_overlaySheet = eng::SpriteBatchNode::create("surface_v3.png", kSheetCapacity);
    if (!m_buildSheet || !m_overlaySheet) {
        eng::logError("KvHomeLayer", "home city: the sheets surface_v2/surface_v3 are missing");
        return;
    }
    m_topNode = eng::Node::create();
    const char* const arrows[4] = {"up.png", "down.png", "left.png", "right.png"};
    const eng::Point anchors[4] = {eng::Point(0.5f, 0), eng::Point(0.5f, 1), eng::Point(0.5f, 0),
                                   eng::Point(0.5f, 1)};
    for (int i = 0; i < 4; ++i) {
        m_arrows[i] = KvSprite::spriteWithFrameName(arrows[i]);
        if (!m_arrows[i]) continue;
        m_arrows[i]->setAnchorPoint(anchors[i]);
        m_arrows[i]->setVisible(false);
        m_buildSheet->addChild(m_arrows[i], kArrowZ);
    }
    for (int i = 0; i < 4; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "mycity_bg_%d.jpg", i);
        KvSprite* bg = KvSprite::spriteWithFile(name);
        if (!bg) continue;
        bg->setAnchorPoint(eng::Point(0, 0));
        bg->setScale(2.0f);
        const eng::Size s = bg->getOriginContentSize();
        // The four ground pictures form a two by two grid at double size. With pictures of 500 by
        // 400, number 1 goes to (1000, 0), number 2 to (0, 800) and number 3 to (1000, 800). Each
        // offset comes from the picture's own size, so all four must be equally large to meet
        // without gaps.
        const float x = (i == 1 || i == 3) ? 2 * s.width : 0;
        const float y = (i == 2 || i == 3) ? 2 * s.height : 0;
        bg->setPosition(eng::Point(x, y));
        m_mapNode->addChild(bg, -1);
    }
    for (const auto& object : home->getObjects()) {
        KvBuildId* b = object.get();
        // Ids up to kLandformMaxId get no building node, nor do entries without a resource record.
        if (b->id <= kLandformMaxId || !b->res) continue;
        // A building skipped here stays in KvHomeInfo but has no node, so nodeOf returns null for
        // it and replies about it must allow for that.
        if (!eng::SpriteFrameCache::instance()->hasSpriteFrame(b->res->pic)) {
            eng::logWarning("KvHomeLayer", "home city: kind %d has no picture %s", b->id,
                            b->res->pic.c_str());
            continue;
        }
        KvBuild* node = KvBuild::create(b, b->res->pic.c_str());
        if (!node) continue;
        node->m_delegate = this;
        node->m_topNode = m_topNode;
        node->addChild(m_buildSheet, m_overlaySheet);
        node->setPosition();
        // m_builds holds one reference per node, so code that takes a node out of the list has to
        // release it too.
        node->retain();
        m_builds.push_back(node);
    }
    createWalkMan();
    for (int i = 0; i < 4; ++i)
        if (KvCloud* cloud = KvCloud::create(m_overlaySheet)) m_clouds.push_back(cloud);
    makeCload(true);

    m_ring = KvBuildHuan::create();
    if (m_ring) {
        m_ring->setVisible(false);
        m_mapNode->addChild(m_ring, kRingZ);
        // In a friend's city the ring's buttons get no delegate here, and the tip is not linked to
        // the ring.
        if (!m_visit) {
            // The tip may be handed over before or after the ring is made. This line covers the
            // first case and setBuildTip the second, so both are needed.
            if (m_tip) m_tip->m_ring = m_ring;
            for (KvButton* b : {m_ring->getMoveButton(), m_ring->getInfoButton(), m_ring->getProduceButton(),
                                m_ring->getUpgradeButton()})
                b->m_delegate = this;
        }
    }
    // Drawing order within the map: ground at -1, buildings at 0, overlay at 2, the top node at 3
    // and the ring above them all.
    m_mapNode->addChild(m_buildSheet, 0);
    m_mapNode->addChild(m_overlaySheet, 2);
    m_mapNode->addChild(m_topNode, 3);
    m_scroll->addChild(m_mapNode);
    m_scroll->scrollTo(eng::Point(-820, -200), false, nullptr);

    if (!m_visit) {
        scheduleAlways(&KvHomeLayer::updateTime, 1.0f);
        // Without a player the default city sends nothing, the queue request neither.
        if (home->getRandRoad() && loggedIn()) {
            if (m_queue) m_queue->setVisible(true);
            post(KvCommand::BuildGetBuildQueue, "", nullptr, "Post_getBuildQueue");
            // The info bar shows coin and money from this model and listens to it, so the request
            // is needed only when nothing has been loaded yet.
            if (!ResourceListModel::instance()->isLoaded()) ResourceListModel::instance()->getDepotResInfo();
        } else if (m_queue) {
            m_queue->setVisible(false);
        }
        if (m_ring) {
            // The tutorial is given the ring's real buttons, so they have to be registered anew
            // for each ring that is built.
            Errand* errand = Errand::instance();
            errand->registerGuideData(119001, 0, m_ring->getProduceButton());
            errand->registerGuideData(119002, 0, m_ring->getUpgradeButton());
            errand->registerGuideData(205010, 0, m_ring->getMoveButton());
        }
    }
    m_infoBar->setVisible(!m_visit);
}

// ---- frames and ticks ----

void KvHomeLayer::update(float dt) {
    (void)dt;
    if (!loggedIn()) return;
    for (KvWalkMan* walker : m_walkers)
        walker->autoMove();
    for (KvCloud* cloud : m_clouds) {
        // A cloud counts as done when its autoMove returns true. On the fourth one makeCload is
        // called for the next round and the count starts again from 0.
        if (cloud->autoMove() && ++m_cloudsDone >= 4) {
            makeCload(false);
            m_cloudsDone = 0;
        }
    }
}

void KvHomeLayer::updateTime(float dt) {
    (void)dt;
    if (m_visit || !loggedIn()) return;
    // A node may finish and be replaced while it is told; walk a copy.
    const std::vector<KvBuild*> nodes = m_builds;
    const int now = deviceNow();
    for (KvBuild* node : nodes) {
        if (!isBuilding(node->getBuildId())) continue;
        const KvBuildId* b = node->getBuildId();
        // localEnd is on the device clock, the same one deviceNow reads: an end of 1000 at time
        // 940 logs 60 s.
        if (isBusy(b) && b->localEnd > now)
            eng::logInfo("KvHomeLayer", "home city: building %u ready in %d s", b->serverId,
                         b->localEnd - now);
        node->updateTime();
    }
    // Confirm becomes available again by itself: the tick enables it once the selected building
    // has left the Building state, provided the tip is in Selected mode and nothing is being
    // moved.
    if (m_tip && m_tip->m_mode == KvBuildTip::Selected && m_selected && !m_tip->m_moving &&
        m_selected->getBuildId()->state != KvBuildId::Building)
        m_tip->getConfirmButton()->setIsEnable(true);
    panelsUpdateTime();
    if (m_queue) m_queue->updateTime();
}

// ---- hand-overs and small operations ----

void KvHomeLayer::setBuildTip(KvBuildTip* tip) {
    // Handing over the same tip again changes nothing. The new tip is retained before the old one
    // is released, and null just lets go of the current one.
    if (tip == m_tip) return;
    if (tip) tip->retain();
    if (m_tip) m_tip->release();
    m_tip = tip;
    if (!tip) return;
    for (KvButton* b : {tip->getConfirmButton(), tip->getCancelButton(), tip->getDemolishButton()})
        if (b) b->m_delegate = this;
    tip->m_delegate = this;
    if (m_ring && !m_visit) tip->m_ring = m_ring;
}

void KvHomeLayer::setCteQueue(KvBuildCteQueue* queue) {
    if (queue == m_queue) return;
    if (queue) queue->retain();
    if (m_queue) m_queue->release();
    m_queue = queue;
    if (queue) queue->m_delegate = this;
}

void KvHomeLayer::setFriendInfo(const FriendInfo& info) {
    // A second call replaces the banner instead of stacking another one on top.
    if (m_banner) m_banner->removeFromParent();
    const eng::Size win = getContentSize();
    KvSprite* ground = KvSprite::spriteWithFrameName("home_back.png");
    // Without the picture a plain node of 200 by 40 takes its place, so the name and the return
    // button still have a parent and a size to be placed by.
    m_banner = ground ? static_cast<eng::Node*>(ground) : eng::Node::create();
    if (!ground) m_banner->setContentSize(eng::Size(200, 40));
    const eng::Size size = m_banner->getContentSize();
    KvShadowLabel* name = KvShadowLabel::create(info.name.c_str(), "Arial", 11);
    if (name) {
        name->setColor(eng::Color3B(240, 167, 40));
        name->setPosition(eng::Point(size.width / 2, 25));
        m_banner->addChild(name, 1);
    }
    m_returnButton = KvButton::buttonWithTitle(commonText("Return"), "com_click.wav");
    if (m_returnButton) {
        m_returnButton->setTitleFontSize(11);
        m_returnButton->setTitleColor(eng::Color3B(243, 234, 160), eng::Color3B::BLACK);
        m_returnButton->setPosition(eng::Point(size.width / 2, 7));
        m_returnButton->m_delegate = this;
        m_banner->addChild(m_returnButton, 2);
    }
    m_banner->setAnchorPoint(eng::Point(0.5f, 1));
    // The banner starts 60 points above the window and the move brings it down by the same 60. In
    // a window 320 high its top edge goes from 380 to 320, flush with the window's top.
    m_banner->setPosition(eng::Point(win.width / 2, win.height + 60));
    addChild(m_banner, kFrontZ);
    // The engine has no elastic ease; a strong ease-out keeps the drop's feel.
    m_banner->runAction(eng::EaseOut::create(eng::MoveBy::create(1.0f, eng::Point(0, -60)), 3));
}

// Brings a cell to the middle of the window by moving the map the opposite way. In a window 480
// wide, a cell at x 1000 gives 240 - 1000 = -760 at scale 1 and 240 - 500 = -260 at scale 0.5.
// Before the map is built the call does nothing.
void KvHomeLayer::scrollTo(int col, int row) {
    if (!m_scroll) return;
    const eng::Point cell = nodeToPoint(col, row);
    const eng::Size win = getContentSize();
    const float scale = m_mapNode ? m_mapNode->getScale() : 1;
    m_scroll->scrollTo(
        eng::Point(win.width / 2 - cell.x * scale, win.height / 2 - (cell.y - kRowStep) * scale), false,
        nullptr);
}

// Takes the same path as a press on the tip's cancel button, so both ways of cancelling end alike.
void KvHomeLayer::cancelCreateTip() {
    if (m_tip) onButtonClick(m_tip->getCancelButton());
}

// The model is updated first and the node redrawn from it; a building without a node on the map is
// updated in the model only.
void KvHomeLayer::updateBuild(const char* text) {
    KvBuildId* b = KvHomeInfo::getHomeInfo()->UpFuncBuild(text);
    if (KvBuild* node = nodeOf(b)) node->reFresh();
}

// Compares addresses, not ids, so the argument must be the very object the node was made from; a
// copy with the same values finds nothing.
KvBuild* KvHomeLayer::getBuildByID(const KvBuildId* building) const {
    if (!building) return nullptr;
    for (KvBuild* node : m_builds)
        if (node->getBuildId() == building) return node;
    return nullptr;
}

KvBuild* KvHomeLayer::getBuildByBid(uint32_t serverId, int kind) const {
    return getBuildByID(KvHomeInfo::getHomeInfo()->getBuildByBid(serverId, kind));
}

KvBuild* KvHomeLayer::nodeOf(const KvBuildId* building) const {
    if (!building) return nullptr;
    // The selected node is tried first, so it is found even when it is not in m_builds.
    if (m_selected && m_selected->getBuildId() == building) return m_selected;
    return getBuildByID(building);
}

bool KvHomeLayer::isBuilding(const KvBuildId* building) const {
    return nodeOf(building) != nullptr;
}

// Until the map node exists the screen point comes back unchanged.
eng::Point KvHomeLayer::toMap(const eng::Point& screen) const {
    if (!m_mapNode) return screen;
    return m_mapNode->convertToNodeSpace(screen);
}

void KvHomeLayer::onDialogPanelClose(KvDialogPanel* panel) {
    forgetPanel(panel);
}

} // namespace Korvane
