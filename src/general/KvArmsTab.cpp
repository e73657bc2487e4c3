/*
 * Lets the player browse soldier kinds by type and unlock them. A type button leads to show, which
 * throws the strip away and builds new cards; a card's own buttons either send the unlock request
 * or open the one sheet all cards share. The unlock reply names no kind, so m_pendingKind carries
 * it from request to reply, and the card is looked up again because show may have rebuilt the
 * strip meanwhile. Soldier data that arrives late runs show again with the type kept in m_type.
 */
#include "general/KvArmsTab.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvArmsNode.h"
#include "general/KvSoldierTip.h"
#include "model/Errand.h"
#include "model/KvFigureRes.h"
#include "model/SoldierModel.h"
#include "model/SoldierModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvFloatMessage.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

namespace Korvane {

namespace {

constexpr int kGuideDialog = 27;

} // namespace

KvArmsTab* KvArmsTab::create() {
    auto* node = new KvArmsTab();
    return eng::finishCreate(node, node->init());
}

// The soldier list is handed this tab by listenForData and doAddSoldier, hence the destroy call
// with it here. The release balances the retain made when the sheet was first opened.
KvArmsTab::~KvArmsTab() {
    SoldierModelList::instance()->destroy(this);
    if (m_tip) m_tip->release();
    KvRCManager::releaseResources(this, false);
}

bool KvArmsTab::init() {
    if (!eng::Node::init()) return false;
    const float w = eng::Director::instance()->getWinSize().width - 12;
    setContentSize(eng::Size(w, 245));
    eng::Node* box =
        GeneralUi::box(this, "com_box.png", eng::Size(80, 220), eng::Point(0, 0.5f), eng::Point(5, 122.5f));
    const float ys[3] = {182.5f, 107.5f, 32.5f};
    if (!m_types.build(box, "legion", "legion_select.png", ys, this)) return false;
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    // In a window 480 wide, w is 468 and the clip is 373 wide, reaching from x 90 to 463.
    m_clip->setContentSize(eng::Size(w - 95, 160));
    m_clip->setPosition(eng::Point(90, 50));
    addChild(m_clip);

    GeneralUi::label(this, commonText("soldier_prestige_tip"), 9.5f, GeneralUi::kValue, eng::Point(0, 0),
                     eng::Point(90, 15), 1);
    eng::LabelTTF* mine = GeneralUi::label(this, commonText("soldier_my_prestige"), 9.5f, GeneralUi::kCaption,
                                           eng::Point(0, 0), eng::Point(w - 95, 15), 1);
    const float width = mine ? mine->getContentSize().width : 0;
    m_prestige = GeneralUi::label(this, std::to_string(UserData::instance()->getPrestige()), 9.5f,
                                  GeneralUi::kValue, eng::Point(0, 0), eng::Point(w - 95 + width + 2, 15), 1);
    // Has to follow the creation of m_clip, from which show takes the strip's size and to which it
    // adds the strip.
    show(1);

    Errand* errand = Errand::instance();
    errand->checkGuideButton(112006, m_types.button(0));
    errand->checkGuideButton(112007, m_types.button(1));
    errand->checkGuideButton(112008, m_types.button(2));
    if (errand->isLegionGuide()) {
        errand->registerGuideData(205069, kGuideDialog, m_types.button(1));
        errand->registerGuideData(205068, kGuideDialog, m_types.button(2));
    }
    // Opened before the soldier data arrived: the owned marks come with them.
    SoldierModelList* soldiers = SoldierModelList::instance();
    if (!soldiers->isLoaded()) soldiers->listenForData(this);
    return true;
}

// Rebuilds the strip for a type. The cards are children of the old strip, so m_cards is emptied
// along with it; otherwise the button handlers would walk over removed cards. m_strip is nulled
// before the new one is made, so a failed create leaves an empty page and no stale pointer.
void KvArmsTab::show(int type) {
    m_type = type;
    if (m_strip) m_strip->removeFromParentAndCleanup(true);
    m_strip = nullptr;
    m_cards.clear();
    m_strip = KvXScrollLayer::create();
    if (!m_strip) return;
    const eng::Size strip = m_clip->getContentSize();
    m_strip->setContentSize(strip);
    m_strip->m_scrollEnabled = true;
    m_clip->addChild(m_strip);
    std::vector<SoldierModel*> kinds;
    SoldierModelList::instance()->getSdlistByType(type, kinds);
    float gap = 0;
    float cardWidth = 0;
    for (SoldierModel* kind : kinds) {
        if (!kind || !kind->res) continue;
        KvRCManager::cacheResource(this, kind->res->icon.c_str(), nullptr, nullptr);
        KvArmsNode* card = KvArmsNode::create(kind);
        if (!card) continue;
        // The first card fixes the spacing so that five cards fill the visible width. With a strip
        // of 373 and cards of 68 the gap is (373 - 340) / 5 = 6.6, which puts the first card at x
        // 3.3 and the second at 77.9.
        if (m_cards.empty()) {
            cardWidth = card->getContentSize().width;
            gap = (strip.width - 5 * cardWidth) / 5;
        }
        card->setPosition(eng::Point(gap / 2 + (cardWidth + gap) * static_cast<float>(m_cards.size()), 0));
        card->getPictureButton()->m_delegate = this;
        card->getUnlockButton()->m_delegate = this;
        m_strip->addChild(card);
        m_cards.push_back(card);
    }
    // The strip grows from the clip's width to that of its content: seven cards at a pitch of 74.6
    // make 522.2. Without cards the width is 0.
    m_strip->setContentSize(eng::Size(static_cast<float>(m_cards.size()) * (cardWidth + gap), strip.height));
    Errand* errand = Errand::instance();
    // Just the first card is compared, so the guide gets an unlock button only when the wanted
    // kind leads the strip.
    if (errand->isLegionGuide() && !m_cards.empty() && m_cards[0]->getKind()->res) {
        const int id = m_cards[0]->getKind()->res->id;
        if (id == 6) errand->registerGuideData(205062, kGuideDialog, m_cards[0]->getUnlockButton());
        if (id == 11) errand->registerGuideData(205070, kGuideDialog, m_cards[0]->getUnlockButton());
    }
}

void KvArmsTab::onButtonClick(KvButton* button) {
    // Zero means that no type button was pressed, and the cards are tried next.
    if (const int type = m_types.press(button)) {
        show(type);
        Errand* errand = Errand::instance();
        if (type > 1 && errand->isLegionGuide()) errand->guideStepFinish();
        return;
    }
    for (KvArmsNode* card : m_cards) {
        if (button == card->getUnlockButton()) {
            // Noted before the request goes out, because doAddSoldierBack receives no argument.
            // res is set here, as a card without it is never built.
            m_pendingKind = card->getKind()->res->id;
            SoldierModelList::instance()->doAddSoldier(this, m_pendingKind);
            return;
        }
        if (button != card->getPictureButton()) continue;
        // The sheet is made at the first picture press and retained, so the same one serves later
        // presses.
        if (!m_tip) {
            m_tip = KvSoldierTip::create();
            if (!m_tip) return;
            m_tip->retain();
            m_tip->setAnchorPoint(eng::Point(0, 1));
        }
        const eng::Point p =
            KvNodeHelper::childNodeInParentPosition(button, button->getPosition(), true, nullptr);
        const float half = button->getContentSize().width / 2;
        // The sheet opens towards the middle of the window. With a window 480 wide, a picture at x
        // 400 with a half width of 30 and a sheet 150 wide, x is 400 - 30 - 150 - 10 = 210; a
        // picture in the left half has the sheet start at its right edge.
        const bool right = p.x > eng::Director::instance()->getWinSize().width / 2;
        const float x = right ? p.x - half - m_tip->getContentSize().width - 10 : p.x + half;
        m_tip->setDatas(card->getKind());
        m_tip->show(eng::Point(x, p.y + 25));
        return;
    }
}

void KvArmsTab::doAddSoldierBack() {
    const int kind = m_pendingKind;
    m_pendingKind = 0;
    // The card of the kind now on the strip, if its type is still shown; else only the model changes.
    KvArmsNode* card = nullptr;
    for (KvArmsNode* c : m_cards)
        if (c->getKind() && c->getKind()->res && c->getKind()->res->id == kind) card = c;
    if (!card) {
        if (SoldierModel* owned = SoldierModelList::instance()->getSoldierModel(kind)) owned->owned = true;
        return;
    }
    // Sets the kind's owned flag as well, so the model changes on this path too.
    card->unLock();
    KvFloatMessage::showFloatMessage(KvFloatMessagePicture, "ui_success_caozuo_katong.png",
                                     card->getUnlockButton());
}

void KvArmsTab::onSoldierpGetDataBack() {
    show(m_type);
}

} // namespace Korvane
