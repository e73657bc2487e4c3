// A small box with a close button that pops up over the running scene to explain an item, a reward
// or a rule; feature screens derive their own tips from it. It is shown through the shared tip
// panel, which only borrows it: the screen that made it keeps it. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvTipDelegate.h"

#include "engine/Node.h"

namespace Korvane {

class KvButton;
class KvStretchableImage;

class KvTip : public eng::Node, public KvButtonDelegate {
public:
    using TipDelegate = KvTipDelegate;

    // Autoreleased; null when init fails.
    static KvTip* create(const eng::Size& size, const char* frameName);

    using eng::Node::init;
    // The background is the named frame as a nine-slice box; a missing frame leaves none.
    bool init(const eng::Size& size, const char* frameName);
    // Places the tip at the point (its parent is the tip panel, which covers the window) and fades it in.
    void show(const eng::Point& point);
    // Returns whether it was visible.
    bool hide();
    void setTipDelegate(TipDelegate* delegate) { m_tipDelegate = delegate; }
    void onButtonClick(KvButton* button) override;

    KvStretchableImage* getBackground() const { return m_background; }
    KvButton* getCloseButton() const { return m_closeButton; }

protected:
    KvTip() = default;

private:
    KvStretchableImage* m_background = nullptr; // child
    KvButton* m_closeButton = nullptr;          // child
    TipDelegate* m_tipDelegate = nullptr;       // not owned
};

} // namespace Korvane
