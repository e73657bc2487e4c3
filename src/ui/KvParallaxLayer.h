// A pager whose children may move at their own ratios of the pager's movement. A child added with
// a ratio other than (0, 0) is recorded with its position at that time; children of ratio (1, 1)
// simply move with the layer. Main thread only.
#pragma once

#include "ui/KvXScrollLayer.h"

#include <map>

namespace Korvane {

class KvParallaxLayer : public KvXScrollLayer {
public:
    struct RatioNodeInfo {
        eng::Point offset;
        eng::Point ratio;
    };

    static KvParallaxLayer* create();

    using KvXScrollLayer::addChild;
    void addChild(eng::Node* child) override;
    void addChild(eng::Node* child, int z) override;
    void addChild(eng::Node* child, int z, const eng::Point& ratio);
    void removeChild(eng::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void setPosition(const eng::Point& position) override;
    void setOffsetX(eng::Node* child, float x);
    // 0 for a child that is not recorded.
    float getOffsetX(eng::Node* child) const;

    eng::Point m_origin;

protected:
    KvParallaxLayer() = default;

private:
    std::map<eng::Node*, RatioNodeInfo> m_ratios;
};

} // namespace Korvane
