// The tip of one war prop: its name, picture and description, and a "Use" button whose meaning the
// HUD decides. Shown in the running scene; owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"
#include "world/WorldConfigRows.h"

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class KvButton;

class CountryPropTip : public KvPanelV2 {
public:
    static CountryPropTip* create(const CountryPropInfo& info);
    ~CountryPropTip() override;

    using KvPanelV2::init;
    virtual bool init(const CountryPropInfo& info);

    const CountryPropInfo& getInfo() const { return m_info; }
    eng::LabelTTF* getDescription() const { return m_description; }

    KvButton* useButton = nullptr; // child of the content

private:
    CountryPropTip() = default;

    CountryPropInfo m_info;
    eng::Sprite* m_frame = nullptr; // children of the content
    eng::Sprite* m_picture = nullptr;
    eng::LabelTTF* m_description = nullptr;
};

} // namespace Korvane
