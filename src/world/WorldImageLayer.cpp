// The world map view: building, scrolling, zooming and taps.
#include "world/WorldImageLayer.h"

#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/KvTouchHandler.h"
#include "frame/KvTouchResponder.h"
#include "ui/KvScrollLayer.h"
#include "world/CityLayer.h"
#include "world/CityObject.h"
#include "world/WorldConfig.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Korvane {

WorldImageLayer* WorldImageLayer::create(int focusCity) {
    auto* layer = new WorldImageLayer();
    // A failed init() may leave a half-built layer; release() drops the reference held since new,
    // and the caller gets null.
    if (!layer->init(focusCity)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

WorldImageLayer::~WorldImageLayer() {
    // The layer is the owner key under which init() cached the map pictures, so the same pointer
    // is passed to give them up.
    KvRCManager::releaseResources(this, false);
}

bool WorldImageLayer::init(int focusCity) {
    (void)focusCity; // the scene centres the map itself once the chain has answered
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    m_scroll = new KvScrollLayer();
    // Until autorelease() the scroll view is held by the reference from new alone, so the failure
    // path releases it by hand and clears the member.
    if (!m_scroll->initWithFrameSize(getContentSize())) {
        m_scroll->release();
        m_scroll = nullptr;
        eng::logError("WorldImageLayer", "no scroll view for the world map");
        return false;
    }
    m_scroll->autorelease();
    m_scroll->setPosition(0, 0);
    addChild(m_scroll);
    m_content = eng::Node::create();
    float x = 0;
    float height = 0;
    // The pictures are laid side by side from the left, x being the right edge so far: with two
    // pictures 1000 wide the second stands at 1000 and the map is 2000 wide. A missing picture
    // takes no width, so the next one moves into its place. The height is that of the first
    // picture found.
    for (const char* name : {"worldBG0.jpg", "worldBG1.jpg"}) {
        KvRCManager::cacheResource(this, name, nullptr, nullptr);
        if (!eng::SpriteFrameCache::instance()->hasSpriteFrame(name)) {
            eng::logWarning("WorldImageLayer", "no map picture \"%s\"", name);
            continue;
        }
        eng::Sprite* half = eng::Sprite::createWithSpriteFrameName(name);
        half->setAnchorPoint(eng::Point(0, 0));
        half->setPosition(x, 0);
        m_content->addChild(half);
        if (height == 0) height = half->getContentSize().height;
        x += half->getContentSize().width;
    }
    // The size is known once the pictures are placed, and the city layer is made to that size, so
    // this must follow the loop.
    m_mapSize = eng::Size(x, height);
    m_cityLayer = CityLayer::create(m_mapSize);
    if (!m_cityLayer) return false;
    m_content->addChild(m_cityLayer);
    m_content->setContentSize(m_mapSize);
    m_content->setPosition(0, 0);
    m_scroll->setContentSize(m_mapSize);
    m_scroll->addChild(m_content);
    m_scroll->scrollTo(eng::Point(0, 0), false, nullptr);
    return true;
}

int WorldImageLayer::click_city() const {
    return m_cityLayer ? m_cityLayer->click_city() : 0;
}

void WorldImageLayer::setMapPotion(const eng::Point& point) {
    const eng::Size win = eng::Director::instance()->getWinSize();
    // The scroll offset is the window's centre minus the point: in a 960 by 640 window, the point
    // (1000, 500) gives (-520, -180).
    m_scroll->scrollTo(eng::Point(win.width * 0.5f - point.x, win.height * 0.5f - point.y), false, nullptr);
}

void WorldImageLayer::zoom(bool in) {
    const float scale = m_content->getScale() + (in ? kScaleStep : -kScaleStep);
    // Compared with a small margin so that 0.41 - 0.01 counts as the excluded 0.4.
    if (scale <= kMinScale + 1e-4f || scale >= kMaxScale - 1e-4f) return;
    // The scrollable area is the map less half a cell in width and one cell in height, then
    // scaled. At scale 1 a map 2000 wide gives 1982.5. The step is refused when this is narrower
    // than the window, before anything has been changed.
    const eng::Size size((m_mapSize.width - WorldConfig::MAP_CELL_WIDTH * 0.5f) * scale,
                         (m_mapSize.height - WorldConfig::MAP_CELL_HEIGHT) * scale);
    if (size.width < eng::Director::instance()->getWinSize().width) return;
    // The offset is read before the scale and content size change, since the new scroll position
    // is worked out from the old one.
    const eng::Point offset = m_scroll->getPositionEx();
    m_content->setScale(scale);
    m_scroll->setContentSize(size);
    // Lowers the map by one scaled cell height, matching the height taken off the scrollable size
    // above.
    m_content->setPosition(0, -WorldConfig::MAP_CELL_HEIGHT * scale);
    const float factor = in ? 1 + kScaleStep : 1 - kScaleStep;
    m_scroll->scrollTo(eng::Point(offset.x * factor, offset.y * factor), false, nullptr);
}

eng::Point WorldImageLayer::getMapPosition() const {
    if (!m_first) return eng::Point();
    const eng::Point p = KvNodeHelper::screenPositionToNodePosition(m_content, m_first->getLocation());
    // Dividing by the scale gives map units, in which the cities' corners are tested: 300 at scale
    // 0.5 becomes 600.
    const float scale = m_content->getScale();
    return eng::Point(p.x / scale, p.y / scale);
}

// Takes a point in map units. The search stops at the first city whose four-cornered outline holds
// it, so overlapping outlines give one click, to the earlier in the list.
void WorldImageLayer::handleSprSel(const eng::Point& point) {
    if (!m_cityLayer) return;
    for (CityObject* button : m_cityLayer->getButtons()) {
        if (!button || !KvNodeHelper::pointInPoly(button->getCorners(), 4, point)) continue;
        m_cityLayer->click(button->cityId);
        return;
    }
}

void WorldImageLayer::touchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    (void)event;
    if (!m_touchEnabled) return;
    KvTouchResponder* current = KvTouchHandler::sharedHandler()->getCurrentResponder();
    // A touch held by another responder is ignored, but one held by this map's own scroll view is
    // let through, because a tap or pinch begins there too.
    if (current && current != static_cast<KvTouchResponder*>(m_scroll)) return;
    if (touches.size() >= 2) {
        m_first = touches[0];
        m_second = touches[1];
    } else if (touches.size() == 1) {
        // Two fingers may land in separate events: a new touch while the first is held becomes the
        // second and turns the gesture into a pinch.
        if (m_first && touches[0] != m_first)
            m_second = touches[0];
        else
            m_first = touches[0];
    }
    if (m_first && !m_second) {
        // The start is kept both on the screen and on the map, as touchesEnded() compares both to
        // tell a tap from a drag.
        m_startScreen = m_first->getLocation();
        m_startMap = getMapPosition();
    } else if (m_first && m_second) {
        const eng::Point a = m_first->getLocation();
        const eng::Point b = m_second->getLocation();
        m_startSpread = eng::Point(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
        m_spread = m_startSpread;
    }
}

void WorldImageLayer::touchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    (void)touches;
    (void)event;
    if (!m_touchEnabled || !m_first || !m_second) return;
    const eng::Point a = m_first->getLocation();
    const eng::Point b = m_second->getLocation();
    m_spread = eng::Point(std::fabs(a.x - b.x), std::fabs(a.y - b.y));
    const int dx = static_cast<int>(m_spread.x - m_startSpread.x);
    const int dy = static_cast<int>(m_spread.y - m_startSpread.y);
    // The axis whose spread changed more decides the direction. From a start of (100, 40) to (130,
    // 30) the changes are 30 and -10, so 30 is chosen and the map zooms in.
    const int chosen = std::abs(dx) > std::abs(dy) ? dx : dy;
    zoom(chosen > 0);
}

void WorldImageLayer::touchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    (void)event;
    if (!m_touchEnabled) return;
    if (m_first && !m_second && std::find(touches.begin(), touches.end(), m_first) != touches.end()) {
        const eng::Point screen = m_first->getLocation();
        const eng::Point map = getMapPosition();
        // The slack in map units is the screen slack divided by the scale, so it covers the same
        // distance under the finger at any zoom: a slack of 10 at scale 0.5 is 20 map units.
        const float mapSlack = kTapSlack / m_content->getScale();
        // Both tests are needed. While the map scrolls along with the finger the map point hardly
        // changes, and the screen test rejects the drag; when the map moves under a still finger,
        // the map test does.
        if (std::fabs(map.x - m_startMap.x) < mapSlack && std::fabs(map.y - m_startMap.y) < mapSlack &&
            std::fabs(screen.x - m_startScreen.x) < kTapSlack &&
            std::fabs(screen.y - m_startScreen.y) < kTapSlack)
            handleSprSel(map);
    }
    // Both touches are forgotten whichever finger was lifted, so the one left after a pinch cannot
    // end as a tap, and no pointer to a finished touch is kept.
    m_first = nullptr;
    m_second = nullptr;
}

void WorldImageLayer::touchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event) {
    (void)touches;
    (void)event;
    // A cancelled gesture is dropped without the tap test, so no city is clicked.
    m_first = nullptr;
    m_second = nullptr;
}

} // namespace Korvane
