// The home city map's part in the catalogue and move tutorials: the catalogue's building is proposed
// on the cell the tutorial names, with the bar's confirm button as its next target, and a failed
// tutorial move puts the drag target back over the building.
#include "home/KvHomeLayer.h"

#include "frame/KvNodeHelper.h"
#include "home/KvBuild.h"
#include "home/KvBuildTip.h"
#include "home/KvHomeDelegate.h"
#include "home/KvHomeLayerParts.h"
#include "model/Errand.h"
#include "model/KvBuildRes.h"
#include "model/KvHomeInfo.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

#include "engine/Log.h"

namespace Korvane {

using namespace HomeLayerParts;

namespace {

// Orders the highlights among the children of the map node. The earth sprite uses one less, but
// among the children of the layer.
constexpr int kGuideZ = 9999;

} // namespace

// Turns the tutorial's cell into a map point and hands it to onCreatBuild, the same call that
// places a building at a chosen point. A cell outside the map is logged and still used.
void KvHomeLayer::placeForGuide(KvBuildRes* kind) {
    Errand* errand = Errand::instance();
    const stepData next = errand->getGuideNextStepData();
    // A missing or negative size counts as 1, which makes both footprint corrections below zero.
    const int size = kind->size > 0 ? kind->size : 1;
    // The step names a cell: its column, and its row lowered by the footprint.
    const int col = static_cast<int>(next.logicPoint.x);
    // Each extra unit of size adds two rows: a size 2 building on a step row of 10 gets row 12.
    const int row = static_cast<int>(next.logicPoint.y) + (size - 1) * 2;
    if (!KvHomeInfo::isInsideMap(col, row))
        eng::logWarning("KvHomeLayer", "home city: the tutorial's cell (%d, %d) lies outside the map", col,
                        row);
    // The point is shifted by half a tile for each extra unit of size. guideLightClick makes the
    // same row and point corrections for a tutorial move, so the two must be changed together.
    eng::Point at = nodeToPoint(col, row);
    at.y -= static_cast<float>(size - 1) * kHalfTile;
    onCreatBuild(kind, at);
    // Registered after onCreatBuild and before guideStepFinish, so that the confirm button is
    // already known as a target when the tutorial moves on.
    if (m_tip && m_tip->getConfirmButton()) errand->registerGuideData(205005, 0, m_tip->getConfirmButton());
    errand->guideStepFinish();
}

// Uses the same frontOfSprite point at which getBuildLight first set the highlight, so the drag
// can be tried again from its start. Without a drag target or a node it does nothing.
void KvHomeLayer::putGuideDragBack(const KvBuild* node) {
    KvButton* drag = m_tip ? m_tip->getGuideDrag() : nullptr;
    if (!drag || !node) return;
    drag->setPosition(frontOfSprite(node));
}

// Tells whether a matching building exists without making a highlight. The id, level and filter
// tests are the same as in getBuildLight and must stay so. Filter 1 accepts idle buildings only, 2
// only those not idle, and other values accept both.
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

// Makes a highlight button over the first matching building and returns it. The result is null
// when there is no map node, no match or no button, so it can be null even where getHaveBuildLight
// says true.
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
        // The mode is kept as the tag, and guideLightClick chooses its action from it.
        light->setTag(mode);
        light->setUserData(node);
        light->m_delegate = this;
        light->setPosition(frontOfSprite(node));
        m_mapNode->addChild(light, kGuideZ);
        // Held: the tutorial overlay lifts the highlights off the map and may let one go.
        light->retain();
        m_guideLights.push_back(light);
        // In mode 4 the highlight itself is dragged, and guideLightClick later judges where it was
        // let go. In mode 3 it only becomes the tip's drag target and an earth sprite marks the
        // goal.
        if (mode == 4) {
            node->setGuideShow(false);
            light->m_draggable = true;
            if (m_tip) m_tip->setGuideDrag(light);
        } else if (mode == 3) {
            if (m_tip) m_tip->setGuideDrag(light);
            if (KvSprite* earth = KvSprite::spriteWithFrameName("bulid_move_earth.png")) {
                const eng::Size win = getContentSize();
                earth->setAnchorPoint(eng::Point(0.5f, 0));
                // Placed from the layer's size and added to the layer, not the map node: the goal
                // is a spot near the middle of the screen, not a map cell.
                earth->setPosition(eng::Point(win.width / 2, win.height / 2 - kRowStep));
                addChild(earth, kGuideZ - 1);
                if (m_tip) m_tip->setGuideEarth(earth);
            }
        }
        return light;
    }
    return nullptr;
}

// The old selection is put back in its drawing order before m_selected is overwritten, since
// afterwards nothing here points to it. The tip gets its building before it is shown.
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
    // Highlights of these modes serve for one click. Those of modes 3 and 4 stay, because the drag
    // still needs them. The list entry is erased before the reference is given up, so the list
    // never keeps a released button.
    if (tag == 1 || tag == 2 || tag == 5) {
        m_guideLights.erase(std::remove(m_guideLights.begin(), m_guideLights.end(), button),
                            m_guideLights.end());
        button->removeFromParent();
        button->autorelease(); // the list's reference, let go once this click is over
    }
    // Tested only after the removal above, so a highlight whose building is not in the list still
    // disappears.
    if (!node) return;
    if (tag == 1 || tag == 3 || tag == 5) {
        if ((tag == 1 || tag == 3) && m_tip) m_tip->setGuideDrag(nullptr);
        selectForGuide(node);
    } else if (tag == 2) {
        sendGain(node->getBuildId());
    } else if (tag == 4) {
        const eng::Size win = getContentSize();
        const eng::Point bottom = KvNodeHelper::getPositionInScreen(button, false);
        // The goal is centred across the screen but not in height. On a layer of 960 by 640, x
        // must lie within kHalfTile of 480, and y between 293.75 and 293.75 plus kHalfTile.
        const bool onTarget = bottom.x >= win.width / 2 - kHalfTile &&
                              bottom.x <= win.width / 2 + kHalfTile && bottom.y >= win.height / 2 - 26.25f &&
                              bottom.y <= win.height / 2 - 26.25f + kHalfTile;
        KvBuildId* b = node->getBuildId();
        if (onTarget) {
            // The tutorial's cell: its column, and its row lowered by the footprint.
            const stepData step = Errand::instance()->getGuideStepData();
            b->targetCol = static_cast<int>(step.logicPoint.x);
            // For a size 3 building and a step row of 8 this gives 8 + 2 * 2 = 12. All target
            // values must be in place before sendMove, which reads the cell from the building.
            b->targetRow = static_cast<int>(step.logicPoint.y) + (b->size() - 1) * 2;
            b->target = nodeToPoint(b->targetCol, b->targetRow);
            b->target.y -= (b->size() - 1) * kHalfTile;
            sendMove(b);
        } else {
            // A miss sends nothing and does not finish the step: the highlight returns to the
            // building and the hand shows the drag again.
            button->setPosition(frontOfSprite(node));
            Errand::instance()->showGuideHandAnim();
        }
    }
}

} // namespace Korvane
