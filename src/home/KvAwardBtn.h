// A gift button of the main menu: its picture as a button, a highlight that plays while the gift
// can be taken and a countdown to the moment it can (server seconds, shown on the device clock).
// Owned by its parent; the owner sets the button's delegate. Main thread only.
#pragma once

#include "model/UserDataDelegate.h"

#include "engine/Node.h"

#include <cstdint>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvCartoon;

class KvAwardBtn : public eng::Node, public UserDataDelegate {
public:
    // Autoreleased; null when the picture is missing.
    static KvAwardBtn* create(const char* image);
    KvAwardBtn() = default;
    ~KvAwardBtn() override;
    using eng::Node::init;
    bool init(const char* image);

    // The big highlight of the top icon in place of the small one.
    void setBigAnimation();
    // Runs the highlight once, shows or hides it, and loops it when both are set.
    void setShow(bool play, bool show);
    // Observes the player state for the mask; a notice turns the highlight on.
    void setDelegateType(int mask);
    // Counts down to the target (server seconds); -1 does nothing, a reached target ends at once.
    void startTime(std::int32_t target);
    void endTime();
    void onUserDataSel() override;
    void onEnter() override;
    void onExit() override;

    KvButton* getButton() const { return m_icon; }
    eng::LabelTTF* getCountdown() const { return m_timeLabel; }
    KvCartoon* getHighlight() const { return m_highlight; }
    std::int32_t getRemaining() const { return m_remaining; }
    std::int32_t getTarget() const { return m_target; }
    bool isIdle() const { return m_idle; }

private:
    void tick(float dt);
    void showRemaining();

    eng::LabelTTF* m_timeLabel = nullptr; // child
    KvButton* m_icon = nullptr;           // child
    KvCartoon* m_highlight = nullptr;     // child, may be null without its frames
    std::int32_t m_target = -1;
    std::int32_t m_remaining = 0;
    bool m_idle = true;
    bool m_observing = false;
};

} // namespace Korvane
