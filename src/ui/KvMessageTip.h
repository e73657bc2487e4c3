// The shared toast: one box in the middle of the window with a success or failure icon and a
// text, replaced by the next toast and removed by any touch, which still goes on to the screen
// below. Made on first use and kept for the whole run: the class holds its own reference, so a
// scene change that drops the toast's parent never leaves the shared pointer dangling.
// Main thread only.
#pragma once

#include "ui/KvStretchableImage.h"

#include "engine/TargetedTouchDelegate.h"

#include <cstdint>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;

enum KvMessageTipType : std::int32_t {
    KvMessageTipSuccess = 0,
    KvMessageTipFailure = 1,
};

class KvMessageTip : public KvStretchableImage, public eng::TargetedTouchDelegate {
public:
    static constexpr int kZOrder = 10000;
    static constexpr int kTouchPriority = -1;

    // The title is not shown. Without a running scene the toast is only prepared.
    static void showWithMessage(KvMessageTipType type, const char* title, const char* text, float delay);
    static void showWithMessage(KvMessageTipType type, const char* title, const char* text);
    // The shared toast, null before the first message.
    static KvMessageTip* sharedTip() { return s_shared; }
    // Lets go of the shared toast, as a fresh run would start (test fixtures, between tests).
    static void reset();

    // Icon and text laid out side by side; a type other than 0 and 1 keeps the icon.
    void showWith(KvMessageTipType type, const char* text);

    // Removes the toast from its scene; never claims the touch.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;

    eng::LabelTTF* getLabel() const { return m_label; }
    KvSprite* getIcon() const { return m_icon; }

private:
    KvMessageTip() = default;
    bool init() override;
    void setIconFrame(const char* name);

    static KvMessageTip* s_shared; // one reference held for the run

    eng::LabelTTF* m_label = nullptr; // child
    KvSprite* m_icon = nullptr;       // child
};

} // namespace Korvane
