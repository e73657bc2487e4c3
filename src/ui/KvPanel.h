// The older framed window: a frame centred in the window holding a body (and, in its titled form, a
// head strip with a title or a title picture), a close button at the top right and a content node for
// the subclass's widgets; once popped in, a light dim cover behind the frame. It takes every touch
// over the window, as every dialog panel does. Owned by its parent. Main thread only.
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
class KvUILayer;

class KvPanel : public KvDialogPanel {
public:
    KvPanel() = default;
    ~KvPanel() override = default;

    using KvDialogPanel::init;
    // A body of the given frame at the size, a hidden window-sized cover behind it; a missing body
    // frame leaves the panel without a body. False when the panel base fails.
    bool init(const eng::Size& size, const char* bodyFrame, bool dimming);
    // The system window: head strip over the body, then a title (null or empty: none) or else a title
    // picture (null or empty: none), each with its own close button.
    bool init(const char* title, const eng::Size& size, const char* titlePicture);

    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;

    // Hides the head (and the title) and lets the body take the full height, or the reverse.
    void setHeadShow(bool visible);

    // The node the subclasses add their children to: the panel's size, centred in the frame.
    eng::Node* getContent() const { return m_content; }
    eng::Node* getFrame() const { return m_frame; }
    KvStretchableImage* getHead() const { return m_head; }
    KvStretchableImage* getBody() const { return m_body; }
    KvShadowLabel* getTitle() const { return m_title; }
    eng::Node* getTitleNode() const { return m_titleNode; }
    KvUILayer* getCover() const { return m_cover; }
    eng::LayerColor* getDimCover() const { return m_dimCover; }
    bool isShown() const { return m_shown; }

protected:
    eng::Node* m_content = nullptr;        // child of the frame
    eng::LayerColor* m_dimCover = nullptr; // child of the frame, made once when dimming
    eng::Node* m_frame = nullptr;          // child
    KvStretchableImage* m_head = nullptr;  // child of the frame, may be null
    KvStretchableImage* m_body = nullptr;  // child of the frame, may be null
    KvShadowLabel* m_title = nullptr;      // child of the frame, may be null
    eng::Node* m_titleNode = nullptr;      // child of the frame, may be null
    KvUILayer* m_cover = nullptr;          // child of the frame, hidden, may be null
    eng::Size m_size;
    float m_headHeight = 0;
    bool m_dimming = true;
    bool m_shown = false;

private:
    bool build(const eng::Size& size);
};

} // namespace Korvane
