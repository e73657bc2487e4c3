// One row of the active war-prop effects: the effect's picture, its description with the strength
// filled in, and how often it still applies. Owned by the effects tip.
#pragma once

#include "world/PropEffectData.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class CountryPropBuffRender : public eng::Node {
public:
    static CountryPropBuffRender* create();
    bool init() override;
    void setRes(const PropEffectData& effect);

    eng::LabelTTF* getDescription() const { return m_description; }
    eng::LabelTTF* getRemain() const { return m_remain; }

private:
    CountryPropBuffRender() = default;

    eng::Sprite* m_frame = nullptr; // children
    eng::Sprite* m_picture = nullptr;
    eng::LabelTTF* m_description = nullptr;
    eng::LabelTTF* m_remain = nullptr;
};

} // namespace Korvane
