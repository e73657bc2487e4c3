// The framed modal panel: a nine-slice body of a given frame and size centred in the window, a close
// button at the body's top-right corner and, when asked, a black cover of opacity 160 behind the
// body. It takes every touch over the window, as every dialog panel does; its close button closes
// it. Owned by its parent. Main thread only.
#pragma once

#include "ui/KvDialogPanel.h"

#include "engine/Geometry.h"

namespace eng {
class LayerColor;
}

namespace Korvane {

class KvStretchableImage;

class KvPanel : public KvDialogPanel {
public:
    KvPanel() = default;
    ~KvPanel() override = default;

    using KvDialogPanel::init;
    // False when the panel base fails; a missing body frame leaves the panel without a body.
    bool init(const eng::Size& size, const char* bodyFrame, bool dimming);
    void onButtonClick(KvButton* button) override;

    // The node the subclasses add their children to: the body's size, centred in the window.
    eng::Node* getContent() const { return m_content; }
    KvStretchableImage* getBody() const { return m_body; }
    eng::LayerColor* getDimCover() const { return m_dimCover; }

protected:
    eng::Node* m_content = nullptr;        // child
    KvStretchableImage* m_body = nullptr;  // child of the content, may be null
    eng::LayerColor* m_dimCover = nullptr; // child, null without dimming
    eng::Size m_size;
};

} // namespace Korvane
