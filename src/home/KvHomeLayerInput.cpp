// The home city map's touches: one finger taps, drags a selected building or scrolls; two fingers
// zoom about their midpoint. Ignored while touches are off or another responder holds the router.
#include "home/KvHomeLayer.h"

#include "frame/KvNodeHelper.h"
#include "frame/KvTouchHandler.h"
#include "home/KvBuildHuan.h"
#include "home/KvBuildTip.h"
#include "home/KvHomeLayerParts.h"
#include "model/KvHomeInfo.h"
#include "ui/KvButton.h"
#include "ui/KvScrollLayer.h"

#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Korvane {

using namespace HomeLayerParts;

namespace {

// Measured on the screen; touchesEnded divides it by the zoom for its test in map units.
constexpr float kTapTolerance = 10;

} // namespace

// Returns the first enabled button under the point, in the order listed, or null when the ring is
// missing or hidden. Used on touch down for the pressed look and on touch up for the action.
KvButton* KvHomeLayer::ringButtonAt(const eng::Point& screen) const {
    if (!m_ring || !m_ring->isVisible()) return nullptr;
    for (KvButton* b : {m_ring->getMoveButton(), m_ring->getInfoButton(), m_ring->getProduceButton(),
                        m_ring->getUpgradeButton()}) {
        if (b && b->isEnable() && KvNodeHelper::touchInNode(b, screen)) return b;
    }
    return nullptr;
}

// Changes the scale by one fixed step per call and scrolls so that the map point under the fingers
// stays there. It relies on m_pinchMap and m_pinchScreen, which touchesBegan sets when the second
// finger lands.
void KvHomeLayer::zoom(bool in) {
    if (!m_mapNode || !m_scroll) return;
    const float scale = m_mapNode->getScale() + (in ? kZoomStep : -kZoomStep);
    // Both limits are themselves excluded; a step that would reach or pass one is dropped whole.
    if (scale <= kMinScale || scale >= kMaxScale) return;
    m_mapNode->setScale(scale);
    m_scroll->setContentSize(
        eng::Size((MAP_SIZE.width - kHalfTile) * scale, (MAP_SIZE.height - kHalfTile) * scale));
    // The map node sits half a scaled tile below the origin of the scrolled content. The half tile
    // that touchesBegan takes off m_pinchMap.y accounts for this, so the two belong together.
    m_mapNode->setPosition(eng::Point(0, -kHalfTile * scale));
    // With scale 1.02, map x 500 and screen x 400 the offset is -(510 - 400) = -110, which puts
    // map x 500 back at screen x 400.
    m_scroll->scrollTo(
        eng::Point(-(scale * m_pinchMap.x - m_pinchScreen.x), -(scale * m_pinchMap.y - m_pinchScreen.y)),
        false, nullptr);
}

// Follows at most two fingers. The first may become a tap, a drag or a scroll; the second starts a
// pinch and fixes its midpoint; further ones are ignored.
void KvHomeLayer::touchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    (void)event;
    if (!m_touchEnabled || !m_mapNode) return;
    KvTouchResponder* current = KvTouchHandler::sharedHandler()->getCurrentResponder();
    // The scroll layer may hold the router, as it shares these touches with the map; any other
    // responder keeps them for itself.
    if (current && current != static_cast<KvTouchResponder*>(m_scroll)) return;
    for (eng::Touch* touch : touches) {
        if (!m_touch1) {
            m_touch1 = touch;
            m_touchStart = touch->getLocation();
            // The start is kept in screen and map units, because the tap test in touchesEnded
            // needs both.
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

// A second finger turns each move into a zoom step. Otherwise the first finger drags the selected
// building: the first move inside its outline only starts the drag, and later ones shift it.
void KvHomeLayer::touchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    (void)event;
    if (!m_touchEnabled || !m_mapNode || !m_touch1) return;
    if (m_touch2) {
        const eng::Point a = m_touch1->getLocation();
        const eng::Point b = m_touch2->getLocation();
        m_spread = eng::Point(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
        // Compared with the spread at the start of the pinch, not with the previous event. The
        // axis that changed more decides: from (100, 50) to (130, 45) the changes are 30 and -5,
        // so the map zooms in.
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
            // Remembers the corners from before the drag, which touchesEnded compares with the new
            // place. After a refused drop the earlier corners are kept, so they do not get
            // replaced by the refused position.
            if (!b->dropRefused)
                for (int i = 0; i < 4; ++i)
                    b->spare[i] = b->corners[i];
            b->dropRefused = 0;
            b->dragging = 1;
            // Keeps the grabbed spot under the finger. Grabbed at (130, 80) with the anchor at
            // (100, 60) the offset is (30, 20), so a finger at (180, 90) asks for (150, 70) before
            // snapping.
            b->grabOffset = eng::Point(p.x - b->anchor().x, p.y - b->anchor().y);
            // The map must not scroll along while a building is dragged. The handlers for ended
            // and cancelled touches switch scrolling on again.
            if (m_scroll) m_scroll->setIsTouchEnable(false);
        } else if (m_tip->m_mode != KvBuildTip::Placing && !m_tip->m_moving) {
            cancelSprSel();
        }
        return;
    }
    const eng::Point snapped = b->getGZPoint(eng::Point(p.x - b->grabOffset.x, p.y - b->grabOffset.y));
    // The point (0, 0) stands for no usable cell; the building then stays at its last place.
    if (snapped.x == 0 && snapped.y == 0) return;
    // The model's point is set first, since the node, the arrows and the tint are then brought
    // into line with it.
    b->setPt(snapped);
    m_selected->setPosition();
    placeArrows(b, false);
    tintByPlace(m_selected);
    if (m_tip->m_mode == KvBuildTip::Placing) m_tip->showDirect(false);
}

// The order of the tests matters: the end of a pinch, then a ring button, then the drop of a
// dragged building, and only then a tap. Each earlier case returns, so one release does not act
// twice.
void KvHomeLayer::touchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    (void)event;
    if (!m_touchEnabled || !m_mapNode || !m_touch1) return;
    if (m_touch2) {
        // The end of a pinch is no tap.
        for (eng::Touch* t : touches) {
            // Lifting either finger forgets both, so the one still down neither drags nor taps
            // until a new touch begins.
            if (t == m_touch1 || t == m_touch2) {
                m_touch1 = nullptr;
                m_touch2 = nullptr;
            }
        }
        return;
    }
    if (std::find(touches.begin(), touches.end(), m_touch1) == touches.end()) return;
    // Read before the pointer is cleared, as the touch belongs to the dispatcher and is not kept
    // past this call.
    const eng::Point screen = m_touch1->getLocation();
    m_touch1 = nullptr;
    if (KvButton* b = ringButtonAt(screen)) {
        b->showDisplayFrameByState(KvButtonStateNormal);
        ringButton(b);
        return;
    }
    // The finger may have slid off a pressed button, so the enabled ones get their normal look
    // back.
    if (m_ring)
        for (KvButton* b : {m_ring->getMoveButton(), m_ring->getInfoButton(), m_ring->getProduceButton(),
                            m_ring->getUpgradeButton()})
            if (b && b->isEnable()) b->showDisplayFrameByState(KvButtonStateNormal);
    const eng::Point p = toMap(screen);
    if (!m_visit && m_selected && canDrag(m_selected)) {
        KvBuildId* b = m_selected->getBuildId();
        const eng::Point spare = b->spare[0];
        const bool spareSet = !(spare.x == 0 && spare.y == 0);
        // While placing, letting go only ends the drag and no command is sent; the building
        // remains a proposal.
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
    // At scale 0.5 the tolerance is 10 / 0.5 = 20 map units, which again is 10 on the screen.
    const float mapTolerance = kTapTolerance / scale;
    // Both tests are needed: when the map scrolls with the finger the map point hardly changes,
    // and when the map moves under a still finger the screen point does not.
    if (std::fabs(p.x - m_touchStartMap.x) < mapTolerance &&
        std::fabs(p.y - m_touchStartMap.y) < mapTolerance &&
        std::fabs(screen.x - m_touchStart.x) < kTapTolerance &&
        std::fabs(screen.y - m_touchStart.y) < kTapTolerance)
        handleSprSel(p);
}

// Ends a drag without calling handleSprMove, so no move follows from it. Scrolling must be
// switched on again here, because touchesEnded does not run its drop for a cancelled touch.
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
