// The world map view: the two halves of the map picture and the city layer in one content node, in a
// window-sized scroll view that the player drags; two fingers pinch the scale between 0.4 and 1.0
// (both bounds excluded), a tap that barely moved hits a city button. Built by the world scene and
// removed with everything on it before a fight or a visit. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <vector>

namespace eng {
class Touch;
}

namespace Korvane {

class CityLayer;
class KvScrollLayer;

class WorldImageLayer : public eng::Layer {
public:
    static constexpr float kScaleStep = 0.01f;
    static constexpr float kMinScale = 0.4f;
    static constexpr float kMaxScale = 1.0f;
    // How far, in screen points, a tap may move.
    static constexpr float kTapSlack = 10;

    static WorldImageLayer* create(int focusCity);
    ~WorldImageLayer() override;
    using eng::Layer::init;
    bool init(int focusCity);

    // Nothing to reset: the scene builds a new map instead.
    void reset() {}
    int click_city() const;
    // Scrolls so that the map point stands at the window's centre.
    void setMapPotion(const eng::Point& point);
    void zoom(bool in);
    // The map point under the first touch.
    eng::Point getMapPosition() const;
    // The first city button, in table order, whose polygon holds the map point is clicked.
    void handleSprSel(const eng::Point& point);

    void touchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void touchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void touchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void touchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event) override;

    CityLayer* getCityLayer() const { return m_cityLayer; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    eng::Node* getContent() const { return m_content; }
    const eng::Size& getMapSize() const { return m_mapSize; }

    bool m_touchEnabled = true;

private:
    eng::Size m_mapSize;
    KvScrollLayer* m_scroll = nullptr; // child
    eng::Node* m_content = nullptr;    // child of the scroll view; the node that is scaled
    eng::Touch* m_first = nullptr;     // not retained: the dispatcher's while it is down
    eng::Touch* m_second = nullptr;
    eng::Point m_startSpread; // |dx|, |dy| of the fingers when the pinch began
    eng::Point m_spread;
    eng::Point m_startScreen;
    eng::Point m_startMap;
    CityLayer* m_cityLayer = nullptr; // child of the content
};

} // namespace Korvane
