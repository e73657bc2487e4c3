// One level's yield in the building info window: for production and processing buildings (mode 3)
// the output amount, time to fill, output per step and people needed; for the others the storage
// size. A record of 0 seconds or 0 amount per step shows a fill time of 0. Main thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

struct KvBuildAttriRes;

class KvBuildOut : public eng::Node {
public:
    static constexpr int kProductMode = 3;

    // Autoreleased; caption 0 for the current level, 1 for the next.
    static KvBuildOut* create(int caption, int mode);
    using eng::Node::init;
    bool init(int caption, int mode);
    void setAttriRes(const KvBuildAttriRes* record);
    // The seconds a run of this record takes to fill at the multiplier: 0 without seconds or amount per
    // step.
    static long long fillSeconds(const KvBuildAttriRes& record, int buildOut);

    int getMode() const { return m_mode; }
    eng::LabelTTF* getCaption() const { return m_caption; }
    const std::vector<eng::LabelTTF*>& getLines() const { return m_lines; }

private:
    KvBuildOut() = default;

    int m_mode = 0;
    eng::LabelTTF* m_caption = nullptr;  // child
    std::vector<eng::LabelTTF*> m_lines; // children
};

} // namespace Korvane
