// A button with a looping glow behind it, the glow from the "ui_small_hilight" sheet that the
// widget caches for itself. Main thread only.
#pragma once

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvCartoon;

class KvLightButton : public eng::Node {
public:
    // Autoreleased; null without a button.
    static KvLightButton* create(KvButton* button);
    using eng::Node::init;
    bool init(KvButton* button);

    // Shows or hides the whole; the glow shows only with glowing, and loops when both are asked.
    void setShow(bool visible, bool glowing);

    KvButton* getButton() const { return m_button; }
    KvCartoon* getGlow() const { return m_glow; }

private:
    KvCartoon* m_glow = nullptr;  // child
    KvButton* m_button = nullptr; // child
};

} // namespace Korvane
