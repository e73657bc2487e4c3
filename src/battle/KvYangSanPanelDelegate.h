// What the team campaign's panel reports to its scene: a battle to start, or a battle report that a
// poll brought. Main thread only.
#pragma once

namespace eng {
class Dictionary;
}

namespace Korvane {

class KvYangSanPanelDelegate {
public:
    virtual ~KvYangSanPanelDelegate() = default;
    virtual void onYangSanClose() {}
    virtual void onYangSanFight(unsigned stageId) { (void)stageId; }
    virtual void onYangSanReport(unsigned stageId, eng::Dictionary* reply) {
        (void)stageId;
        (void)reply;
    }
};

} // namespace Korvane
