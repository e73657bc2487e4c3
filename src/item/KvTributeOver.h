// The escort result: the own ship's voyage is over; who robbed it on the way and what they took, the
// reward, and the receive button, whose press the sea panel handles. Reads the ship model when it
// is built. Owned by the tribute scene while open; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvColorLabel;

class KvTributeOver : public KvPanelV2 {
public:
    using KvPanelV2::init;
    bool init() override;

    KvButton* getReceiveButton() const { return m_receiveButton; }
    KvColorLabel* getShipLine() const { return m_shipLine; }
    eng::LabelTTF* getCoinLabel() const { return m_coinLabel; }
    eng::LabelTTF* getPrestigeLabel() const { return m_prestigeLabel; }
    // One per robbery of the own ship, in the reply's order.
    const std::vector<KvColorLabel*>& getRobberyLines() const { return m_robberyLines; }
    // The green line of a voyage without robberies, or null.
    eng::LabelTTF* getNoRobberyLabel() const { return m_noRobbery; }

private:
    KvColorLabel* m_shipLine = nullptr;
    eng::LabelTTF* m_coinLabel = nullptr;
    eng::LabelTTF* m_prestigeLabel = nullptr;
    KvButton* m_receiveButton = nullptr;
    std::vector<KvColorLabel*> m_robberyLines;
    eng::LabelTTF* m_noRobbery = nullptr;
};

} // namespace Korvane
