// The tip of a player ship type in the selection panel: its name in its colour, the time at sea and
// the reward of an escort. Shown through the shared tip panel; the selection panel keeps it.
// Main thread only.
#pragma once

#include "ui/KvTip.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

struct KvShipRes;

class KvShipInfoTip : public KvTip {
public:
    static KvShipInfoTip* create();
    bool init();
    // Not owned: the types live in the ship model for the whole run.
    void setDatas(const KvShipRes* type);

    const KvShipRes* getType() const { return m_type; }
    eng::LabelTTF* getNameLabel() const { return m_nameLabel; }
    eng::LabelTTF* getTimeLabel() const { return m_timeLabel; }
    eng::LabelTTF* getCoinLabel() const { return m_coinLabel; }
    eng::LabelTTF* getPrestigeLabel() const { return m_prestigeLabel; }

private:
    KvShipInfoTip() = default;

    eng::LabelTTF* m_nameLabel = nullptr;
    eng::LabelTTF* m_timeLabel = nullptr;
    eng::LabelTTF* m_coinLabel = nullptr;
    eng::LabelTTF* m_prestigeLabel = nullptr;
    const KvShipRes* m_type = nullptr;
};

} // namespace Korvane
