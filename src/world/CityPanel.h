// The box of one of the player's own cities: its name, type and hit points (asked of the server,
// command 143). Shown in the running scene by the city layer; owned by its parent. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "world/WorldConfigRows.h"

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class CityPanel : public KvPanelV2, public KvHttpPost1Delegate {
public:
    static CityPanel* create(int cityId);
    ~CityPanel() override;

    using KvPanelV2::init;
    bool init(int cityId);
    void setData(int cityId);
    void reqGetCityHp(int cityId);
    void onHttpPostBack(PostInfo* info) override;

    const CityInfoFromLocal& getInfo() const { return m_info; }
    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getTypeLabel() const { return m_type; }
    eng::LabelTTF* getHpLabel() const { return m_hp; }
    eng::Sprite* getFlag() const { return m_flag; }

private:
    CityInfoFromLocal m_info;
    eng::LabelTTF* m_name = nullptr; // children of the content
    eng::LabelTTF* m_type = nullptr;
    eng::LabelTTF* m_hp = nullptr;
    eng::Sprite* m_flag = nullptr;
};

} // namespace Korvane
