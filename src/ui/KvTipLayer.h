// A stand-alone tip: a window-sized layer that places a content node beside a target node, on the
// side with more room, kept on screen; a touch that begins outside the content removes it (unless
// told not to) and still reaches what lies there. Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/TargetedTouchDelegate.h"

namespace Korvane {

class KvUILayer;

class KvTipLayer : public eng::Node, public eng::TargetedTouchDelegate {
public:
    // Autoreleased; null without a content node.
    static KvTipLayer* create(eng::Node* target, eng::Node* content, const eng::Point& offset);
    ~KvTipLayer() override;

    bool initWithTargetContent(eng::Node* target, eng::Node* content, const eng::Point& offset);
    void changeTarget(eng::Node* target);
    void showInScene();
    virtual void onTouchOutContent();
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    void onExit() override;

    KvUILayer* getHolder() const { return m_holder; }

    bool m_removeWhenTouchedOutside = true;

private:
    KvTipLayer() = default;
    void leaveDispatcher();

    eng::Node* m_target = nullptr;  // not owned
    eng::Node* m_content = nullptr; // child of the holder
    KvUILayer* m_holder = nullptr;  // child
    eng::Point m_offset;
};

} // namespace Korvane
