// One reward cell of the stage tip, the result panel and the sweep: the item's picture in a frame
// with its name (and count) beside it. Pictures it caches are released with it. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvSprite;
struct StageAward;

class KvStageAwardItem : public eng::Node {
public:
    // Autoreleased; null when init fails.
    static KvStageAwardItem* create(bool small);
    ~KvStageAwardItem() override;

    using eng::Node::init;
    bool init(bool small);
    // Null hides the cell.
    void setAward(const StageAward* award, bool withCount);

    KvSprite* getIcon() const { return m_icon; }
    eng::LabelTTF* getNameLabel() const { return m_name; }

private:
    KvStageAwardItem() = default;

    KvSprite* m_frame = nullptr;     // child
    KvSprite* m_icon = nullptr;      // child
    eng::LabelTTF* m_name = nullptr; // child
};

} // namespace Korvane
