// The home city map layer: staged load, map building, timers, touches and the building commands.
// Every reply finds its building by pointer comparison against the layer's own nodes before it is
// touched, so a reply for a building that was demolished meanwhile is dropped with a log line.
#include "home/KvHomeLayer.h"

#include "frame/KvJsonParser.h"
#include "frame/KvLoading.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvSound.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/KvTouchHandler.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "home/KvBuild.h"
#include "home/KvBuildCteQueue.h"
#include "home/KvBuildHuan.h"
#include "home/KvBuildTip.h"
#include "home/KvCloud.h"
#include "home/KvFirstScene.h"
#include "home/KvHomeDelegate.h"
#include "home/KvHomeInfoBar.h"
#include "home/KvWalkMan.h"
#include "model/Errand.h"
#include "model/Formula.h"
#include "model/FriendInfo.h"
#include "model/KvHomeInfo.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvUIRateLayer.h"

#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/EaseOut.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Korvane {

namespace {

constexpr unsigned kSheetCapacity = 29;
constexpr int kArrowZ = 10001;
constexpr int kRingZ = 10001;
constexpr int kFrontZ = 10000;
constexpr int kGuideZ = 9999;
constexpr float kTapTolerance = 10;
constexpr int kMaxWalkers = 60;
constexpr int kMaxWorkers = 120;
const char* const kSessionLost = "report_msg_4";
const char* const kFinishLater = "report_msg_151";

int deviceNow() {
    return static_cast<int>(eng::Clock::unixTime());
}

const char* homeText(const char* key) {
    return KvTextManage::instance()->getLinked("txt_home", key);
}

bool loggedIn() {
    return UserData::instance()->getUid() != 0;
}

// A table text with one "%d" filled in, without handing the text to printf.
std::string fillNumber(const char* pattern, int value) {
    std::string text = pattern ? pattern : "";
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
    return text;
}

void badData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("OpErr"), nullptr);
}

eng::Dictionary* memberOf(PostInfo* info, const char* key) {
    return replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), key);
}

int numberOf(eng::Dictionary* object, const char* key) {
    int value = 0;
    replyInt(object, key, value);
    return value;
}

bool isBusy(const KvBuildId* b) {
    return b->state == KvBuildId::Building || b->state == KvBuildId::Upgrading;
}

// The kind of a building block of the model's server lists: 1 functional, 2 road, 3 decoration.
int blockKind(const KvBuildId* b) {
    if (b->isRoad()) return 2;
    if (b->res && b->res->type == 9) return 3;
    return 1;
}

// Server numbers may be anywhere in the int range: a sum that leaves it stops at its edge.
int saturatedSum(long long a, long long b) {
    return static_cast<int>(std::min<long long>(std::max<long long>(a + b, INT_MIN), INT_MAX));
}

int kindType(const KvBuildId* b) {
    return b->res ? b->res->type : 0;
}

// What a finished building adds to the people numbers: a house its storage to the capacity, a
// production or processing building its workers to the people in use.
void addPeople(const KvBuildId* b, const KvBuildAttriRes* record, int sign) {
    if (!record || !b->res) return;
    UserData* user = UserData::instance();
    if (b->res->type == 1) user->setCivy(saturatedSum(user->getCivy(), sign * record->out1));
    if (b->res->isProductAndProcess())
        user->setUseCivy(saturatedSum(user->getUseCivy(), sign * record->need_people));
}

eng::Point frontOfSprite(const KvBuild* node) {
    const KvBuildId* b = node->getBuildId();
    const float h = node->getSprite() ? node->getSprite()->getContentSize().height : 0;
    return eng::Point(b->anchor().x, b->anchor().y + h / 2);
}

} // namespace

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
    if (m_tip) {
        if (m_tip->m_delegate == this) m_tip->m_delegate = nullptr;
        if (m_tip->m_ring == m_ring) m_tip->m_ring = nullptr;
        for (KvButton* b : {m_tip->getConfirmButton(), m_tip->getCancelButton(), m_tip->getDemolishButton()})
            if (b && b->m_delegate == this) b->m_delegate = nullptr;
        m_tip->m_build = nullptr;
        m_tip->release();
    }
    if (m_queue) {
        if (m_queue->m_delegate == this) m_queue->m_delegate = nullptr;
        m_queue->release();
    }
    for (KvBuild* node : m_builds)
        node->release();
    m_builds.clear();
    if (m_proposal) m_proposal->release();
    delete m_proposed;
    KvHomeInfo::getHomeInfo()->clearbuild();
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
    KvHomeInfo::getHomeInfo()->clearbuild();
    scheduleAlways(&KvHomeLayer::loadTime, kLoadInterval);
    return true;
}

void KvHomeLayer::restoreVisitedValues() {
    if (!m_ownSaved) return;
    m_ownSaved = false;
    UserData* user = UserData::instance();
    user->setLv(m_ownLv);
    user->setCivy(m_ownCivy);
    user->setUseCivy(m_ownUseCivy);
    user->setBoom(m_ownBoom);
}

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
    case 5:
        break;
    case 6:
        buildMap();
        m_stage = 7;
        break;
    default:
        finishLoad();
        break;
    }
}

void KvHomeLayer::postVillage() {
    if (m_visit) {
        char query[32];
        std::snprintf(query, sizeof query, "&v_id=%d", m_cityId);
        post(KvCommand::VillageGetVillageInfo, query, nullptr, "Post_getVillageInfo1");
    } else {
        post(KvCommand::VillageGetVillageInfo, "", nullptr, "Post_getVillageInfo2");
    }
}

void KvHomeLayer::finishLoad() {
    if (KvFirstScene::s_Loading && KvFirstScene::s_Loading->getRateLayer())
        KvFirstScene::s_Loading->getRateLayer()->setValue(100);
    eng::Director::instance()->getScheduler()->unscheduleSelector(
        static_cast<eng::SEL_SCHEDULE>(&KvHomeLayer::loadTime), this);
    m_loaded = true;
    scheduleUpdate();
    eng::logInfo("KvHomeLayer", "home city: map built with %zu buildings%s", m_builds.size(),
                 m_visit ? " (a friend's city)" : "");
}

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
    m_scroll->setContentSize(eng::Size(MAP_SIZE.width - kHalfTile, MAP_SIZE.height - kHalfTile));
    addChild(m_scroll);
    m_mapNode = eng::Node::create();
    m_mapNode->setContentSize(MAP_SIZE);
    m_mapNode->setPosition(eng::Point(0, -kHalfTile));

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
        const float x = (i == 1 || i == 3) ? 2 * s.width : 0;
        const float y = (i == 2 || i == 3) ? 2 * s.height : 0;
        bg->setPosition(eng::Point(x, y));
        m_mapNode->addChild(bg, -1);
    }
    for (const auto& object : home->getObjects()) {
        KvBuildId* b = object.get();
        if (b->id <= kLandformMaxId || !b->res) continue;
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
        if (!m_visit) {
            if (m_tip) m_tip->m_ring = m_ring;
            for (KvButton* b : {m_ring->getMoveButton(), m_ring->getInfoButton(), m_ring->getProduceButton(),
                                m_ring->getUpgradeButton()})
                b->m_delegate = this;
        }
    }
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
            if (!ResourceListModel::instance()->isLoaded()) ResourceListModel::instance()->getDepotResInfo();
        } else if (m_queue) {
            m_queue->setVisible(false);
        }
        if (m_ring) {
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
        if (isBusy(b) && b->localEnd > now)
            eng::logInfo("KvHomeLayer", "home city: building %u ready in %d s", b->serverId,
                         b->localEnd - now);
        node->updateTime();
    }
    if (m_tip && m_tip->m_mode == KvBuildTip::Selected && m_selected && !m_tip->m_moving &&
        m_selected->getBuildId()->state != KvBuildId::Building)
        m_tip->getConfirmButton()->setIsEnable(true);
    panelsUpdateTime();
    if (m_queue) m_queue->updateTime();
}

// ---- walkers and clouds ----

void KvHomeLayer::createWalkMan() {
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    if (!home->getRandRoad() || !m_buildSheet) return;
    UserData* user = UserData::instance();
    const int n = std::min(std::max(user->getCivy(), 0) / 10, kMaxWalkers);
    const bool rich = home->have8House();
    for (int i = 0; i < n; ++i) {
        const int kind = rich ? KvWalkMan::WalkKind0[lrand48() % 8] : KvWalkMan::WalkKind1[lrand48() % 5];
        if (KvWalkMan* w = KvWalkMan::ManWithKind(m_buildSheet, kind, rich ? 0 : 1)) m_walkers.push_back(w);
    }
    if (!home->haveProduct()) return;
    const int m = std::min(std::max(user->getUseCivy(), 0) / 5, kMaxWorkers);
    for (int i = 0; i < m; ++i) {
        const int kind = KvWalkMan::WalkKind2[lrand48() % 3];
        if (KvWalkMan* w = KvWalkMan::ManWithKind(m_buildSheet, kind, 2)) m_walkers.push_back(w);
    }
}

void KvHomeLayer::makeCload(bool first) {
    if (m_clouds.size() < 4) return;
    const float W = MAP_SIZE.width;
    const float H = MAP_SIZE.height;
    auto between = [](float a, float b) {
        const float r = static_cast<float>(lrand48() % 1000) * 0.001f;
        return a + (b - a) * r;
    };
    auto width = [this](int i) { return m_clouds[i]->getContentSize().width; };
    auto height = [this](int i) { return m_clouds[i]->getContentSize().height; };
    KvCloud* c[4] = {m_clouds[0], m_clouds[1], m_clouds[2], m_clouds[3]};
    const float h0 = height(0);
    if (first) {
        c[0]->setPositionY(between(H / 2 - h0, H / 2 + h0));
        c[0]->setPositionX(W / 2);
    } else {
        c[0]->setPositionY(between(H / 2 - 3 * h0, H / 2 + 3 * h0));
        c[0]->setPositionX(W + width(0) / 2);
    }
    const float x0 = c[0]->getPositionX();
    const float y0 = c[0]->getPositionY();
    if (lrand48() % 2 == 0) {
        c[1]->setPositionY(between(4 * H / 5 - 20, 4 * H / 5 + 20));
        c[1]->setPositionX(x0 + (lrand48() % 3 + 2) * width(1));
        c[2]->setPositionX(c[1]->getPositionX() + width(1) / 2 + width(2));
        c[2]->setPositionY(between(c[1]->getPositionY() - 20, c[1]->getPositionY() + 20));
        c[3]->setPositionY(between(H / 5 - 20, H / 5 + 20));
        c[3]->setPositionX(x0 + (lrand48() % 3 + 2) * width(3));
    } else {
        c[1]->setPositionY(between(H / 5 - 20, H / 5 + 20));
        c[1]->setPositionX(x0 + (lrand48() % 3 + 2) * width(1));
        c[2]->setPositionX(x0 + width(0) / 2 + width(2));
        c[2]->setPositionY(between(y0 - 20, y0 + 20));
        c[3]->setPositionY(between(4 * H / 5 - 20, 4 * H / 5 + 20));
        c[3]->setPositionX(x0 + (lrand48() % 3 + 1) * width(3));
    }
    for (KvCloud* cloud : m_clouds)
        cloud->setCanMove();
}

// ---- hand-overs and small operations ----

void KvHomeLayer::setBuildTip(KvBuildTip* tip) {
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
    if (m_banner) m_banner->removeFromParent();
    const eng::Size win = getContentSize();
    KvSprite* ground = KvSprite::spriteWithFrameName("home_back.png");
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
    m_banner->setPosition(eng::Point(win.width / 2, win.height + 60));
    addChild(m_banner, kFrontZ);
    // The engine has no elastic ease; a strong ease-out keeps the drop's feel.
    m_banner->runAction(eng::EaseOut::create(eng::MoveBy::create(1.0f, eng::Point(0, -60)), 3));
}

void KvHomeLayer::scrollTo(int col, int row) {
    if (!m_scroll) return;
    const eng::Point cell = nodeToPoint(col, row);
    const eng::Size win = getContentSize();
    const float scale = m_mapNode ? m_mapNode->getScale() : 1;
    m_scroll->scrollTo(
        eng::Point(win.width / 2 - cell.x * scale, win.height / 2 - (cell.y - kRowStep) * scale), false,
        nullptr);
}

void KvHomeLayer::cancelCreateTip() {
    if (m_tip) onButtonClick(m_tip->getCancelButton());
}

void KvHomeLayer::updateBuild(const char* text) {
    KvBuildId* b = KvHomeInfo::getHomeInfo()->UpFuncBuild(text);
    if (KvBuild* node = nodeOf(b)) node->reFresh();
}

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
    if (m_selected && m_selected->getBuildId() == building) return m_selected;
    return getBuildByID(building);
}

bool KvHomeLayer::isBuilding(const KvBuildId* building) const {
    return nodeOf(building) != nullptr;
}

eng::Point KvHomeLayer::toMap(const eng::Point& screen) const {
    if (!m_mapNode) return screen;
    return m_mapNode->convertToNodeSpace(screen);
}

void KvHomeLayer::onDialogPanelClose(KvDialogPanel* panel) {
    forgetPanel(panel);
}

// ---- commands ----

void KvHomeLayer::post(KvCommand cmd, const char* query, void* userData, const char* waitText, bool showWait,
                       bool errorsToDelegate) {
    KvHttpPost1::instance()->postToUrl(this, static_cast<int>(cmd), query, userData, waitText, showWait,
                                       errorsToDelegate, true);
}

void KvHomeLayer::sendfinishBuild(KvBuildId* building, int isNow) {
    if (!isBuilding(building)) return;
    char query[48];
    std::snprintf(query, sizeof query, "&id=%u&is_now=%d", building->serverId, isNow);
    post(KvCommand::BuildFinishBuild, query, building,
         building->level == 0 ? "Post_finishBuild" : "Post_finishBuild1", true, true);
}

void KvHomeLayer::reFinishBuild(uint32_t serverId) {
    auto it = std::find(m_finishRetries.begin(), m_finishRetries.end(), serverId);
    if (it == m_finishRetries.end()) return;
    m_finishRetries.erase(it);
    KvBuild* node = getBuildByBid(serverId, 1);
    if (!node) {
        eng::logWarning("KvHomeLayer", "home city: finish retry of building %u dropped, it is gone",
                        serverId);
        return;
    }
    eng::logInfo("KvHomeLayer", "home city: asking again to finish building %u", serverId);
    sendfinishBuild(node->getBuildId(), 0);
}

void KvHomeLayer::sendGain(KvBuildId* building) {
    if (!isBuilding(building)) return;
    char query[32];
    std::snprintf(query, sizeof query, "&id=%u", building->serverId);
    post(KvCommand::ProcessGetBuildOut, query, building, "Post_getBuildOut");
}

void KvHomeLayer::sendProduct(KvBuildId* building) {
    if (!isBuilding(building) || !building->levelRecord) return;
    UserData* user = UserData::instance();
    long long amount =
        static_cast<long long>(building->levelRecord->out4) * user->getVIPInfo(user->getVipLv()).build_out;
    if (building->res && building->res->type == 6) {
        ResourceListModel* depot = ResourceListModel::instance();
        if (const ResourceModel* out = depot->getResourceModel(building->levelRecord->out1)) {
            std::vector<Build_Need_Res> needs;
            KvBuildAttriRes::readNeeds(out->info.need_res.c_str(), needs);
            for (const Build_Need_Res& need : needs) {
                if (need.amount <= 0) continue;
                const ResourceModel* held = depot->getResourceModel(need.id);
                amount = std::min<long long>(amount, (held ? held->num : 0) / need.amount);
            }
        }
    }
    if (amount <= 0) {
        KvMessageTip::showWithMessage(KvMessageTipFailure, nullptr, homeText("home_11"));
        return;
    }
    char query[48];
    std::snprintf(query, sizeof query, "&id=%u&b_num=%lld", building->serverId, amount);
    post(KvCommand::ProcessDoBuildOut, query, building, "Post_doBuildOut");
}

void KvHomeLayer::sendUpLv(KvBuildId* building) {
    if (!isBuilding(building)) return;
    char query[32];
    std::snprintf(query, sizeof query, "&id=%u", building->serverId);
    post(KvCommand::BuildUpBuildLv, query, building, "Post_upBuildLv");
}

void KvHomeLayer::overUpLv(KvBuildId* building) {
    if (!isBuilding(building) || !isBusy(building)) return;
    if (SetFile::instance()->bnobuy) {
        sendfinishBuild(building, 1);
        return;
    }
    const int left = std::max(building->localEnd - deviceNow(), 0);
    const std::string text = fillNumber(homeText("home_12"), Formula::gold_buy_build_time(left));
    KvDialog* dialog =
        KvDialog::dialogWithText(text.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    dialog->setTag(kFinishDialog);
    dialog->setUserData(building);
    dialog->setDelegate(this);
    dialog->show(KvDialog::kMessageBoxZOrder);
}

void KvHomeLayer::sendDemolish(KvBuildId* building) {
    if (!isBuilding(building)) return;
    char query[48];
    std::snprintf(query, sizeof query, "&id=%u&type=%d", building->serverId, kindType(building));
    post(KvCommand::BuildDelBuild, query, building, "Post_delBuild");
}

void KvHomeLayer::sendMove(KvBuildId* building) {
    char query[80];
    std::snprintf(query, sizeof query, "&id=%u&type=%d&pos_x=%d&pos_y=%d", building->serverId,
                  kindType(building), building->targetCol, building->targetRow);
    post(KvCommand::BuildMoveBuild, query, building, "Post_moveBuild");
}

void KvHomeLayer::sendAdd(KvBuildId* building) {
    char query[64];
    std::snprintf(query, sizeof query, "&b_id=%d&pos_x=%d&pos_y=%d", building->id - kBuildingIdOffset,
                  building->targetCol, building->targetRow);
    post(KvCommand::BuildAddBuild, query, nullptr, "Post_addBuild");
}

void KvHomeLayer::reReadBuild(KvBuildId* building) {
    if (!isBuilding(building)) return;
    char query[64];
    std::snprintf(query, sizeof query, "&id=%u&type=%d&v_id=%d", building->serverId, kindType(building),
                  UserData::instance()->getVId());
    post(KvCommand::BuildGetBuildInfo, query, building, "Post_getBuildInfo", false, false);
}

void KvHomeLayer::onOverQueue(KvCreateQueue* entry) {
    if (entry && entry->build) overUpLv(entry->build);
}

void KvHomeLayer::onDialogButtonClick(KvDialog* dialog, int index) {
    if (!dialog || index != 0) return;
    auto* building = static_cast<KvBuildId*>(dialog->getUserData());
    if (dialog->getTag() == kDemolishDialog) {
        sendDemolish(building);
    } else if (dialog->getTag() == kFinishDialog) {
        if (isBuilding(building) && isBusy(building)) sendfinishBuild(building, 1);
    }
}

// ---- replies ----

void KvHomeLayer::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    if (info->status == PostInfo::Success)
        onReply(info);
    else
        onFailure(info);
}

void KvHomeLayer::readVillage(PostInfo* info) {
    eng::Dictionary* member = memberOf(info, "village|getvillageinfo");
    eng::Dictionary* village = member ? replyObject(member, "info") : nullptr;
    if (!village) {
        badData();
        m_stage = 6;
        return;
    }
    UserData* user = UserData::instance();
    user->setUseCivy(numberOf(village, "use_civy"));
    user->setCivy(numberOf(village, "civy"));
    user->setBoom(numberOf(village, "boom"));
    user->setLv(numberOf(village, "lv"));
    m_infoBar->setParm();
    char query[32];
    std::snprintf(query, sizeof query, "&v_id=%d", m_visit ? m_cityId : 0);
    post(KvCommand::VillageGetBuildList, query, nullptr, "Post_getBuildList");
}

void KvHomeLayer::onReply(PostInfo* info) {
    auto* building = static_cast<KvBuildId*>(info->userData);
    switch (static_cast<KvCommand>(info->cmdId)) {
    case KvCommand::VillageGetVillageInfo:
        readVillage(info);
        return;
    case KvCommand::VillageGetBuildList:
        if (replyMember(KvJsonParser::readJsonObject(info->reply.c_str()), "Build|upFuncBuild"))
            KvHomeInfo::getHomeInfo()->readbuildJosn(info->reply.c_str());
        else
            badData();
        m_stage = 6;
        return;
    case KvCommand::BuildGetBuildQueue: {
        const KvString* member =
            replyMember(KvJsonParser::readJsonObject(info->reply.c_str()), "build|getbuildqueue");
        if (!member) {
            badData();
            return;
        }
        refreshQueue(member->getCString());
        if (m_queue) m_queue->setVisible(true);
        return;
    }
    case KvCommand::BuildAddBuild:
        afterAdd(m_proposal, info);
        return;
    default:
        break;
    }
    KvBuild* node = nodeOf(building);
    if (!node) {
        eng::logWarning("KvHomeLayer",
                        "home city: reply to command %d for a building no longer on the map dropped",
                        info->cmdId);
        return;
    }
    switch (static_cast<KvCommand>(info->cmdId)) {
    case KvCommand::ProcessGetBuildOut: {
        eng::Dictionary* member = memberOf(info, "process|getbuildout");
        if (!member) {
            badData();
        } else if (numberOf(member, "is_ok") == 1) {
            node->gain();
            panelsGain();
            if (node == m_selected) cancelSprSel();
        }
        Errand::instance()->guideStepFinish();
        return;
    }
    case KvCommand::ProcessDoBuildOut: {
        eng::Dictionary* member = memberOf(info, "process|dobuildout");
        if (!member) {
            badData();
        } else if (numberOf(member, "is_ok") == 1) {
            std::string out;
            replyText(member, "out", out);
            building->setProductInfo(numberOf(member, "start_time"), numberOf(member, "end_time"),
                                     out.c_str());
            node->startProduct();
            panelsProduct();
            if (node == m_selected) cancelSprSel();
        }
        Errand::instance()->guideStepFinish();
        return;
    }
    case KvCommand::BuildMoveBuild: {
        eng::Dictionary* member = memberOf(info, "build|movebuild");
        if (!member) badData();
        afterMove(node, info, member && numberOf(member, "is_ok") == 1);
        return;
    }
    case KvCommand::BuildGetBuildInfo: {
        KvHomeInfo* home = KvHomeInfo::getHomeInfo();
        bool applied = false;
        for (int kind = 1; kind <= 3 && !applied; ++kind)
            applied = home->readbuildInfo(building, info->reply.c_str(), kind);
        if (!applied) {
            badData();
            return;
        }
        node->reFresh();
        if (node == m_selected) cancelSprSel();
        return;
    }
    case KvCommand::BuildFinishBuild:
        afterFinish(node, info);
        return;
    case KvCommand::BuildDelBuild:
        afterDemolish(node, info);
        return;
    case KvCommand::BuildUpBuildLv:
        afterUpgrade(node, info);
        return;
    default:
        return;
    }
}

void KvHomeLayer::onFailure(PostInfo* info) {
    auto* building = static_cast<KvBuildId*>(info->userData);
    switch (static_cast<KvCommand>(info->cmdId)) {
    case KvCommand::VillageGetVillageInfo:
    case KvCommand::VillageGetBuildList:
        m_stage = 6;
        return;
    case KvCommand::BuildFinishBuild:
        if (info->reply == kFinishLater) {
            if (!isBuilding(building)) return;
            const uint32_t id = building->serverId;
            eng::logInfo("KvHomeLayer", "home city: building %u not finished yet, asking again in 1 s", id);
            m_finishRetries.push_back(id);
            runAction(eng::Sequence::createWithTwoActions(
                eng::DelayTime::create(1.0f), eng::CallFunc::create([this, id] { reFinishBuild(id); })));
            return;
        }
        [[fallthrough]];
    case KvCommand::ProcessGetBuildOut:
    case KvCommand::ProcessDoBuildOut:
    case KvCommand::BuildMoveBuild:
    case KvCommand::BuildUpBuildLv:
        if (info->reply == kSessionLost) return;
        if (static_cast<KvCommand>(info->cmdId) == KvCommand::BuildMoveBuild) {
            if (nodeOf(building) == m_selected && m_selected) cancelMove();
            putGuideDragBack(nodeOf(building));
        }
        reReadBuild(building);
        return;
    default:
        return;
    }
}

void KvHomeLayer::refreshQueue(const char* queueMember) {
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    home->readqueueJosn(queueMember);
    for (const auto& entry : home->getQueueList()) {
        if (entry->b_l_id <= 0 || !entry->build) continue;
        KvBuild* node = getBuildByID(entry->build);
        if (!node) continue;
        if (entry->build->state == KvBuildId::Building)
            node->startCreate(entry->end_time);
        else if (entry->build->state == KvBuildId::Upgrading)
            node->startUpdate(entry->end_time);
    }
    if (m_queue) m_queue->showQueue();
}

void KvHomeLayer::reshapeRoads() {
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    home->arrayRoad();
    home->setAllBuildJoin();
    for (KvBuild* node : m_builds) {
        KvBuildId* b = node->getBuildId();
        if (b->isRoad() && b->res && node->getSprite()) {
            node->getSprite()->changImages(b->res->pic.c_str());
            node->setPosition();
        } else if (b->isFuncBulid()) {
            node->reJoin();
        }
    }
}

void KvHomeLayer::afterMove(KvBuild* node, PostInfo* info, bool ok) {
    (void)info;
    KvBuildId* b = node->getBuildId();
    if (!ok) {
        if (node == m_selected) cancelMove();
        return;
    }
    b->moveOverAndJust();
    node->setPosition();
    node->reorderChild(false);
    if (b->isRoad()) reshapeRoads();
    if (node == m_selected) cancelSprSel();
    if (m_tip && m_tip->getGuideDrag()) {
        m_tip->setGuideDrag(nullptr);
        m_tip->setGuideEarth(nullptr);
        node->setGuideShow(true);
        Errand::instance()->guideStepFinish();
    }
}

void KvHomeLayer::afterAdd(KvBuild* node, PostInfo* info) {
    eng::Dictionary* member = memberOf(info, "build|addbuild");
    if (!member) {
        badData();
        return;
    }
    if (numberOf(member, "is_ok") != 1) return;
    if (!node || !m_proposed || node->getBuildId() != m_proposed) {
        eng::logWarning("KvHomeLayer", "home city: a new building came back with nothing being placed");
        return;
    }
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    KvBuildId* b = m_proposed;
    if (KvBuildAttriRes* record = home->getBuildAttriRes(b->id, 1)) b->levelRecord = record;
    b->moveOverAndJust();
    node->setPosition();
    node->reorderChild(false);
    b->serverId = static_cast<uint32_t>(numberOf(member, "id"));
    home->addNewBuild(b);
    m_proposed = nullptr;
    m_builds.push_back(node); // the proposal's reference moves to the list
    m_proposal = nullptr;
    if (m_selected == node) m_selected = nullptr;
    if (home->readbuildInfo(b, info->reply.c_str(), blockKind(b))) node->reFresh();
    if (b->isRoad()) reshapeRoads();
    if (const KvString* queue =
            replyMember(KvJsonParser::readJsonObject(info->reply.c_str()), "Build|getBuildQueue")) {
        home->readqueueJosn(queue->getCString());
        if (m_queue) m_queue->showQueue();
        for (const auto& entry : home->getQueueList())
            if (entry->b_l_id > 0 && static_cast<uint32_t>(entry->b_l_id) == b->serverId)
                node->startCreate(entry->end_time);
    }
    // The next building of the kind is proposed beside this one.
    const eng::Point a = b->anchor();
    m_candidates[KvBuildTip::Up] = b->corners[KvSurfaceId::Right];
    m_candidates[KvBuildTip::Left] = b->corners[KvSurfaceId::Left];
    m_candidates[KvBuildTip::Down] =
        eng::Point(2 * a.x - b->corners[KvSurfaceId::Right].x, 2 * a.y - b->corners[KvSurfaceId::Right].y);
    m_candidates[KvBuildTip::Right] =
        eng::Point(2 * a.x - b->corners[KvSurfaceId::Left].x, 2 * a.y - b->corners[KvSurfaceId::Left].y);
    if (m_tip) {
        m_tip->showDirect(true);
        onCreatBuild(b->res, m_candidates[m_tip->m_direction]);
        m_tip->showDirect(true);
    }
    Errand::instance()->guideStepFinish();
}

void KvHomeLayer::afterFinish(KvBuild* node, PostInfo* info) {
    eng::Dictionary* member = memberOf(info, "build|finishbuild");
    if (!member) {
        badData();
        return;
    }
    if (numberOf(member, "is_ok") != 1) return;
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    KvBuildId* b = node->getBuildId();
    const KvBuildAttriRes* oldRecord = b->levelRecord;
    home->readbuildInfo(b, info->reply.c_str(), 1);
    if (b->level == 1 && oldRecord == b->levelRecord && (!oldRecord || oldRecord->lv <= 1)) {
        node->overCreate();
        addPeople(b, b->levelRecord, 1);
    } else if (b->level >= 2) {
        addPeople(b, oldRecord, -1);
        node->overUpdate();
        addPeople(b, b->levelRecord, 1);
        panelsUplv();
    } else {
        eng::logWarning("KvHomeLayer", "home city: building %u finished at level %d", b->serverId, b->level);
        node->reFresh();
    }
    m_infoBar->setParm();
    eng::logInfo("KvHomeLayer", "home city: building %u finished at level %d", b->serverId, b->level);
    if (const KvString* queue =
            replyMember(KvJsonParser::readJsonObject(info->reply.c_str()), "Build|getBuildQueue"))
        refreshQueue(queue->getCString());
    if (m_tip && m_tip->isVisible() && m_ring && m_ring->isVisible() && m_tip->m_build)
        m_ring->show(m_tip->m_build);
}

void KvHomeLayer::afterDemolish(KvBuild* node, PostInfo* info) {
    eng::Dictionary* member = memberOf(info, "build|delbuild");
    if (!member) {
        badData();
        return;
    }
    if (numberOf(member, "is_ok") != 1) return;
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    KvBuildId* b = node->getBuildId();
    const bool road = b->isRoad();
    if (node == m_selected) {
        node->reorderChild(false);
        onCommandState();
    }
    addPeople(b, b->levelRecord, -1);
    m_infoBar->setParm();
    m_builds.erase(std::remove(m_builds.begin(), m_builds.end(), node), m_builds.end());
    node->remove();
    home->removeBuild(b);
    if (!road) return;
    home->readAllRoad(info->reply.c_str());
    reshapeRoads();
    // Walkers on the tile that is gone, or on one that lost its last side, start again where there is
    // road left; the gone tile is only compared, never read.
    for (KvWalkMan* walker : m_walkers) {
        walker->forgetRoad(b);
        if (walker->getCurrent() && walker->getCurrent()->roadCount == 0)
            walker->forgetRoad(walker->getCurrent());
    }
}

void KvHomeLayer::afterUpgrade(KvBuild* node, PostInfo* info) {
    eng::Dictionary* member = memberOf(info, "build|upbuildlv");
    if (!member) {
        badData();
        return;
    }
    if (numberOf(member, "is_ok") != 1) return;
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    KvBuildId* b = node->getBuildId();
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* village = replyObject(reply, "Village|upLv");
    if (!village) {
        home->readbuildInfo(b, info->reply.c_str(), 1);
        if (const KvString* queue = replyMember(reply, "Build|getBuildQueue")) {
            home->readqueueJosn(queue->getCString());
            if (m_queue) m_queue->showQueue();
            for (const auto& entry : home->getQueueList())
                if (entry->b_l_id > 0 && static_cast<uint32_t>(entry->b_l_id) == b->serverId) {
                    node->startUpdate(entry->end_time);
                    eng::logInfo("KvHomeLayer", "home city: building %u upgrading to level %d, %d s to go",
                                 b->serverId, b->level + 1, std::max(b->localEnd - deviceNow(), 0));
                }
        }
    } else if (numberOf(village, "is_ok") != 0) {
        UserData* user = UserData::instance();
        user->setLv(saturatedSum(user->getLv(), 1));
        b->level = static_cast<uint16_t>(user->getLv());
        node->overUpdate();
        std::vector<int> ids;
        home->getcatelist(b->level, ids);
        if (!ids.empty()) Errand::instance()->createUnLockPanel(ids, 2);
    }
    panelsUplv();
    if (node == m_selected) cancelSprSel();
    Errand::instance()->guideStepFinish();
}

// ---- selection, placement, moving ----

void KvHomeLayer::placeArrows(const KvBuildId* b, bool visible) {
    const eng::Point at[4] = {b->corners[KvSurfaceId::Top], b->corners[KvSurfaceId::Bottom],
                              b->corners[KvSurfaceId::Left], b->corners[KvSurfaceId::Right]};
    for (int i = 0; i < 4; ++i) {
        if (!m_arrows[i]) continue;
        m_arrows[i]->setPosition(at[i]);
        if (visible) m_arrows[i]->setVisible(true);
    }
}

void KvHomeLayer::tintByPlace(KvBuild* node) {
    const bool fits = KvHomeInfo::getHomeInfo()->canMoveTo(node->getBuildId());
    node->setSpriteColor(fits ? KvBuild::kSelected : eng::Color3B(255, 0, 0));
    if (m_tip && m_tip->m_mode == KvBuildTip::Placing) m_tip->getConfirmButton()->setIsEnable(fits);
}

bool KvHomeLayer::canDrag(const KvBuild* node) const {
    if (m_visit || !node || !m_tip) return false;
    const KvBuildId* b = node->getBuildId();
    if (isBusy(b) || (b->isRoad() && b->level == 1)) return false;
    return !(m_tip->m_mode == KvBuildTip::Selected && !m_tip->m_moving);
}

void KvHomeLayer::handleSprSel(const eng::Point& p) {
    KvBuild* hit = nullptr;
    for (KvBuild* node : m_builds) {
        if (node->m_selectable && KvNodeHelper::pointInPoly(node->getBuildId()->corners, 4, p)) {
            hit = node;
            break;
        }
    }
    if (m_visit) {
        if (m_selected && m_selected != hit) m_selected->setSpriteColor(KvBuild::kIdle);
        if (hit) hit->setSpriteColor(eng::Color3B(255, 255, 0));
        m_selected = hit;
        return;
    }
    if (!hit || hit == m_selected) {
        if (!m_tip || !m_tip->m_moving) cancelSprSel();
        return;
    }
    if (m_selected) m_selected->reorderChild(false);
    m_selected = hit;
    KvBuildId* b = hit->getBuildId();
    eng::logInfo("KvHomeLayer", "home city: building %u selected", b->serverId);
    if (isBusy(b) || (b->isRoad() && b->level == 1))
        hit->setSpriteColor(KvBuild::kSelected);
    else
        hit->reorderChild(true);
    if (hit->cangain()) {
        sendGain(b);
        return;
    }
    if (m_tip) {
        m_tip->m_build = b;
        m_tip->show(frontOfSprite(hit), KvBuildTip::Selected);
    }
    if (m_homeDelegate) m_homeDelegate->onHomeShowMenu(false);
}

void KvHomeLayer::onCommandState() {
    for (KvSprite* arrow : m_arrows)
        if (arrow) arrow->setVisible(false);
    m_selected = nullptr;
    if (m_tip) m_tip->hide();
    if (m_homeDelegate) m_homeDelegate->onHomeShowMenu(true);
    if (m_scroll) m_scroll->setIsTouchEnable(true);
}

void KvHomeLayer::cancelSprSel() {
    if (m_selected) m_selected->reorderChild(false);
    onCommandState();
}

void KvHomeLayer::cancelMove() {
    if (!m_selected) return;
    KvBuildId* b = m_selected->getBuildId();
    const eng::Point spare = b->spare[0];
    if (!(spare.x == 0 && spare.y == 0) && !(spare.x == b->anchor().x && spare.y == b->anchor().y)) {
        b->setPt(spare);
        for (eng::Point& p : b->spare)
            p = eng::Point();
        b->dragging = 0;
        b->dropRefused = 0;
        b->setTouchPt();
        m_selected->setPosition();
        m_selected->setSpriteColor(KvBuild::kSelected);
        placeArrows(b, false);
    }
}

void KvHomeLayer::deleteProposal() {
    if (!m_proposal) return;
    if (m_selected == m_proposal) m_selected = nullptr;
    m_proposal->retain();
    m_proposal->remove();
    m_proposal->release();
    m_proposal = nullptr;
    delete m_proposed;
    m_proposed = nullptr;
}

void KvHomeLayer::onCatePanelCreat(KvBuildRes* kind) {
    if (!kind || m_visit || !m_mapNode) return;
    Errand* errand = Errand::instance();
    if (errand->isCateGuide()) {
        placeForGuide(kind);
        return;
    }
    const eng::Size win = eng::Director::instance()->getWinSize();
    onCreatBuild(kind, toMap(eng::Point(win.width / 2, 80)));
}

void KvHomeLayer::onCreatBuild(KvBuildRes* kind, const eng::Point& point) {
    if (!kind || !m_buildSheet) return;
    if (m_selected && m_selected != m_proposal) m_selected->reorderChild(false);
    deleteProposal();
    KvBuildId* b = KvHomeInfo::getHomeInfo()->getNewBuild(kind);
    b->level = 0;
    KvBuild* node = KvBuild::create(b, kind->pic.c_str());
    if (!node) {
        delete b;
        return;
    }
    int row = 0;
    const eng::Point snapped = KvBuildId::snapToGrid(point, b->size(), &row);
    b->setPt(snapped);
    b->zOrder = b->size() + row + kZOrderBase;
    b->setTouchPt();
    node->retain();
    m_proposal = node;
    m_proposed = b;
    node->m_delegate = this;
    node->m_topNode = m_topNode;
    node->addChild(m_buildSheet, m_overlaySheet);
    node->setPosition();
    node->slowFloat();
    node->reorderChild(true);
    placeArrows(b, true);
    m_selected = node;
    if (m_tip) {
        m_tip->m_build = b;
        m_tip->show(frontOfSprite(node), KvBuildTip::Placing);
    }
    tintByPlace(node);
    if (m_homeDelegate) m_homeDelegate->onHomeShowMenu(false);
}

void KvHomeLayer::onCateDirectChange() {
    if (!m_proposal || !m_tip) return;
    KvBuildId* b = m_proposal->getBuildId();
    int row = 0;
    b->setPt(KvBuildId::snapToGrid(m_candidates[m_tip->m_direction], b->size(), &row));
    b->zOrder = b->size() + row + kZOrderBase;
    b->setTouchPt();
    m_proposal->setPosition();
    m_proposal->slowFloat();
    placeArrows(b, true);
    tintByPlace(m_proposal);
}

void KvHomeLayer::handleSprMove(KvBuild* node) {
    if (!node) return;
    KvBuildId* b = node->getBuildId();
    if (!KvHomeInfo::getHomeInfo()->canMoveTo(b)) {
        if (m_scroll) m_scroll->setIsTouchEnable(true);
        b->dropRefused = 1;
        b->dragging = 0;
        b->setTouchPt();
        return;
    }
    const bool moved = b->moveTarge();
    if (b->level == 0 && node == m_proposal)
        sendAdd(b);
    else if (moved)
        sendMove(b);
}

void KvHomeLayer::startRingMove() {
    if (!m_selected || !m_tip) return;
    KvBuildId* b = m_selected->getBuildId();
    if (!Errand::instance()->isMoveGuide()) {
        m_selected->slowFloat();
        for (int i = 0; i < 4; ++i)
            b->spare[i] = b->corners[i];
        b->setTouchPt();
        placeArrows(b, true);
    } else {
        Errand::instance()->guideStepFinish();
    }
    m_tip->setStateMove();
}

void KvHomeLayer::ringButton(KvButton* button) {
    if (!m_selected || !m_ring) return;
    KvBuildId* b = m_selected->getBuildId();
    if (button == m_ring->getMoveButton()) {
        startRingMove();
    } else if (button == m_ring->getInfoButton()) {
        openInfo(m_selected);
    } else if (button == m_ring->getProduceButton()) {
        sendProduct(b);
    } else if (button == m_ring->getUpgradeButton()) {
        if (isBusy(b))
            overUpLv(b);
        else
            sendUpLv(b);
    }
}

void KvHomeLayer::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_returnButton) {
        retain();
        if (m_homeDelegate) m_homeDelegate->onHomeClose();
        removeFromParent();
        release();
        return;
    }
    if (m_ring && (button == m_ring->getMoveButton() || button == m_ring->getInfoButton() ||
                   button == m_ring->getProduceButton() || button == m_ring->getUpgradeButton())) {
        ringButton(button);
        return;
    }
    if (std::find(m_guideLights.begin(), m_guideLights.end(), button) != m_guideLights.end()) {
        guideLightClick(button);
        return;
    }
    if (!m_tip) return;
    if (button == m_tip->getConfirmButton()) {
        if (m_tip->m_mode == KvBuildTip::Placing && m_proposal) handleSprMove(m_proposal);
        return;
    }
    if (button == m_tip->getCancelButton()) {
        if (m_tip->m_mode == KvBuildTip::Placing) {
            deleteProposal();
            onCommandState();
        } else {
            cancelMove();
            cancelSprSel();
        }
        return;
    }
    if (button == m_tip->getDemolishButton()) {
        if (!m_selected) return;
        KvBuildId* b = m_selected->getBuildId();
        const int type = kindType(b);
        if (type == 12) {
            KvDialog::showMessageBox(homeText("home_9"), commonText("OpErr"), nullptr);
        } else if (type == 1 || type == 3 || type == 6 || type == 11) {
            KvDialog* dialog = KvDialog::dialogWithText(homeText("home_10"), commonText("Ok"),
                                                        commonText("Cancel"), nullptr);
            if (!dialog) return;
            dialog->setTag(kDemolishDialog);
            dialog->setUserData(b);
            dialog->setDelegate(this);
            dialog->show(KvDialog::kMessageBoxZOrder);
        } else {
            sendDemolish(b);
        }
    }
}

void KvHomeLayer::onButtonDragStart(KvButton* button) {
    if (button && button == (m_tip ? m_tip->getGuideDrag() : nullptr) && Errand::instance()->isMoveGuide())
        Errand::instance()->hideGuideHandAnim();
}

// ---- tutorial hooks ----

bool KvHomeLayer::getHaveBuildLight(int buildListId, int level, int mode, int filter) const {
    (void)mode;
    for (KvBuild* node : m_builds) {
        const KvBuildId* b = node->getBuildId();
        if (b->id != buildListId + kBuildingIdOffset || b->level != level) continue;
        if (filter == 1 && b->state != KvBuildId::Idle) continue;
        if (filter == 2 && b->state == KvBuildId::Idle) continue;
        return true;
    }
    return false;
}

KvButton* KvHomeLayer::getBuildLight(int buildListId, int level, int mode, int filter) {
    if (!m_mapNode) return nullptr;
    for (KvBuild* node : m_builds) {
        KvBuildId* b = node->getBuildId();
        if (b->id != buildListId + kBuildingIdOffset || b->level != level) continue;
        if (filter == 1 && b->state != KvBuildId::Idle) continue;
        if (filter == 2 && b->state == KvBuildId::Idle) continue;
        char picture[64];
        if (mode == 2)
            std::snprintf(picture, sizeof picture, "bulid_gain_light_%d.png", buildListId);
        else if (mode == 4)
            std::snprintf(picture, sizeof picture, "bulid_move_light.png");
        else
            std::snprintf(picture, sizeof picture, "%s", b->res ? b->res->pic.c_str() : "");
        KvButton* light = KvButton::buttonWithImages(picture, picture, picture, "com_click.wav");
        if (!light) return nullptr;
        light->setTag(mode);
        light->setUserData(node);
        light->m_delegate = this;
        light->setPosition(frontOfSprite(node));
        m_mapNode->addChild(light, kGuideZ);
        // Held: the tutorial overlay lifts the highlights off the map and may let one go.
        light->retain();
        m_guideLights.push_back(light);
        if (mode == 4) {
            node->setGuideShow(false);
            light->m_draggable = true;
            if (m_tip) m_tip->setGuideDrag(light);
        } else if (mode == 3) {
            if (m_tip) m_tip->setGuideDrag(light);
            if (KvSprite* earth = KvSprite::spriteWithFrameName("bulid_move_earth.png")) {
                const eng::Size win = getContentSize();
                earth->setAnchorPoint(eng::Point(0.5f, 0));
                earth->setPosition(eng::Point(win.width / 2, win.height / 2 - kRowStep));
                addChild(earth, kGuideZ - 1);
                if (m_tip) m_tip->setGuideEarth(earth);
            }
        }
        return light;
    }
    return nullptr;
}

void KvHomeLayer::selectForGuide(KvBuild* node) {
    if (m_selected && m_selected != node) m_selected->reorderChild(false);
    m_selected = node;
    node->reorderChild(true);
    if (m_tip) {
        m_tip->m_build = node->getBuildId();
        m_tip->show(frontOfSprite(node), KvBuildTip::Selected);
    }
    if (m_homeDelegate) m_homeDelegate->onHomeShowMenu(false);
    Errand::instance()->guideStepFinish();
}

void KvHomeLayer::guideLightClick(KvButton* button) {
    const int tag = button->getTag();
    KvBuild* node = static_cast<KvBuild*>(button->getUserData());
    if (!getBuildByID(node ? node->getBuildId() : nullptr)) node = nullptr;
    if (tag == 1 || tag == 2 || tag == 5) {
        m_guideLights.erase(std::remove(m_guideLights.begin(), m_guideLights.end(), button),
                            m_guideLights.end());
        button->removeFromParent();
        button->autorelease(); // the list's reference, let go once this click is over
    }
    if (!node) return;
    if (tag == 1 || tag == 3 || tag == 5) {
        if ((tag == 1 || tag == 3) && m_tip) m_tip->setGuideDrag(nullptr);
        selectForGuide(node);
    } else if (tag == 2) {
        sendGain(node->getBuildId());
    } else if (tag == 4) {
        const eng::Size win = getContentSize();
        const eng::Point bottom = KvNodeHelper::getPositionInScreen(button, false);
        const bool onTarget = bottom.x >= win.width / 2 - kHalfTile &&
                              bottom.x <= win.width / 2 + kHalfTile && bottom.y >= win.height / 2 - 26.25f &&
                              bottom.y <= win.height / 2 - 26.25f + kHalfTile;
        KvBuildId* b = node->getBuildId();
        if (onTarget) {
            // The tutorial's cell: its column, and its row lowered by the footprint.
            const stepData step = Errand::instance()->getGuideStepData();
            b->targetCol = static_cast<int>(step.logicPoint.x);
            b->targetRow = static_cast<int>(step.logicPoint.y) + (b->size() - 1) * 2;
            b->target = nodeToPoint(b->targetCol, b->targetRow);
            b->target.y -= (b->size() - 1) * kHalfTile;
            sendMove(b);
        } else {
            button->setPosition(frontOfSprite(node));
            Errand::instance()->showGuideHandAnim();
        }
    }
}

// ---- touches ----

KvButton* KvHomeLayer::ringButtonAt(const eng::Point& screen) const {
    if (!m_ring || !m_ring->isVisible()) return nullptr;
    for (KvButton* b : {m_ring->getMoveButton(), m_ring->getInfoButton(), m_ring->getProduceButton(),
                        m_ring->getUpgradeButton()}) {
        if (b && b->isEnable() && KvNodeHelper::touchInNode(b, screen)) return b;
    }
    return nullptr;
}

void KvHomeLayer::zoom(bool in) {
    if (!m_mapNode || !m_scroll) return;
    const float scale = m_mapNode->getScale() + (in ? kZoomStep : -kZoomStep);
    if (scale <= kMinScale || scale >= kMaxScale) return;
    m_mapNode->setScale(scale);
    m_scroll->setContentSize(
        eng::Size((MAP_SIZE.width - kHalfTile) * scale, (MAP_SIZE.height - kHalfTile) * scale));
    m_mapNode->setPosition(eng::Point(0, -kHalfTile * scale));
    m_scroll->scrollTo(
        eng::Point(-(scale * m_pinchMap.x - m_pinchScreen.x), -(scale * m_pinchMap.y - m_pinchScreen.y)),
        false, nullptr);
}

void KvHomeLayer::touchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    (void)event;
    if (!m_touchEnabled || !m_mapNode) return;
    KvTouchResponder* current = KvTouchHandler::sharedHandler()->getCurrentResponder();
    if (current && current != static_cast<KvTouchResponder*>(m_scroll)) return;
    for (eng::Touch* touch : touches) {
        if (!m_touch1) {
            m_touch1 = touch;
            m_touchStart = touch->getLocation();
            m_touchStartMap = toMap(m_touchStart);
            if (KvButton* b = ringButtonAt(m_touchStart)) b->showDisplayFrameByState(KvButtonStatePressed);
        } else if (!m_touch2 && touch != m_touch1) {
            m_touch2 = touch;
            const eng::Point a = m_touch1->getLocation();
            const eng::Point b = touch->getLocation();
            m_spread0 = eng::Point(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
            m_spread = m_spread0;
            m_pinchScreen = eng::Point((a.x + b.x) / 2, (a.y + b.y) / 2);
            const eng::Point mid = toMap(m_pinchScreen);
            m_pinchMap = eng::Point(mid.x, mid.y - kHalfTile);
        }
    }
}

void KvHomeLayer::touchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    (void)event;
    if (!m_touchEnabled || !m_mapNode || !m_touch1) return;
    if (m_touch2) {
        const eng::Point a = m_touch1->getLocation();
        const eng::Point b = m_touch2->getLocation();
        m_spread = eng::Point(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
        const int dx = static_cast<int>(m_spread.x - m_spread0.x);
        const int dy = static_cast<int>(m_spread.y - m_spread0.y);
        const int change = std::abs(dx) >= std::abs(dy) ? dx : dy;
        zoom(change > 0);
        return;
    }
    if (std::find(touches.begin(), touches.end(), m_touch1) == touches.end()) return;
    if (m_visit || !m_selected || !canDrag(m_selected)) return;
    KvBuildId* b = m_selected->getBuildId();
    const eng::Point p = toMap(m_touch1->getLocation());
    if (!b->dragging) {
        if (KvNodeHelper::pointInPoly(b->touchRect, 4, p)) {
            if (!b->dropRefused)
                for (int i = 0; i < 4; ++i)
                    b->spare[i] = b->corners[i];
            b->dropRefused = 0;
            b->dragging = 1;
            b->grabOffset = eng::Point(p.x - b->anchor().x, p.y - b->anchor().y);
            if (m_scroll) m_scroll->setIsTouchEnable(false);
        } else if (m_tip->m_mode != KvBuildTip::Placing && !m_tip->m_moving) {
            cancelSprSel();
        }
        return;
    }
    const eng::Point snapped = b->getGZPoint(eng::Point(p.x - b->grabOffset.x, p.y - b->grabOffset.y));
    if (snapped.x == 0 && snapped.y == 0) return;
    b->setPt(snapped);
    m_selected->setPosition();
    placeArrows(b, false);
    tintByPlace(m_selected);
    if (m_tip->m_mode == KvBuildTip::Placing) m_tip->showDirect(false);
}

void KvHomeLayer::touchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    (void)event;
    if (!m_touchEnabled || !m_mapNode || !m_touch1) return;
    if (m_touch2) {
        // The end of a pinch is no tap.
        for (eng::Touch* t : touches) {
            if (t == m_touch1 || t == m_touch2) {
                m_touch1 = nullptr;
                m_touch2 = nullptr;
            }
        }
        return;
    }
    if (std::find(touches.begin(), touches.end(), m_touch1) == touches.end()) return;
    const eng::Point screen = m_touch1->getLocation();
    m_touch1 = nullptr;
    if (KvButton* b = ringButtonAt(screen)) {
        b->showDisplayFrameByState(KvButtonStateNormal);
        ringButton(b);
        return;
    }
    if (m_ring)
        for (KvButton* b : {m_ring->getMoveButton(), m_ring->getInfoButton(), m_ring->getProduceButton(),
                            m_ring->getUpgradeButton()})
            if (b && b->isEnable()) b->showDisplayFrameByState(KvButtonStateNormal);
    const eng::Point p = toMap(screen);
    if (!m_visit && m_selected && canDrag(m_selected)) {
        KvBuildId* b = m_selected->getBuildId();
        const eng::Point spare = b->spare[0];
        const bool spareSet = !(spare.x == 0 && spare.y == 0);
        if (m_tip->m_mode == KvBuildTip::Placing) {
            if (b->dragging) {
                b->dragging = 0;
                if (m_scroll) m_scroll->setIsTouchEnable(true);
                b->setTouchPt();
                return;
            }
        } else if (spareSet && !(spare.x == b->anchor().x && spare.y == b->anchor().y)) {
            b->dragging = 0;
            if (m_scroll) m_scroll->setIsTouchEnable(true);
            handleSprMove(m_selected);
            return;
        }
    }
    const float scale = m_mapNode->getScale();
    const float mapTolerance = kTapTolerance / scale;
    if (std::fabs(p.x - m_touchStartMap.x) < mapTolerance &&
        std::fabs(p.y - m_touchStartMap.y) < mapTolerance &&
        std::fabs(screen.x - m_touchStart.x) < kTapTolerance &&
        std::fabs(screen.y - m_touchStart.y) < kTapTolerance)
        handleSprSel(p);
}

void KvHomeLayer::touchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    (void)touches;
    (void)event;
    m_touch1 = nullptr;
    m_touch2 = nullptr;
    if (m_selected && m_selected->getBuildId()->dragging) {
        m_selected->getBuildId()->dragging = 0;
        if (m_scroll) m_scroll->setIsTouchEnable(true);
    }
}

} // namespace Korvane
