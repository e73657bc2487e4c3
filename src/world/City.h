// One city on the world map: its row of the "city" table, owner, selection, and the pictures that
// show them (button, name label, tinted area, small flag), plus the capture animation while it runs.
// The pictures belong to the city layer's nodes; the city keeps them retained. Main thread only.
#pragma once

#include "world/WorldConfigRows.h"

#include "engine/Color.h"
#include "engine/Ref.h"

namespace eng {
class Node;
class Sprite;
} // namespace eng

namespace Korvane {

class CityObject;
class KvCartoon;

class City : public eng::Ref {
public:
    static const eng::Color3B COUNTRY_COLOR[4];

    // The pictures live in `layer`, which also receives the capture animation. Any may be null.
    City(const CityInfoFromLocal& info, CityObject* button, eng::Sprite* label, eng::Sprite* area,
         eng::Sprite* flag, eng::Node* layer);
    ~City() override;

    // -1 changes nothing; 0 to 3 also tint the area unless the city is selected.
    void setCountry(int country);
    void setSelected(bool flag);
    bool selected() const { return m_selected; }
    // Banner by the capturing country and the looping "wars_take" animation; ignored while one runs.
    void captrue(int country);
    void animStopCall();

    int getCountry() const { return m_country; }
    const CityInfoFromLocal& getInfo() const { return m_info; }
    CityObject* getButton() const { return m_button; }
    eng::Sprite* getArea() const { return m_area; }
    eng::Sprite* getFlag() const { return m_flag; }
    eng::Sprite* getBanner() const { return m_banner; }
    KvCartoon* getAnimation() const { return m_animation; }
    bool isCapturing() const { return m_banner || m_animation; }

private:
    CityInfoFromLocal m_info;
    int m_country = -1;
    bool m_selected = false;
    CityObject* m_button = nullptr;   // retained
    eng::Sprite* m_label = nullptr;   // retained
    eng::Sprite* m_area = nullptr;    // retained
    eng::Sprite* m_flag = nullptr;    // retained
    eng::Node* m_layer = nullptr;     // not owned; outlives the city
    KvCartoon* m_animation = nullptr; // child of the layer while it runs
    eng::Sprite* m_banner = nullptr;  // child of the layer while it runs
};

} // namespace Korvane
