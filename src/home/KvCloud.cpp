// A drifting cloud of the home city map.
#include "home/KvCloud.h"

#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <cstdlib>

namespace Korvane {

// Moves a cloud to the left in small steps: setCanMove shows and starts it, autoMove shifts it on
// each call, and past the edge randCloud hides it, stops it and picks a new picture until
// setCanMove is called again.
KvCloud* KvCloud::create(eng::Node* parent) {
    auto* cloud = new KvCloud();
    if (!cloud->init(parent)) {
        cloud->release();
        return nullptr;
    }
    cloud->autorelease();
    return cloud;
}

bool KvCloud::init(eng::Node* parent) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::instance();
    const bool ok = cache->hasSpriteFrame("cloud_0.png")
                        ? initWithSpriteFrame(cache->spriteFrameByName("cloud_0.png"))
                        : KvSprite::init();
    if (!ok) return false;
    setAnchorPoint(eng::Point(0.5f, 0));
    m_parent = parent;
    if (parent) parent->addChild(this, 10000);
    randCloud();
    return true;
}

void KvCloud::randCloud() {
    char name[24];
    std::snprintf(name, sizeof name, "cloud_%d.png", static_cast<int>(lrand48() % 5));
    changImages(name);
    setVisible(false);
    m_moving = false;
}

void KvCloud::setCanMove() {
    m_moving = true;
    setVisible(true);
}

bool KvCloud::autoMove() {
    if (!m_moving) return false;
    // x is the cloud's middle, so a cloud 200 wide drifts on while x is above -50.
    if (getPositionX() + getContentSize().width / 4 > 0) {
        setPositionX(getPositionX() - kDrift);
        return false;
    }
    randCloud();
    return true;
}

} // namespace Korvane
