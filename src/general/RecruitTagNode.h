// A tier heading of the recruiting page: a strip with a marker (green point, or a lock for the next
// locked tier) and a text. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;

class RecruitTagNode : public eng::Node {
public:
    static RecruitTagNode* create();
    bool init() override;
    void setText(const char* text, const eng::Color3B& color);
    void setIsShowLock(bool lock);

    bool isShowLock() const { return m_lock; }
    eng::LabelTTF* getLabel() const { return m_label; }

private:
    void placeMarker(const char* frame);

    eng::Node* m_background = nullptr; // child
    KvSprite* m_marker = nullptr;      // child, may be null
    eng::LabelTTF* m_label = nullptr;  // child
    bool m_lock = false;
};

} // namespace Korvane
