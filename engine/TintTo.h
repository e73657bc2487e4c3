// Changes a coloured target's colour from its colour at the start to a given one.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Color.h"

namespace eng {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    bool initWithDuration(float duration, const Color3B& color);

    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _to;
    Color3B _from;
};

} // namespace eng
