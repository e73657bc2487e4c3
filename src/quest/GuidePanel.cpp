// The tutorial overlay's steps: the scene-change rewrite, locking, the bubble, lifted buttons, pop
// hint, hands and the home city's building highlights.
#include "quest/GuidePanel.h"

#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "home/KvBuildTip.h"
#include "home/KvHomeLayer.h"
#include "home/KvHomeScene.h"
#include "model/Errand.h"
#include "model/MainErrandModel.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvColorLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvUILayer.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Korvane {

namespace {

// Highlights made for the step and kept in the button holder: they go with it instead of going back.
constexpr int kKeptInHolder[] = {205003, 205008, 205009, 205011, 205018,
                                 205034, 205040, 205042, 205051, 111012};
constexpr int kRoadLight = 205002;
// Step 5 of this guide gets the dragging hand of treatMoveHand() instead of the tapping one.
constexpr int kMovedGuide = 5;
constexpr int kMovedBuilding = 4007;
constexpr float kClickFrame = 0.1f;
const eng::Color3B kWhite(255, 255, 255);

bool keptInHolder(int id) {
    return std::find(std::begin(kKeptInHolder), std::end(kKeptInHolder), id) != std::end(kKeptInHolder);
}

bool in(int value, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The script writes the colour mark-up with brackets.
std::string markup(std::string text) {
    std::replace(text.begin(), text.end(), '[', '<');
    std::replace(text.begin(), text.end(), ']', '>');
    return text;
}

// Null unless the home scene is running, which makes scrollHome() and resGuide() do nothing
// elsewhere and isHaveBuild() answer true.
KvHomeLayer* homeLayer() {
    if (!KvHomeScene::IsMyRun()) return nullptr;
    KvHomeScene* home = KvHomeScene::current();
    return home ? home->getHomeLayer() : nullptr;
}

// Buttons with building 0 are passed over: 0, 4007 gives 4007. The result is 0 when no button
// names a building.
int firstBuildId(const stepData& s) {
    for (const btnData& b : s.btns) {
        if (b.buildId != 0) return b.buildId;
    }
    return 0;
}

// Counts up from frame 0 to the first one missing, so with frames 0 to 3 loaded it returns 4 and a
// gap ends the count. At 0 treatHand() makes no click cartoon.
int clickFrames() {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::instance();
    int n = 0;
    while (cache->hasSpriteFrame(KvString::format("guide_click_%d.png", n)->getCString()))
        ++n;
    return n;
}

} // namespace

GuidePanel* GuidePanel::create() {
    auto* panel = new GuidePanel();
    return eng::finishCreate(panel, panel->init());
}

GuidePanel::GuidePanel() {
    KvRCManager::cacheResource(this, "task.pvr.ccz", "task.plist", nullptr);
    KvRCManager::cacheResource(this, "pop.pvr.ccz", "pop.plist", nullptr);
}

GuidePanel::~GuidePanel() {
    // A parent's clean-up (a scene let go) can take the overlay away mid-step: the buttons go home
    // all the same, and the controller stops pointing at it.
    putBack();
    if (m_touchLayer) m_touchLayer->setTouchDelegate(nullptr);
    Errand::instance()->windowGone(static_cast<GuideOverlay*>(this));
    KvRCManager::releaseResources(this, false);
}

bool GuidePanel::init() {
    if (!KvDialogPanel::init()) return false;
    setTag(Errand::kGuidePanelTag);
    const eng::Size win = eng::Director::instance()->getWinSize();
    setContentSize(win);
    // The panel takes no touches itself. Its touch layer does, so that step() can switch it per
    // step and the button holder can be placed above or below it.
    setIsTouchEnable(false);
    m_touchLayer = KvUILayer::create();
    if (!m_touchLayer) return false;
    m_touchLayer->setContentSize(win);
    m_touchLayer->setIsTouchEnable(true);
    m_touchLayer->setTouchDelegate(this);
    addChild(m_touchLayer, kTouchLayerZ);
    m_dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 100), win.width, win.height);
    m_dim->ignoreAnchorPointForPosition(false);
    m_dim->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_dim->setPosition(eng::Point(win.width / 2, win.height / 2));
    addChild(m_dim, -1);
    return true;
}

void GuidePanel::onClose() {
    retain();
    // The lifted buttons go back before the base class closes the panel, and the retain above
    // keeps the object alive until the end, as closing may drop its last reference.
    resetNode();
    KvDialogPanel::onClose();
    release();
}

void GuidePanel::onExit() {
    KvDialogPanel::onExit();
    // Held by the overlay a saved parent that is its own ancestor would never be freed.
    putBack();
}

void GuidePanel::setRes(const GuideData& guide, int nextStep) {
    (void)nextStep;
    // Only the guide changes here: m_current and the logic fields keep the former step's values
    // until step() sets them.
    m_guide = guide;
    // What the last step lifted goes back before the holders go: left in them it died with them.
    putBack();
    clearNode();
}

// Brings the overlay to the top of the running scene, whether it has no parent yet, is already
// there or sits in another one. It draws no step: it only repeats the scroll and the highlight
// registration for m_current, and step() does the rest.
void GuidePanel::show() {
    eng::Scene* running = eng::Director::instance()->getRunningScene();
    if (!running) {
        eng::logWarning("GuidePanel", "no running scene to show over");
        return;
    }
    if (!getParent())
        running->addChild(this, kZOrder);
    else if (getParent() == running)
        running->reorderChild(this, kZOrder);
    else
        KvNodeHelper::nodeChangeParent(this, running, kZOrder);
    setVisible(true);
    scrollHome(m_current);
    resGuide();
}

// Turns a step meant for another scene into a press of the button that leads there, and leaves it
// alone, returning false, when the scene fits or the stage is neither 1 nor 2. With stage 1, id 7
// and scene 3 running, the step points at kCampaignReturnButton and its logic target becomes 7.
bool GuidePanel::rewriteForScene(stepData& s) const {
    const int running = Errand::instance()->getCurrentStageID();
    int button = 0;
    if (s.stage == 1 && running != 1)
        button = running == 4 ? kEliteReturnButton : running == 3 ? kCampaignReturnButton : kHomeReturnButton;
    else if (s.stage == 2 && running != 2)
        button = running == 4 ? kEliteReturnButton : running == 3 ? kCampaignReturnButton : kHubHomeButton;
    if (button == 0) return false;
    s.tip.id = -1;
    s.homeViewCenter = false;
    s.btns = {btnData{button, 0, 0, 0}};
    s.hand = handData{1, 0, 0, button};
    s.logicType = 1;
    // Once in the right scene the real step comes again.
    s.logicTarget = s.id;
    if (button == kHubHomeButton) {
        s.pop = popData();
        s.pop.id = 1;
        s.pop.content = KvTextManage::instance()->get("guide_CN.json", "guide_66");
        s.pop.btnId = kHubHomeButton;
    }
    return true;
}

// Moves the guide on by one step: it asks the controller for the next step, fits it to the scene,
// stores it here and in the controller, clears the old visuals and draws the new ones. The drawing
// order matters: resGuide() registers the highlights treatBtn() looks up, and the pop hint and the
// hand take their place from the buttons treatBtn() has lifted.
void GuidePanel::step() {
    Errand* errand = Errand::instance();
    errand->setNoLockStep(false);
    // The end mark arrives as the forced step. It is reset, and the stored step's id set to 0,
    // before the panel closes, so the next guide doesn't find them.
    if (errand->getForcedStep() == kEndGuide) {
        eng::logInfo("GuidePanel", "guide: guide %d ended", m_guide.id);
        errand->setForcedStep(0);
        stepData kept = errand->getCurStep();
        kept.id = 0;
        errand->setCurStep(kept);
        onClose();
        return;
    }
    stepData s = errand->getGuideNextStepData();
    rewriteForScene(s);
    m_current = s;
    errand->setCurStep(s);
    putBack();
    clearNode();
    // Id 0 stands for no step. The overlay is already emptied by now, so it only has to close.
    if (s.id == 0) {
        eng::logInfo("GuidePanel", "guide: guide %d has no step left", m_guide.id);
        onClose();
        return;
    }
    eng::logInfo("GuidePanel", "guide: guide %d step %d shown", m_guide.id, s.id);
    // A step without the lock takes neither touches nor the dim layer, so the player can use the
    // scene underneath; the controller is told so too.
    m_touchLayer->setIsTouchEnable(s.lockScreen);
    m_dim->setVisible(s.lockScreen);
    errand->setNoLockStep(!s.lockScreen);
    if (s.logicType == stepData::kTaskLogic) errand->setTaskStepPending(false);
    if (s.logicType != 0) {
        m_logicType = s.logicType;
        m_logicTarget = s.logicTarget;
        m_logicPoint = s.logicPoint;
        // The target is handed over now and used by the next step() call: a target of kEndGuide
        // ends the guide there.
        errand->setForcedStep(s.logicTarget);
    } else {
        m_logicType = 0;
        errand->setForcedStep(0);
    }
    scrollHome(s);
    resGuide();
    if (s.tip.id != -1) treatTip(s.tip);
    // The pop hint and the hand need a button to point at, so a step without buttons shows
    // neither.
    if (s.btns.empty()) return;
    treatBtn(s.btns);
    if (s.pop.id != 0) treatPop(s.pop);
    if (s.hand.show != 0) {
        if (m_guide.id == kMovedGuide && s.id == 5)
            treatMoveHand(s.hand);
        else
            treatHand(s.hand);
    }
}

void GuidePanel::scrollHome(const stepData& s) {
    if (!s.homeViewCenter) return;
    if (KvHomeLayer* layer = homeLayer())
        layer->scrollTo(static_cast<int>(s.homeViewPoint.x), static_cast<int>(s.homeViewPoint.y));
}

void GuidePanel::treatTip(const tipData& tip) {
    if (!m_tipHolder) {
        m_tipHolder = eng::Node::create();
        addChild(m_tipHolder);
    }
    const float width = getContentSize().width;
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance()->spriteFrameByName("task_chat.png");
    // The bubble is as wide as the panel and as high as its picture; without the picture the
    // height is 0 and the texts are placed from there.
    const float height = frame ? frame->getOriginalSize().height : 0;
    eng::Node* bubble = KvStretchableImage::boxOfFrame("task_chat.png", eng::Size(width, height));
    bubble->setAnchorPoint(eng::Point(0, 0));
    bubble->setPosition(eng::Point(0, 0));
    m_tipHolder->addChild(bubble);

    m_tipName = tip.npcname.empty() ? std::string() : tip.npcname + ":";
    eng::LabelTTF* name = eng::LabelTTF::create(m_tipName, "Verdana-Bold", 12);
    name->setAnchorPoint(eng::Point(0, 1));
    // The name and the girl take opposite sides: side 1 puts the name at x 40 and her at the right
    // edge, other sides put it at 180 and her at the left.
    name->setPosition(eng::Point(tip.side == 1 ? 40.0f : 180.0f, height - 8));
    m_tipHolder->addChild(name);

    m_tipText = markup(tip.content);
    KvColorLabel* text = KvColorLabel::create("", kWhite, "Verdana-Bold", 12);
    if (text) {
        text->appendStringAutoWrap(m_tipText.c_str(), 21, 4, kWhite, 12);
        text->setAnchorPoint(eng::Point(0, 1));
        text->setPosition(eng::Point(name->getPosition().x + 10,
                                     name->getPosition().y - name->getContentSize().height - 2));
        m_tipHolder->addChild(text);
    }
    // Id 0 shows the bubble without the girl; id -1 never gets here, since step() skips the tip.
    if (tip.id != 0) {
        if (KvSprite* girl = KvSprite::spriteWithFile("guide_girl3.png")) {
            girl->setAnchorPoint(eng::Point(0, 0));
            if (tip.side == 1) {
                // Mirrored about its left anchor, the picture reaches leftwards from the point it
                // is placed at, hence x is the full width.
                girl->setScaleX(-1);
                girl->setPosition(eng::Point(width, 0));
            } else {
                girl->setPosition(eng::Point(0, 0));
            }
            m_tipHolder->addChild(girl);
        }
    }
}

// Lifts the step's buttons out of their parents into a holder of the overlay, or hides those
// marked disabled. Each one's parent, position, anchor and z are saved before anything is changed,
// which is what putBack() restores from.
void GuidePanel::treatBtn(const std::vector<btnData>& btns) {
    if (!m_btnHolder) {
        // The holder's z is fixed when it is made, so step() has to set m_logicType before it
        // calls this.
        m_btnHolder = eng::Node::create();
        // Under the touch layer with tap logic, so that every tap reaches the overlay.
        addChild(m_btnHolder, m_logicType != kTapLogic ? kZOrder : 0);
    }
    putBack();
    Errand* errand = Errand::instance();
    for (const btnData& b : btns) {
        Errand::GuideBtnData* record = errand->getGuideBtnData(b.id, b.dialogId);
        if (!record || !record->node) continue;
        eng::Node* node = record->node;
        // A node named twice is lifted once; a second record would save the holder as its parent
        // and putBack() would lose the real one.
        if (isLifted(node)) continue;
        Lifted l;
        l.id = record->id;
        l.sub = record->sub;
        l.node = node;
        l.parent = node->getParent();
        l.position = node->getPosition();
        l.anchor = node->getAnchorPoint();
        l.z = node->getZOrder();
        // A node without a parent counts as hidden too: it isn't moved here, so putBack() mustn't
        // move it back.
        l.hidden = b.disable != 0 || !l.parent;
        // Node and parent are held until putBack() releases them, as the scene may drop either
        // while the step is shown.
        l.node->retain();
        if (l.parent) l.parent->retain();
        if (b.disable != 0) {
            node->setVisible(false);
        } else if (l.parent) {
            // The centre is read before the anchor changes, which would shift it. With the anchor
            // in the middle the position is the centre itself, less the panel's own position:
            // centre (300, 200) with the panel at (20, 0) gives (280, 200).
            eng::Point centre = KvNodeHelper::getCenterPositionInScreen(node);
            node->setAnchorPoint(eng::Point(0.5f, 0.5f));
            node->setPosition(centre - getPosition());
            KvNodeHelper::nodeChangeParent(node, m_btnHolder, -10);
        }
        m_lifted.push_back(l);
    }
}

void GuidePanel::putBack() {
    std::vector<Lifted> lifted;
    // The list is emptied before the work starts, so a further call, such as the destructor's
    // after onExit(), finds nothing to do and releases nothing twice.
    lifted.swap(m_lifted);
    Errand* errand = Errand::instance();
    for (Lifted& l : lifted) {
        if (!l.hidden && keptInHolder(l.id)) {
            // It goes with the holder, so the controller must no longer hand it out.
            if (m_btnHolder && l.node->getParent() == m_btnHolder) errand->unregisterGuideData(l.id, l.sub);
        } else if (!l.hidden && l.parent) {
            l.node->setAnchorPoint(l.anchor);
            l.node->setPosition(l.position);
            KvNodeHelper::nodeChangeParent(l.node, l.parent, l.z);
        }
        // Nodes hidden for the step are shown again here. A kept highlight that was moved into the
        // holder is left as it is, since it goes with the holder.
        if (!l.node->isVisible() && !(keptInHolder(l.id) && !l.hidden)) l.node->setVisible(true);
        // The references go last, as either release may be the one that frees the object.
        l.node->release();
        if (l.parent) l.parent->release();
    }
}

void GuidePanel::resetNode() {
    // Comes before the road light is set, because putBack() may make hidden nodes visible and
    // would undo the choice below.
    putBack();
    if (m_guide.id == 1 && KvHomeScene::IsMyRun()) {
        Errand* errand = Errand::instance();
        if (Errand::GuideBtnData* road = errand->getGuideBtnData(kRoadLight, 0)) {
            const int next = errand->getGuideNextStepData().id;
            // The road light is on while the coming step is 1 to 14: at 14 it stays, at 15 or at
            // 0, no step left, it goes out.
            const bool shown = next >= 1 && next <= 14;
            if (road->node && road->node->isVisible() != shown) road->node->setVisible(shown);
        }
    }
    clearNode();
}

// Drops all holders with their children and clears the pointers, so that the next step makes new
// ones. Callers run putBack() first, or borrowed buttons would go with their holder.
void GuidePanel::clearNode() {
    for (eng::Node** holder : {&m_tipHolder, &m_btnHolder, &m_popHolder}) {
        if (!*holder) continue;
        (*holder)->removeFromParentAndCleanup(true);
        *holder = nullptr;
    }
    m_tipName.clear();
    m_tipText.clear();
    m_popText.clear();
    if (!m_handHolder) return;
    // The actions' callbacks use this panel and its hand and click pointers, so they are stopped
    // before the nodes go and the pointers are cleared.
    if (m_hand) m_hand->stopAllActions();
    if (m_click) {
        m_click->stop();
        m_click->stopAllActions();
    }
    m_handHolder->removeFromParentAndCleanup(true);
    m_handHolder = nullptr;
    m_hand = nullptr;
    m_click = nullptr;
}

// Finds the centre of a lifted button from its position and anchor: at x 100 and 40 wide, anchor 0
// gives 120 and anchor 1 gives 80. Other anchors are taken as the middle, which is what treatBtn()
// sets on the nodes it moves. An id that isn't lifted gives (0, 0), so the caller's offset is then
// counted from the origin.
eng::Point GuidePanel::getBtnCenter(int btnId) const {
    for (const Lifted& l : m_lifted) {
        if (l.id != btnId) continue;
        const eng::Node* node = l.node;
        eng::Point p = node->getPosition();
        const eng::Size size = node->getContentSize();
        const eng::Point anchor = node->getAnchorPoint();
        if (anchor.x == 0)
            p.x += size.width / 2;
        else if (anchor.x == 1)
            p.x -= size.width / 2;
        if (anchor.y == 0)
            p.y += size.height / 2;
        else if (anchor.y == 1)
            p.y -= size.height / 2;
        return p;
    }
    return eng::Point(0, 0);
}

bool GuidePanel::isLifted(eng::Node* node) const {
    return std::any_of(m_lifted.begin(), m_lifted.end(), [node](const Lifted& l) { return l.node == node; });
}

void GuidePanel::treatPop(const popData& pop) {
    if (!m_popHolder) {
        m_popHolder = eng::Node::create();
        addChild(m_popHolder, kZOrder);
    }
    const eng::Point p =
        getBtnCenter(pop.btnId) + eng::Point(static_cast<float>(pop.offX), static_cast<float>(pop.offY));
    KvSprite* hint = KvSprite::spriteWithFrameName(KvString::format("pop_%d.png", pop.id)->getCString());
    eng::Size size;
    if (hint) {
        hint->setAnchorPoint(eng::Point(1, 1));
        hint->setPosition(p);
        size = hint->getContentSize();
        m_popHolder->addChild(hint);
    }
    int wrap = 0;
    eng::Point offset;
    // Line width and text place depend on the hint picture. An id outside 1 to 6 gets no text,
    // though its picture, if there is one, is already added.
    switch (pop.id) {
    case 1:
    case 2:
    case 3:
        wrap = 6, offset = eng::Point(7, 42);
        break;
    case 4:
        wrap = 6, offset = eng::Point(20, 42);
        break;
    case 5:
        wrap = 10, offset = eng::Point(7, 68);
        break;
    case 6:
        wrap = 6, offset = eng::Point(7, 56);
        break;
    default:
        return;
    }
    KvColorLabel* text = KvColorLabel::label();
    if (!text) return;
    m_popText = markup(pop.content);
    text->appendStringAutoWrap(m_popText.c_str(), wrap, 4, kWhite, 12);
    text->setAnchorPoint(eng::Point(0, 1));
    // The hint's top right corner is at p, so this counts from its bottom left one: hint 1 of 100
    // x 60 at (300, 200) has that corner at (200, 140) and its text starts at (207, 182).
    text->setPosition(eng::Point(p.x - size.width, p.y - size.height) + offset);
    m_popHolder->addChild(text);
}

eng::Node* GuidePanel::handHolder() {
    if (!m_handHolder) {
        m_handHolder = eng::Node::create();
        addChild(m_handHolder, kZOrder);
    }
    return m_handHolder;
}

void GuidePanel::treatHand(const handData& hand) {
    eng::Node* holder = handHolder();
    m_handTarget =
        getBtnCenter(hand.btnId) + eng::Point(static_cast<float>(hand.offX), static_cast<float>(hand.offY));
    // The hand starts 18 to the right of the target and 21 below it, then moves up onto it.
    m_handStart = m_handTarget + eng::Point(18, -21);
    const int frames = clickFrames();
    // Without click frames the cartoon is left out and the hand still moves alone.
    m_click = frames > 0 ? KvCartoon::create("guide_click", frames, nullptr, kClickFrame) : nullptr;
    if (m_click) {
        m_click->setAnchorPoint(eng::Point(0.5f, 0.5f));
        m_click->setPosition(m_handTarget);
        holder->addChild(m_click);
        handAnimPlay();
    }
    startHand(holder, 0.2f, [this] { handEndFinish(); });
}

void GuidePanel::handAnimPlay() {
    if (!m_click) return;
    m_click->stopAllActions();
    // The cartoon is hidden during the 0.3 second fade, which so serves as a delay while the hand
    // comes in. It is then shown, played and hidden again when it ends.
    m_click->setVisible(false);
    m_click->runAction(eng::Sequence::create({eng::FadeIn::create(0.3f), eng::CallFunc::create([this] {
                                                  if (!m_click) return;
                                                  m_click->setVisible(true);
                                                  m_click->playEx(false, [this] {
                                                      if (m_click) m_click->setVisible(false);
                                                  });
                                              })}));
}

void GuidePanel::handEndFinish() {
    // Runs once the hand has faded out, so its jump back to the start isn't seen; the click then
    // plays anew for the next round.
    if (m_hand) m_hand->setPosition(m_handStart);
    handAnimPlay();
}

void GuidePanel::treatMoveHand(const handData& hand) {
    eng::Node* holder = handHolder();
    const eng::Point from =
        getBtnCenter(hand.btnId) + eng::Point(static_cast<float>(hand.offX), static_cast<float>(hand.offY));
    KvSprite* arrow = KvSprite::spriteWithFrameName("task_arrow.png");
    eng::Size arrowSize;
    if (arrow) {
        arrow->setAnchorPoint(eng::Point(0, 0));
        arrow->setPosition(from);
        arrowSize = arrow->getContentSize();
        holder->addChild(arrow);
    }
    // The hand is dragged from near the arrow's top right corner to near its bottom left one: with
    // the arrow at (100, 100) and 80 x 60 in size it goes from (140, 150) to (110, 110).
    m_handStart = eng::Point(from.x + arrowSize.width - 40, from.y + arrowSize.height - 10);
    m_handTarget = from + eng::Point(10, 10);
    startHand(holder, 0.8f, [this] { handMoveEndFinish(); });
}

// Both hands share this endless round of fade in, move, wait, fade out and atEnd; with a move of
// 0.2 seconds it lasts 1.5. The callers set m_handStart and m_handTarget first. atEnd has to put
// the hand back at the start, as the move ends at a fixed point and the next round would otherwise
// stand still.
void GuidePanel::startHand(eng::Node* holder, float moveSeconds, std::function<void()> atEnd) {
    m_hand = KvSprite::spriteWithFrameName("task_hand_0.png");
    if (!m_hand) {
        eng::logWarning("GuidePanel", "no hand picture");
        return;
    }
    m_hand->setAnchorPoint(eng::Point(0, 1));
    m_hand->setPosition(m_handStart);
    holder->addChild(m_hand);
    m_hand->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::FadeIn::create(0.1f), eng::MoveTo::create(moveSeconds, m_handTarget),
                               eng::DelayTime::create(0.9f), eng::FadeOut::create(0.3f),
                               eng::CallFunc::create(std::move(atEnd))})));
}

void GuidePanel::handMoveEndFinish() {
    if (m_hand) m_hand->setPosition(m_handStart);
}

void GuidePanel::showHandAnim() {
    if (m_handHolder) m_handHolder->setVisible(true);
}

void GuidePanel::hideHandAnim() {
    if (m_handHolder) m_handHolder->setVisible(false);
}

// Registers the building highlights the current step needs under the ids its buttons use, so that
// treatBtn() can find them. The guide and step numbers choose the level, mode and filter: guide 3
// at step 2 asks for level 1, mode 2 and registers the result as 205008.
void GuidePanel::resGuide() {
    KvHomeLayer* layer = homeLayer();
    if (!layer) return;
    Errand* errand = Errand::instance();
    const int guide = m_guide.id;
    const int stepId = m_current.id;
    const int building = firstBuildId(m_current);
    auto light = [&](int level, int mode, int filter) {
        return layer->getBuildLight(building, level, mode, filter);
    };
    auto reg = [errand](int id, eng::Node* node) {
        // A highlight the home layer can't give is skipped, so no null node is registered.
        if (node) errand->registerGuideData(id, 0, node);
    };
    if (errand->isBuildGuide()) {
        if (guide == 1 && stepId == 9) {
            if (KvHomeScene* home = KvHomeScene::current()) reg(kRoadLight, home->getRoadLight());
        } else if (stepId == 2) {
            if (in(guide, {2, 4}))
                reg(205008, light(1, 1, 0));
            else if (in(guide, {3, 12}))
                reg(205008, light(1, 2, 0));
            else if (in(guide, {13, 20}))
                reg(205008, light(1, 5, 0));
            else if (guide == 11)
                reg(205036, light(1, 5, 0));
            else if (guide == 14)
                reg(205009, light(1, 2, 0));
            else if (in(guide, {15, 21}))
                reg(205009, light(1, 5, 0));
            else if (guide == 16)
                reg(205037, light(2, 1, 0));
            else if (guide == 17)
                reg(205038, light(2, 1, 0));
            else if (guide == 22)
                reg(205037, light(2, 1, 1));
            else if (guide == 23)
                reg(205038, light(2, 1, 1));
        }
    }
    if (errand->isMoveGuide()) {
        KvBuildTip* tip = layer->getBuildTip();
        if (stepId == 3) {
            light(1, 3, 0);
            if (tip) {
                reg(205009, tip->getGuideDrag());
                reg(205011, tip->getGuideEarth());
                // The earth is registered now but stays hidden in this step; step 5 below shows
                // it.
                if (tip->getGuideEarth()) tip->getGuideEarth()->setVisible(false);
            }
        } else if (stepId == 5) {
            // This step lights a fixed building, not the one named by the step's buttons.
            layer->getBuildLight(kMovedBuilding, 1, 4, 0);
            if (tip) {
                reg(205009, tip->getGuideDrag());
                if (tip->getGuideEarth()) tip->getGuideEarth()->setVisible(true);
            }
        } else if (stepId == 6) {
            reg(205009, light(1, 1, 0));
        }
    }
    if (errand->isUpOfficical() && stepId == 2) {
        if (guide == 9)
            reg(205022, light(1, 5, 0));
        else if (guide == 30)
            reg(205022, light(2, 5, 0));
    }
}

// Ends the shown step and goes on to the next, unless a building guide in the home scene has to
// wait for its building. In that case it returns with everything left on screen, and has to be
// called again later.
void GuidePanel::guideStepFinish() {
    Errand* errand = Errand::instance();
    const stepData kept = errand->getGuideStepData();
    const bool waiting = kept.stage == 2 && MainErrandModel::instance()->getQuestId() != 1 &&
                         errand->isBuildGuide() && KvHomeScene::IsMyRun();
    if (waiting) {
        const stepData next = errand->getGuideNextStepData();
        // The step stays until the building the next step points at stands.
        if (next.stage == 2 && !isHaveBuild(next)) return;
    }
    // Has to precede step(): it reads the coming step for the road light before step() stores that
    // one as current.
    resetNode();
    step();
}

// Tells whether the building the next step points at can be lit; true also when there is nothing
// to wait for, as outside the home scene or for a step other than 2. The guide lists match the
// levels and filters resGuide() uses at step 2, guide 22 for one asking for level 2 with filter 1,
// so a guide added there belongs here too.
bool GuidePanel::isHaveBuild(const stepData& next) {
    KvHomeLayer* layer = homeLayer();
    if (!layer || !Errand::instance()->isBuildGuide() || next.id != 2) return true;
    const int building = firstBuildId(next);
    const int guide = m_guide.id;
    if (in(guide, {2, 3, 4, 11, 12, 13, 14, 15, 20, 21})) return layer->getHaveBuildLight(building, 1, 0, 0);
    if (in(guide, {16, 17})) return layer->getHaveBuildLight(building, 2, 0, 0);
    if (in(guide, {22, 23})) return layer->getHaveBuildLight(building, 2, 0, 1);
    return true;
}

void GuidePanel::onTouchUp(eng::Node* node, KvTouchEvent* event) {
    (void)node, (void)event;
    // Under other kinds of logic a tap on the overlay doesn't move the guide on.
    if (m_logicType != kTapLogic) return;
    // The step may end the guide and close the overlay while the router still holds its touch
    // layer: kept until the frame ends.
    retain();
    autorelease();
    guideStepFinish();
}

void GuidePanel::onTouchMove(eng::Node* node, KvTouchEvent* event) {
    (void)node, (void)event;
}

std::string GuidePanel::getTipName() const {
    // The text counts only while its holder exists, so a cleared step gives an empty one.
    return m_tipHolder ? m_tipName : std::string();
}

std::string GuidePanel::getTipText() const {
    return m_tipHolder ? m_tipText : std::string();
}

std::string GuidePanel::getPopText() const {
    return m_popHolder ? m_popText : std::string();
}

} // namespace Korvane
