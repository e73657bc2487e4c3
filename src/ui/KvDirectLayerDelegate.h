// What a direction layer's owner hears of a swipe. Only left and right are ever reported.
// Every callback does nothing unless overridden.
#pragma once

namespace Korvane {

class KvDirectLayerDelegate {
public:
    virtual ~KvDirectLayerDelegate() = default;
    virtual void onDirectLeft() {}
    virtual void onDirectRight() {}
    virtual void onDirectDown() {}
    virtual void onDirectUp() {}
};

} // namespace Korvane
