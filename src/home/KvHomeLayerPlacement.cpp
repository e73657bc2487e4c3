// The home city's editing on the map: selecting a building, proposing a new one from the catalogue,
// dragging and dropping it, cancelling, and the action bar's and ring's buttons.
#include "home/KvHomeLayer.h"

#include "frame/KvNodeHelper.h"
#include "frame/KvTextManage.h"
#include "home/KvBuild.h"
#include "home/KvBuildHuan.h"
#include "home/KvBuildTip.h"
#include "home/KvHomeDelegate.h"
#include "home/KvHomeLayerParts.h"
#include "home/KvHomePanelParts.h"
#include "model/Errand.h"
#include "model/KvHomeInfo.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteBatchNode.h"

#include <algorithm>

namespace Korvane {

using namespace HomeLayerParts;

namespace {

using HomePanel::homeText;

} // namespace

// Moves the four arrows to the corners of b. A false visible leaves their visibility as it is and
// hides nothing; hiding is left to onCommandState.
void KvHomeLayer::placeArrows(const KvBuildId* b, bool visible) {
    // The order is tied to the index in m_arrows: 0 top, 1 bottom, 2 left, 3 right.
    const eng::Point at[4] = {b->corners[KvSurfaceId::Top], b->corners[KvSurfaceId::Bottom],
                              b->corners[KvSurfaceId::Left], b->corners[KvSurfaceId::Right]};
    for (int i = 0; i < 4; ++i) {
        if (!m_arrows[i]) continue;
        m_arrows[i]->setPosition(at[i]);
        if (visible) m_arrows[i]->setVisible(true);
    }
}

// Asks the model whether the building fits where it now stands and shows the answer as its colour,
// red for no. The confirm button follows the answer just while a proposal is being placed; for a
// building already on the map it is left alone.
void KvHomeLayer::tintByPlace(KvBuild* node) {
    const bool fits = KvHomeInfo::getHomeInfo()->canMoveTo(node->getBuildId());
    node->setSpriteColor(fits ? KvBuild::kSelected : eng::Color3B(255, 0, 0));
    if (m_tip && m_tip->m_mode == KvBuildTip::Placing) m_tip->getConfirmButton()->setIsEnable(fits);
}

bool KvHomeLayer::canDrag(const KvBuild* node) const {
    if (m_visit || !node || !m_tip) return false;
    const KvBuildId* b = node->getBuildId();
    if (isBusy(b) || (b->isRoad() && b->level == 1)) return false;
    // A building that is merely selected stays put until the tip's m_moving is set; a proposal in
    // Placing mode passes at once.
    return !(m_tip->m_mode == KvBuildTip::Selected && !m_tip->m_moving);
}

// Handles a tap at map point p. The first selectable building in m_builds whose four corners
// enclose p wins, so the list's order decides between overlapping outlines. A proposal is not in
// that list and cannot be hit here.
void KvHomeLayer::handleSprSel(const eng::Point& p) {
    KvBuild* hit = nullptr;
    for (KvBuild* node : m_builds) {
        if (node->m_selectable && KvNodeHelper::pointInPoly(node->getBuildId()->corners, 4, p)) {
            hit = node;
            break;
        }
    }
    // In a visited city a tap just moves the yellow tint: no tip, no command. Tapping empty ground
    // gives the last building its idle colour back and leaves nothing selected.
    if (m_visit) {
        if (m_selected && m_selected != hit) m_selected->setSpriteColor(KvBuild::kIdle);
        if (hit) hit->setSpriteColor(eng::Color3B(255, 255, 0));
        m_selected = hit;
        return;
    }
    // A tap on empty ground or on the selected building again ends the selection, unless a move is
    // under way; then the tap is ignored, so that a stray touch does not drop the move.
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
    // Output that is ready is collected by the tap itself and the ring stays closed. The building
    // remains selected until the accepted reply clears it in onReply.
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

// Brings the map back to its idle state. It forgets m_selected without touching the node, so a
// caller that needs the node's drawing order restored must do that first, as cancelSprSel does.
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

// Puts the selected building back at spare[0], the corner startRingMove saved. A spare of (0, 0)
// means nothing was saved and one equal to the anchor means the building has not moved; in both
// cases nothing happens.
void KvHomeLayer::cancelMove() {
    if (!m_selected) return;
    KvBuildId* b = m_selected->getBuildId();
    const eng::Point spare = b->spare[0];
    if (!(spare.x == 0 && spare.y == 0) && !(spare.x == b->anchor().x && spare.y == b->anchor().y)) {
        b->setPt(spare);
        // Zeroed corners mark that no move is saved any more.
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

// Takes the proposal off the map and frees its record, which belongs to the layer until afterAdd
// hands it to the model. The extra reference keeps the node alive through remove(), and the record
// goes last because the node points to it.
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
    // Outside the guided step the proposal starts at half the window's width and y 80, turned into
    // map coordinates: a window 960 wide gives (480, 80).
    const eng::Size win = eng::Director::instance()->getWinSize();
    onCreatBuild(kind, toMap(eng::Point(win.width / 2, 80)));
}

// Puts a new building of the kind on the map as the one proposal, replacing an earlier one. The
// record is freed here if its node cannot be made; otherwise m_proposed keeps it.
void KvHomeLayer::onCreatBuild(KvBuildRes* kind, const eng::Point& point) {
    if (!kind || !m_buildSheet) return;
    if (m_selected && m_selected != m_proposal) m_selected->reorderChild(false);
    deleteProposal();
    KvBuildId* b = KvHomeInfo::getHomeInfo()->getNewBuild(kind);
    // Level 0 marks a building the server does not know yet; handleSprMove relies on it to send an
    // add and not a move.
    b->level = 0;
    KvBuild* node = KvBuild::create(b, kind->pic.c_str());
    if (!node) {
        delete b;
        return;
    }
    int row = 0;
    const eng::Point snapped = KvBuildId::snapToGrid(point, b->size(), &row);
    b->setPt(snapped);
    // Size and grid row add up to the drawing order: size 2 on row 5 gives kZOrderBase + 7.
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
    // Must follow the switch of the tip to Placing, because tintByPlace sets the confirm button in
    // that mode alone.
    tintByPlace(node);
    if (m_homeDelegate) m_homeDelegate->onHomeShowMenu(false);
}

// Moves the existing proposal to the candidate point of the chosen direction. afterAdd computes
// these points around the building accepted last.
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

// Ends a drag or confirms a proposal. On ground that does not fit nothing is sent: the drop is
// marked refused and the map can scroll again.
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
    // The result counts just for buildings already on the map, which send nothing if they did not
    // move. A proposal is sent in either case.
    const bool moved = b->moveTarge();
    if (b->level == 0 && node == m_proposal)
        sendAdd(b);
    else if (moved)
        sendMove(b);
}

// Saves the corners before any dragging so that cancelMove can bring the building back. In the
// guided move nothing is saved, and the guide's step is finished instead.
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
        // One button serves two commands, chosen by whether a timer is running on the building.
        if (isBusy(b))
            overUpLv(b);
        else
            sendUpLv(b);
    }
}

void KvHomeLayer::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_returnButton) {
        // Closing may drop the last outside reference to the layer, so it holds itself until the
        // method is done.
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
            // cancelMove needs m_selected, which cancelSprSel clears, so the order matters.
            cancelMove();
            cancelSprSel();
        }
        return;
    }
    if (button == m_tip->getDemolishButton()) {
        if (!m_selected) return;
        KvBuildId* b = m_selected->getBuildId();
        // Type 12 cannot be demolished, types 1, 3, 6 and 11 ask first, and the rest are sent at
        // once.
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

} // namespace Korvane
