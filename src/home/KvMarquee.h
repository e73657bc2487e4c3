// The broadcast banner: a process-wide queue of notices, oldest first, shown at the top of the window
// over every panel while notices wait. Each notice scrolls from right to left through a clip window
// at 1 point a frame, as many passes as it asks; the banner slides out when the queue is empty. A
// singleton node made on first use and kept for the run; main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <cstddef>

namespace eng {
class Array;
}

namespace Korvane {

class KvButton;
class KvClipLayer;
class KvColorLabel;
class KvSprite;
class Marquee;

class KvMarquee : public eng::Node, public KvButtonDelegate {
public:
    static constexpr int kZOrder = 10002;
    // The width the clip window shows the text through.
    static constexpr float kClipWidth = 245;

    static KvMarquee* instance();

    // Queues the notice (retained); with toChat it is also filed in the chat's system tab, cut to
    // 255 bytes on a whole UTF-8 character.
    void addInfo(Marquee* notice, bool toChat);
    // Slides the banner into the running scene; nothing when the queue is empty or it is shown.
    void show();
    // Slides it out; it becomes invisible at the end.
    void hide();
    // Logout and zone switch: drops every notice and hides the banner.
    void clearData();

    void onButtonClick(KvButton* button) override;
    void update(float dt) override;
    void onExit() override;

    std::size_t queueLength() const;
    // The oldest waiting notice, or null.
    Marquee* front() const;
    // The notice being scrolled, or null.
    Marquee* current() const;
    KvColorLabel* getText() const { return m_text; }
    KvClipLayer* getClip() const { return m_clip; }
    KvSprite* getIcon() const { return m_icon; }
    KvButton* getCloseButton() const { return m_closeButton; }

private:
    KvMarquee() = default;
    ~KvMarquee() override;
    bool init() override;
    void showInfo();
    void setHide();
    void nextNotice();

    eng::Array* m_queue = nullptr;     // retained
    KvColorLabel* m_text = nullptr;    // child of the clip window; its user data is the current notice
    KvClipLayer* m_clip = nullptr;     // child
    KvSprite* m_icon = nullptr;        // child
    KvButton* m_closeButton = nullptr; // child
    int m_blinkFrames = 0;
};

} // namespace Korvane
