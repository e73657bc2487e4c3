// Fades a coloured target (RGBAProtocol) from its opacity at the start to a given opacity. The
// target's own opacity only: children fade with it only when the target cascades opacity.
#pragma once

#include "engine/ActionInterval.h"

#include <cstdint>

namespace eng {

class RGBAProtocol;

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool initWithDuration(float duration, std::uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void prefetchParts(int depth) const override;

private:
    std::uint8_t _toOpacity = 255;
    std::uint8_t _fromOpacity = 255;
    // The target's colour side, found at the start: a frame of a fade then reads nothing of the
    // node itself.
    RGBAProtocol* _rgba = nullptr;
};

} // namespace eng
