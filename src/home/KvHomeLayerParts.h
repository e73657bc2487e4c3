// Small helpers shared by the files of the home city map layer (KvHomeLayer*.cpp): the device clock
// in whole seconds, a building's busy state, its kind's type and the point in front of its sprite.
// Main thread only.
#pragma once

#include "home/KvBuild.h"
#include "model/KvBuildId.h"
#include "model/KvBuildRes.h"
#include "ui/KvSprite.h"

#include "engine/Clock.h"
#include "engine/Geometry.h"

namespace Korvane {
namespace HomeLayerParts {

inline int deviceNow() {
    return static_cast<int>(eng::Clock::unixTime());
}

// Under construction or upgrading: a timer runs and the building may not move.
inline bool isBusy(const KvBuildId* b) {
    return b->state == KvBuildId::Building || b->state == KvBuildId::Upgrading;
}

inline int kindType(const KvBuildId* b) {
    return b->res ? b->res->type : 0;
}

// The anchor raised by half the sprite's height: where the ring and the tutorial's marks stand.
inline eng::Point frontOfSprite(const KvBuild* node) {
    const KvBuildId* b = node->getBuildId();
    const float h = node->getSprite() ? node->getSprite()->getContentSize().height : 0;
    return eng::Point(b->anchor().x, b->anchor().y + h / 2);
}

} // namespace HomeLayerParts
} // namespace Korvane
