// The tip of the active war-prop effects.
#include "world/CountryPropBuffTip.h"

#include "frame/KvRCManager.h"
#include "ui/KvStretchableImage.h"
#include "world/CountryPropBuffRender.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"

namespace Korvane {

// Builds a panel whose height follows the number of effects, with one row for each effect that
// could be created. create gives up its reference when init fails and otherwise autoreleases the
// tip, so a caller has to add it to a parent to keep it.
CountryPropBuffTip* CountryPropBuffTip::create(const std::vector<PropEffectData>& effects) {
    auto* tip = new CountryPropBuffTip();
    if (!tip->init(effects)) {
        tip->release();
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

CountryPropBuffTip::~CountryPropBuffTip() {
    KvRCManager::releaseResources(this, false);
}

bool CountryPropBuffTip::init(const std::vector<PropEffectData>& effects) {
    m_effects = effects;
    const float n = static_cast<float>(effects.size());
    // Two effects give a panel 136 high and a box 106 high.
    const eng::Size size(146, kRowPitch * n + 40);
    if (!KvPanelV2::init(WorldArt::text("world_72"), size)) return false;
    eng::Node* content = getContent();
    const eng::Size boxSize(130, kRowPitch * n + 10);
    if (eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", boxSize)) {
        box->setAnchorPoint(eng::Point(0.5f, 0));
        box->setPosition(size.width / 2, 5);
        content->addChild(box);
    }
    eng::Node* container = eng::Node::create();
    container->setAnchorPoint(eng::Point(0, 1));
    // This is the box's top-left corner: for two effects x is 8 and y is 111, the box's 5 plus
    // 106.
    container->setPosition((size.width - boxSize.width) / 2, size.height - 25);
    content->addChild(container, 1);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        CountryPropBuffRender* row = CountryPropBuffRender::create();
        // The skipped row leaves a gap, as positions go by i, and m_rows is then shorter than
        // m_effects.
        if (!row) continue;
        const CountryPropEffectInfo info =
            WorldConfig::instance()->getPropEffectInfo(static_cast<std::uint16_t>(effects[i].effect_id));
        // Cached before setRes makes a sprite from it.
        if (!info.icon.empty()) KvRCManager::cacheResource(this, info.icon.c_str(), nullptr, nullptr);
        row->setRes(effects[i]);
        // Rows hang down from the corner at y -5, -53, -101 and so on.
        row->setPosition(5, -5 - kRowPitch * static_cast<float>(i));
        container->addChild(row);
        m_rows.push_back(row);
    }
    return true;
}

} // namespace Korvane
