// The tutorial overlay's steps, hand and lifted buttons.
#include "quest/GuidePanel.h"

#include "frame/KvNodeHelper.h"
#include "home/KvHomeScene.h"
#include "model/Errand.h"
#include "model/MainErrandModel.h"
#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Korvane {

GuidePanel* GuidePanel::create() {
    auto* panel = new GuidePanel();
    return eng::finishCreate(panel, panel->init());
}

GuidePanel::~GuidePanel() {
    // A parent's clean-up (a scene let go) can take the overlay away mid-step: the buttons go home
    // all the same, and the controller stops pointing at it.
    resetNode();
    Errand::instance()->windowGone(static_cast<GuideOverlay*>(this));
}

bool GuidePanel::init() {
    if (!KvDialogPanel::init()) return false;
    setTag(Errand::kGuidePanelTag);
    m_hand = KvSprite::spriteWithFile("guide_hand.png");
    if (m_hand) {
        m_hand->setAnchorPoint(eng::Point(0.5f, 0));
        m_hand->setVisible(false);
        addChild(m_hand, 2);
    }
    const eng::Size win = eng::Director::instance()->getWinSize();
    m_tip = eng::LabelTTF::create("", "Arial", 12);
    m_tip->setPosition(eng::Point(win.width / 2, 40));
    m_tip->setVisible(false);
    addChild(m_tip, 3);
    return true;
}

void GuidePanel::setRes(const GuideData& guide, int forcedStep) {
    m_guide = guide;
    Errand::instance()->setForcedStep(forcedStep);
}

void GuidePanel::show() {
    if (!getParent()) {
        eng::Scene* running = eng::Director::instance()->getRunningScene();
        if (!running) {
            eng::logWarning("GuidePanel", "no running scene to show over");
            return;
        }
        running->addChild(this, kZOrder);
    }
    afterShowCall();
}

void GuidePanel::step() {
    resetNode();
    Errand* errand = Errand::instance();
    stepData next = errand->getGuideNextStepData();
    errand->setCurStep(next);
    errand->setNoLockStep(!next.lockScreen);
    if (next.logicType == stepData::kTaskLogic) errand->setTaskStepPending(false);
    errand->setForcedStep(next.logicType != 0 ? next.logicTarget : 0);
    if (errand->getForcedStep() == stepData::kNeverComplete) {
        errand->closeGuide();
        return;
    }
    // Only a shown step that locks the screen takes the touches beside its buttons.
    setIsTouchEnable(next.id != 0 && next.lockScreen);
    liftButtons(next);
    pointHand(next);
    std::string tip;
    if (next.tip.id >= 0 && !next.tip.content.empty())
        tip = next.tip.npcname.empty() ? next.tip.content
                                       : next.tip.npcname + "\xEF\xBC\x9A" + next.tip.content;
    m_tip->setString(tip);
    m_tip->setVisible(!tip.empty());
}

std::string GuidePanel::getTipText() const {
    return m_tip && m_tip->isVisible() ? m_tip->getString() : std::string();
}

void GuidePanel::guideStepFinish() {
    step();
}

void GuidePanel::showHandAnim() {
    if (m_hand) m_hand->setVisible(true);
}

void GuidePanel::hideHandAnim() {
    if (m_hand) m_hand->setVisible(false);
}

bool GuidePanel::isLifted(eng::Node* node) const {
    for (const Lifted& l : m_lifted) {
        if (l.node == node) return true;
    }
    return false;
}

void GuidePanel::liftButtons(const stepData& step) {
    Errand* errand = Errand::instance();
    for (const btnData& b : step.btns) {
        if (b.id == 0) continue;
        Errand::GuideBtnData* data = errand->getGuideBtnData(b.id, 0);
        eng::Node* node = data ? data->node : nullptr;
        if (!node || !node->getParent() || isLifted(node)) continue;
        Lifted l;
        l.node = node;
        l.parent = node->getParent();
        l.position = node->getPosition();
        l.size = node->getContentSize();
        l.z = node->getZOrder();
        l.node->retain();
        l.parent->retain();
        eng::Point inScreen =
            KvNodeHelper::childNodeInParentPosition(node, node->getPosition(), true, nullptr);
        KvNodeHelper::nodeChangeParent(node, this, 1);
        node->setPosition(inScreen - getPosition());
        m_lifted.push_back(l);
    }
}

void GuidePanel::pointHand(const stepData& step) {
    if (!m_hand) return;
    Errand::GuideBtnData* data =
        step.hand.btnId ? Errand::instance()->getGuideBtnData(step.hand.btnId, 0) : nullptr;
    if (!data || !data->node || step.hand.show == 0) {
        m_hand->setVisible(false);
        return;
    }
    eng::Point at = KvNodeHelper::getCenterPositionInScreen(data->node) - getPosition();
    m_hand->setPosition(at +
                        eng::Point(static_cast<float>(step.hand.offX), static_cast<float>(step.hand.offY)));
    m_hand->setVisible(true);
}

void GuidePanel::resetNode() {
    std::vector<Lifted> lifted;
    lifted.swap(m_lifted);
    for (Lifted& l : lifted) {
        KvNodeHelper::nodeChangeParent(l.node, l.parent, l.z);
        l.node->setPosition(l.position);
        l.node->setContentSize(l.size);
        l.node->setVisible(true);
        l.node->release();
        l.parent->release();
    }
    if (!KvHomeScene::IsMyRun()) return;
    Errand* errand = Errand::instance();
    int questId = MainErrandModel::instance()->getQuestId();
    if (questId == 0 || errand->getGuideData(questId).id != 1) return;
    if (Errand::GuideBtnData* data = errand->getGuideBtnData(Errand::kHomeGuideButton, 0)) {
        int nextId = errand->getGuideNextStepData().id;
        if (data->node) data->node->setVisible(nextId != 0 && nextId < 15);
    }
}

} // namespace Korvane
