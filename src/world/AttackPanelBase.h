// What the attack panel and the defenders' panel share: a 470 x 286 panel titled "world_51" over
// "wars_city_background.png" for one city, with the city's row, the owner's flag and the name, type,
// hit points (command 143) and regeneration labels filled from that row. Each panel places the labels
// and adds its own buttons. Owned by its parent; main thread only; replies for a destroyed panel are
// dropped.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "world/WorldConfigRows.h"

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class AttackPanelBase : public KvPanelV2, public KvHttpPost1Delegate {
public:
    ~AttackPanelBase() override;
    void reqGetCityHp(int cityId);
    // The hit points' reply shows "hp/full".
    void onHttpPostBack(PostInfo* info) override;

    int getCityId() const { return m_cityId; }
    const CityInfoFromLocal& getInfo() const { return m_info; }
    eng::Sprite* getFlag() const { return m_flag; }
    eng::LabelTTF* getHpLabel() const { return m_hp; }
    eng::LabelTTF* getRegenerationLabel() const { return m_regeneration; }

protected:
    // Where a panel puts the shared labels (their left middles) and the flag.
    struct Places {
        eng::Point flag;
        eng::Point name;
        eng::Point typeCaption;
        eng::Point type;
        eng::Point hpCaption;
        eng::Point hp;
        eng::Point regeneration;
    };

    AttackPanelBase() = default;
    // The panel for the city with the sheet cached under it; false when the panel base fails.
    bool initPanel(int cityId, const char* sheet, const char* plist, const Places& places);
    // The city's row, name, type, the owner's flag and regeneration; the owner the map shows.
    int fillCity(int cityId);
    // A label of the panels' size, anchored at its left middle.
    eng::LabelTTF* addLabel(const std::string& text, const eng::Color3B& color, const eng::Point& at);

    int m_cityId = 0;
    int m_defenderId = 0;
    CityInfoFromLocal m_info;
    eng::Sprite* m_flag = nullptr; // children of the content
    eng::LabelTTF* m_name = nullptr;
    eng::LabelTTF* m_type = nullptr;
    eng::LabelTTF* m_hp = nullptr;
    eng::LabelTTF* m_regeneration = nullptr;
};

} // namespace Korvane
