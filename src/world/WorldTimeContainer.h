// The world HUD's timing box: the picture "wars_home_timing_box.png" with a caption on its left, a
// time shown as "00:00:00" in its middle and a button on its right. The kinds differ only in their
// button, which reports to whatever delegate the owner gives it. Its origin is the box's centre.
// Owned by its parent; main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;

class WorldTimeContainer : public eng::Node {
public:
    void setCaption(const std::string& text);
    // Seconds left; a negative count shows as 0.
    void setTime(int seconds);

    KvButton* getButton() const { return m_button; }
    eng::LabelTTF* getCaption() const { return m_caption; }
    eng::LabelTTF* getTime() const { return m_time; }

protected:
    WorldTimeContainer() = default;
    // False when the button could not be made.
    bool initWithButton(KvButton* button);

private:
    KvButton* m_button = nullptr; // children
    eng::LabelTTF* m_caption = nullptr;
    eng::LabelTTF* m_time = nullptr;
};

} // namespace Korvane
