// One city button on the world map: its sprite (anchored top-left) in three pictures by the city's
// button type, its state and the four corners of its hit polygon. Owned by the city layer.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <string>

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace Korvane {

class CityObject : public eng::Ref {
public:
    enum State { Up = 1, Down = 2, Pressed = 3 };
    // How long a pressed button shows its "over" picture.
    static constexpr float kOverTime = 0.1f;

    CityObject() = default;
    ~CityObject() override;

    // False when the "up" picture of the type is missing.
    bool init(int type);
    // 3 shows "over" on an unselected button, and "up" again after kOverTime unless it was
    // selected meanwhile.
    void setState(int state);
    void clickOver();
    // The hit polygon: the button's rectangle from its top-left corner.
    void setPt(const eng::Point& topLeft);
    void setPosition(const eng::Point& topLeft);
    void addChild(eng::Node* parent);
    eng::Size getContentSize() const;

    eng::Sprite* getSprite() const { return m_sprite; }
    const eng::Point* getCorners() const { return m_corners; }
    const std::string& getUp() const { return m_up; }
    const std::string& getDown() const { return m_down; }
    const std::string& getOver() const { return m_over; }
    int getState() const { return m_state; }

    bool selected = false;
    int cityId = 0;

private:
    void show(const std::string& frame);

    std::string m_up;
    std::string m_down;
    std::string m_over;
    eng::Sprite* m_sprite = nullptr; // retained
    int m_state = Up;
    eng::Point m_corners[4];
};

} // namespace Korvane
