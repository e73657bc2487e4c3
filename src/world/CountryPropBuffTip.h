// The tip of the active war-prop effects, one row each. Shown in the running scene; owned by its
// parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"
#include "world/PropEffectData.h"

#include <vector>

namespace Korvane {

class CountryPropBuffRender;

class CountryPropBuffTip : public KvPanelV2 {
public:
    static constexpr float kRowPitch = 48;

    static CountryPropBuffTip* create(const std::vector<PropEffectData>& effects);
    ~CountryPropBuffTip() override;

    using KvPanelV2::init;
    virtual bool init(const std::vector<PropEffectData>& effects);

    const std::vector<PropEffectData>& getEffects() const { return m_effects; }
    const std::vector<CountryPropBuffRender*>& getRows() const { return m_rows; }

private:
    CountryPropBuffTip() = default;

    std::vector<PropEffectData> m_effects;
    std::vector<CountryPropBuffRender*> m_rows; // children of the container
};

} // namespace Korvane
