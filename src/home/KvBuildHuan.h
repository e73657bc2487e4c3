// The ring around a selected building of the home city: its name and output, and the move, info,
// produce and upgrade (or finish now) buttons, enabled by the building's kind and state. Owned by the
// map layer, which hears its buttons. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvBuildId;
class KvButton;
class KvSprite;

class KvBuildHuan : public eng::Node {
public:
    static KvBuildHuan* create();
    bool init() override;
    void show(KvBuildId* building);
    // True while the upgrade button offers to finish at once.
    bool isFinishNow() const { return m_finishNow; }

    eng::LabelTTF* getNameLabel() const { return m_name; }
    eng::LabelTTF* getOutputLabel() const { return m_output; }
    eng::Node* getOutputStrip() const { return m_outputStrip; }
    KvButton* getMoveButton() const { return m_move; }
    KvButton* getInfoButton() const { return m_info; }
    KvButton* getProduceButton() const { return m_produce; }
    KvButton* getUpgradeButton() const { return m_upgrade; }

private:
    KvBuildHuan() = default;

    eng::LabelTTF* m_name = nullptr; // children
    eng::LabelTTF* m_output = nullptr;
    eng::Node* m_outputStrip = nullptr;
    KvButton* m_move = nullptr;
    KvButton* m_info = nullptr;
    KvButton* m_produce = nullptr;
    KvButton* m_upgrade = nullptr;
    bool m_finishNow = false;
};

} // namespace Korvane
