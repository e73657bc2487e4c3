// The replay screen: battlefield, playback node, skip countdown, camera and the result panel's
// buttons. A handler that closes the layer keeps it alive until the frame ends, because the button
// that was pressed belongs to it.
#include "battle/KvFightLayer.h"

#include "battle/KvEliteScene.h"
#include "battle/KvFightDelegate.h"
#include "battle/KvFightHPTop.h"
#include "battle/KvFightNode.h"
#include "battle/KvFightResult.h"
#include "battle/KvFigure.h"
#include "battle/KvGeneralHead.h"
#include "battle/KvInvadeScene.h"
#include "battle/KvTellPanel.h"
#include "battle/KvWarScene.h"
#include "battle/KvYangSanScene.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "frame/KvRCHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvSound.h"
#include "frame/KvString.h"
#include "home/KvFirstScene.h"
#include "model/Errand.h"
#include "model/KvReportInfo.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvFightScenes.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"

#include <cmath>
#include <string>

namespace Korvane {

namespace {

constexpr int kHeadsZOrder = 2;
constexpr int kOverlayZOrder = 10000;
constexpr int kResultBoxGuide = 205035;
constexpr int kResultCloseGuide = 205018;

eng::Size win() {
    return eng::Director::instance()->getWinSize();
}

bool fightGuide() {
    Errand* errand = Errand::instance();
    return errand->isWarGuide() || errand->isEliteGuide();
}

} // namespace

// The reference from new goes to the caller. A half-built layer is deleted here instead, and its
// destructor copes with that because removeNodeParts() returns when there is no node yet.
KvFightLayer* KvFightLayer::create(int mode) {
    KvFightLayer* layer = new KvFightLayer();
    if (!layer->initWithMode(mode)) {
        delete layer;
        return nullptr;
    }
    return layer;
}

KvFightLayer::~KvFightLayer() {
    // The node's heads, bar and story are children here and retained by the node, which takes them
    // off their parent as it goes: they leave first, while this layer is still whole.
    removeNodeParts();
    KvRCManager::releaseResources(this, false);
}

// Takes a part off only while this layer is its parent, so one that was removed elsewhere is left
// alone. The story and the start animation may be null, hence the check on the pointer first.
void KvFightLayer::removeNodeParts() {
    if (!m_node) return;
    std::vector<eng::Node*> parts(m_node->getHeads().begin(), m_node->getHeads().end());
    parts.push_back(m_node->getHPTop());
    parts.push_back(m_node->getTellPanel());
    parts.push_back(m_node->getStartAni());
    for (eng::Node* part : parts)
        if (part && part->getParent() == this) part->removeFromParentAndCleanup(true);
}

bool KvFightLayer::initWithMode(int mode) {
    if (!eng::Layer::init()) return false;
    m_mode = mode;
    // s_ReportInfo must already hold the battle to show: the ground pictures below and the node's
    // armies are read from it.
    m_report = &KvReportInfo::s_ReportInfo;
    const eng::Size w = win();
    setContentSize(w);
    KvRCManager::cacheResource(this, "battle.png", "battle.plist", nullptr);

    m_scroll = new KvScrollLayer();
    if (!m_scroll->initWithFrameSize(w)) {
        // Not yet autoreleased at this point, so the failed view is released by hand.
        m_scroll->release();
        return false;
    }
    m_scroll->autorelease();
    m_scroll->setPosition(eng::Point(0, 0));
    addChild(m_scroll);

    m_skip = KvButton::buttonWithImages("war_re_up.png", "war_re_over.png", "war_re_up.png", "com_click.wav");
    if (!m_skip) return false;
    m_skip->setAnchorPoint(eng::Point(1, 1));
    m_skip->setPosition(eng::Point(w.width - 25, m_skip->getContentSize().height + 5));
    m_skip->m_delegate = this;
    // The button and the countdown both start hidden at the same spot; onDownTime() decides which
    // of them is seen.
    m_skip->setVisible(false);
    addChild(m_skip);
    m_countdown = eng::LabelBMFont::create("10", "topup.fnt");
    if (!m_countdown) {
        eng::logWarning("KvFightLayer", "no font topup.fnt; the countdown shows nothing");
        // A label without a font stands in, because the handlers use m_countdown without a null
        // check.
        m_countdown = eng::LabelBMFont::create();
    }
    if (!m_countdown) return false;
    m_countdown->setAnchorPoint(eng::Point(1, 1));
    m_countdown->setPosition(m_skip->getPosition());
    m_countdown->setVisible(false);
    addChild(m_countdown);

    m_field = eng::Node::create();
    addBackground(m_field, m_report->getBgId());

    m_node = KvFightNode::create(mode);
    if (!m_node) {
        eng::logError("KvFightLayer", "the playback of the report could not be built");
        return false;
    }
    m_node->ignoreAnchorPointForPosition(false);
    m_node->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_node->m_delegate = this;
    // The heads, HP bar, story and start animation hang on this layer and not on the scrolled
    // battlefield, so they stay in place while the view moves.
    addNodeParts();

    const float height = m_field->getContentSize().height;
    // addBackground() gave the field the height of the first ground tile. With a height of 400 the
    // node is centred at (700, 200) and the scroll view's content becomes 1120 by 320.
    m_field->setContentSize(eng::Size(kFieldWidth, height));
    m_node->setPosition(eng::Point(kFieldWidth / 2, height / 2));
    m_field->addChild(m_node);
    m_field->setScale(kFieldScale);
    m_scroll->setContentSize(eng::Size(kFieldWidth * kFieldScale, height * kFieldScale));
    m_field->setPosition(eng::Point(0, 0));
    m_scroll->addChild(m_field);

    m_result = KvFightResult::create();
    if (!m_result) return false;
    m_result->setButtonDelegate(this);
    addChild(m_result, kResultZOrder);
    m_result->setVisible(false);

    if (fightGuide()) {
        Errand* errand = Errand::instance();
        if (errand->isWarGuide()) errand->registerGuideData(kResultBoxGuide, 18, m_result->getBox());
        errand->registerGuideData(KvFightNode::kSkipGuideButton, 0, m_skip);
        errand->registerGuideData(kResultCloseGuide, 18, m_result->getCloseButton());
    }
    KvSound::instance()->playBackMusic("fighting.mp3");
    // Comes last because the node may call back at once: without a start animation startFight()
    // can run straight into onDownTime(0), which needs the button and the countdown.
    m_node->startFight();
    return true;
}

// Lays two ground tiles side by side and two foreground tiles far above them in z-order, so the
// figures move between the two pairs. Each second tile starts where the width of the first one
// ends.
void KvFightLayer::addBackground(eng::Node* field, int bgId) {
    const std::string tile1 = KvString::format("fightground_%d.jpg", bgId)->m_text;
    const std::string second = KvString::format("fightground_%d_1.jpg", bgId)->m_text;
    const std::string front1 = KvString::format("fightground_%d_0.png", bgId)->m_text;
    const std::string secondFront = KvString::format("fightground_%d_0_1.png", bgId)->m_text;
    // A ground without its "_1" tiles repeats the first ones.
    const std::string tile2 = KvRCHelper::fileIsExistInResource(second.c_str()) ? second : tile1;
    const std::string front2 = KvRCHelper::fileIsExistInResource(secondFront.c_str()) ? secondFront : front1;
    auto place = [this, field](const std::string& name, const eng::Point& at, int z) {
        KvRCManager::cacheResource(this, name.c_str(), nullptr, nullptr);
        KvSprite* sprite = KvSprite::spriteWithFrameName(name.c_str());
        if (!sprite) {
            eng::logWarning("KvFightLayer", "no battle ground picture %s", name.c_str());
            // The code below reads the size of the returned sprite, so a missing picture is
            // replaced by a bare sprite rather than null.
            sprite = KvSprite::createSpriteInit();
        }
        sprite->setAnchorPoint(eng::Point(0, 0));
        sprite->setPosition(at);
        field->addChild(sprite, z);
        return sprite;
    };
    m_grounds = {tile1, tile2, front1, front2};
    KvSprite* first = place(tile1, eng::Point(0, 0), 0);
    place(tile2, eng::Point(first->getContentSize().width, 0), 0);
    KvSprite* front = place(front1, eng::Point(0, 0), kOverlayZOrder);
    place(front2, eng::Point(front->getContentSize().width, 0), kOverlayZOrder);
    field->setContentSize(eng::Size(kFieldWidth, first->getContentSize().height));
}

// Adds only what has no parent yet. After rePlay() the heads and the bar are new objects, while
// the start animation is the same one as before.
void KvFightLayer::addNodeParts() {
    for (KvGeneralHead* head : m_node->getHeads())
        if (head && !head->getParent()) addChild(head, kHeadsZOrder);
    if (KvFightHPTop* top = m_node->getHPTop())
        if (!top->getParent()) addChild(top);
    if (KvTellPanel* tell = m_node->getTellPanel())
        if (!tell->getParent()) addChild(tell, kOverlayZOrder);
    if (KvCartoon* start = m_node->getStartAni())
        if (!start->getParent()) addChild(start, kOverlayZOrder);
}

void KvFightLayer::onButtonClick(KvButton* button) {
    if (!button || m_closed) return;
    if (button == m_skip) {
        // overFight() stops the playback without calling onFightOver(), so the panel has to be
        // shown here.
        m_node->overFight();
        m_result->showResult();
    } else if (button == m_result->getCloseButton()) {
        closeResult();
    } else if (button == m_result->getReplayButton()) {
        // An empty text keeps the last number of the old run from showing until the node reports a
        // new one.
        m_countdown->setString("");
        m_countdown->setVisible(true);
        m_skip->setVisible(false);
        m_result->setVisible(false);
        m_scroll->scrollToTop();
        // The old heads and bar leave with the old run; the node makes new ones.
        removeNodeParts();
        // rePlay() only rebuilds the field. The parts must be added before startFight(), which
        // plays the start animation that is one of them.
        m_node->rePlay();
        addNodeParts();
        KvSound::instance()->playBackMusic("fighting.mp3");
        m_node->startFight();
    } else if (button == m_result->getBtnTrain()) {
        changeScene(8);
    } else if (button == m_result->getBtnFoster()) {
        changeScene(9);
    } else if (button == m_result->getBtnEquip()) {
        changeScene(6);
    } else if (button == m_result->getBtnSoul()) {
        changeScene(10);
    } else if (button == m_result->getBtnConfigure()) {
        changeScene(19);
    }
}

bool KvFightLayer::leave() {
    if (m_closed) return false;
    // Set before the delegate is told, so a delegate that calls closeResult() in turn is not told
    // a second time.
    m_closed = true;
    // The delegate drops its reference while it is told, and the pressed button is ours: stay alive
    // until the frame ends.
    retain();
    autorelease();
    if (m_delegate) m_delegate->onFightClose();
    removeFromParentAndCleanup(true);
    return true;
}

void KvFightLayer::closeResult() {
    leave();
}

// leave() comes first, so the delegate is told while the battle scene still stands, and a layer
// already closed changes no scene. Then the running battle scene is exited, with
// KvFightScenes::exit() for the case that none of the four runs, and Goto() opens the feature.
void KvFightLayer::changeScene(int code) {
    if (!leave()) return;
    if (KvWarScene::IsMyRun()) {
        KvWarScene::current()->exitWar();
    } else if (KvEliteScene::IsMyRun()) {
        KvEliteScene::current()->exitWar();
    } else if (KvInvadeScene::IsMyRun()) {
        KvInvadeScene::current()->exitWar();
    } else if (KvYangSanScene::IsMyRun()) {
        KvYangSanScene::current()->exitWar();
    } else {
        KvFightScenes::exit(KvFightScenes::Tribute);
    }
    KvFirstScene::Goto(code);
}

// A positive count shows the number and zero swaps it for the skip button: 3, 2 and 1 show the
// label, 0 shows the button.
void KvFightLayer::onDownTime(int seconds) {
    m_countdown->setString(KvString::format("%d", seconds)->m_text);
    if (seconds > 0) {
        if (!m_countdown->isVisible()) m_countdown->setVisible(true);
        return;
    }
    m_skip->setVisible(true);
    m_countdown->setVisible(false);
}

void KvFightLayer::onFightCenterMove(int x) {
    const float width = win().width;
    if (static_cast<float>(x) > width) return;
    const eng::Point offset = m_scroll->getPositionEx();
    if (std::fabs((width * 0.5f - static_cast<float>(x)) - offset.x) > 200)
        m_scroll->scrollTo(eng::Point(offset.x - 0.75f * width, offset.y), true, nullptr);
}

void KvFightLayer::onFightSkillMove(int column, KvFigure* camera, float centre) {
    const float width = win().width;
    const eng::Point offset = m_scroll->getPositionEx();
    const float cameraX = camera ? camera->getPosition().x : 0;
    // Columns count as 40 wide. With a window 800 wide and the camera figure at 100, column 11 is
    // 340 away, more than 200, and the view goes to -40 * 10 + 400 = 0. Column 6 is only 140 away,
    // so the view centres on the given point instead.
    if (column > 0 && std::fabs(static_cast<float>(column) * 40 - cameraX) > width * 0.25f) {
        m_scroll->scrollTo(eng::Point(-40.0f * static_cast<float>(column - 1) + width * 0.5f, offset.y),
                           false, nullptr);
        return;
    }
    m_scroll->scrollCenter(eng::Point(centre, offset.y), false, nullptr);
}

// Reached when the playback runs to its end; the skip button shows the panel without it.
void KvFightLayer::onFightOver() {
    m_result->showResult();
    Errand* errand = Errand::instance();
    if (fightGuide() && !errand->isTaskGuideStep()) errand->guideStepFinish();
}

} // namespace Korvane
