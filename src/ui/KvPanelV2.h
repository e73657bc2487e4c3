// The standard framed window of the features: a body frame, a head strip with a shadowed title,
// a close button, a content node for the feature's widgets and, once popped in, a dimmed
// background. Owned by its parent like every panel. Main thread only.
#pragma once

#include "ui/KvDialogPanel.h"

#include "engine/Geometry.h"

namespace eng {
class LayerColor;
class Node;
} // namespace eng

namespace Korvane {

class KvShadowLabel;
class KvStretchableImage;

class KvPanelV2 : public KvDialogPanel {
public:
    KvPanelV2() = default;

    using KvDialogPanel::init;
    // A null or empty title gives no title label; the head strip is made either way.
    bool init(const char* title, const eng::Size& size);
    // A body of the given frame at the size plus 9, no head and no title.
    bool init(const eng::Size& size, const char* bodyFrame, bool dimming);

    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;

    void setHeadShow(bool visible);

    eng::Node* getContent() const { return m_content; }
    eng::Node* getFrame() const { return m_frame; }
    KvStretchableImage* getHead() const { return m_head; }
    KvStretchableImage* getBody() const { return m_body; }
    KvShadowLabel* getTitle() const { return m_title; }
    eng::LayerColor* getDimCover() const { return m_dimCover; }
    bool isShown() const { return m_shown; }

protected:
    eng::Node* m_content = nullptr;        // child of the frame
    eng::LayerColor* m_dimCover = nullptr; // child of the frame, made once
    eng::Node* m_frame = nullptr;          // child
    KvStretchableImage* m_head = nullptr;  // child of the frame, may be null
    KvStretchableImage* m_body = nullptr;  // child of the frame, may be null
    KvShadowLabel* m_title = nullptr;      // child of the frame, may be null
    eng::Size m_size;
    bool m_dimming = true;
    bool m_shown = false;

private:
    bool build(const eng::Size& size);
    void addCloseButton(const eng::Size& size);
};

} // namespace Korvane
