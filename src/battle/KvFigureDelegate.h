// Told by a unit figure that its projectile leaves; the delegate makes and flies it. Not owned.
#pragma once

namespace Korvane {

class KvFigure;

class KvFigureDelegate {
public:
    virtual ~KvFigureDelegate() = default;
    virtual void onFigureShoot(KvFigure* figure) = 0;
};

} // namespace Korvane
