// What the owner of an image progress bar hears: the bar full, a threshold passed, and the end of
// an automatic run up or down. Every callback does nothing unless overridden.
#pragma once

namespace Korvane {

class KvUIRateLayer;

class KvUIRateLayerDelegate {
public:
    virtual ~KvUIRateLayerDelegate() = default;
    virtual void onRateCompleted(KvUIRateLayer* layer) { (void)layer; }
    virtual void onRateHalf(KvUIRateLayer* layer) { (void)layer; }
    virtual void onAutoMaxRateOver(KvUIRateLayer* layer) { (void)layer; }
    virtual void onAutoMinRateOver(KvUIRateLayer* layer) { (void)layer; }
};

} // namespace Korvane
