// The tip of a ship on the tribute sea: who sails it, what it carries, how often it was robbed, how
// long it still sails, and the robbery button (whose press the sea panel handles) or why it cannot
// be robbed. Shown through the shared tip panel; the sea panel keeps it. Main thread only.
#pragma once

#include "ui/KvTip.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvColorLabel;
class ShipModel;

class KvShipInfoEXTip : public KvTip {
public:
    enum Row { Officer, ShipName, UnionOrScore, Robbed, TimeLeft, Reward, kRows };

    static KvShipInfoEXTip* create();
    bool init();
    // The ship is not owned: the sea panel hides the tip before its ship leaves the sea.
    void setDatas(ShipModel* ship);
    // The countdown; once the voyage is over the ship can no longer be robbed.
    void updateSec();

    ShipModel* getShip() const { return m_ship; }
    KvButton* getRobberyButton() const { return m_robberyButton; }
    eng::LabelTTF* getNameLabel() const { return m_nameLabel; }
    eng::LabelTTF* getStatusLabel() const { return m_statusLabel; }
    eng::LabelTTF* getHintLabel() const { return m_hintLabel; }
    KvColorLabel* getRow(Row row) const { return m_rows[row]; }

private:
    KvShipInfoEXTip() = default;
    void showStatus(const char* key);
    void showTimeLeft();

    eng::LabelTTF* m_nameLabel = nullptr;
    KvColorLabel* m_rows[kRows] = {};
    eng::LabelTTF* m_hintLabel = nullptr;
    eng::LabelTTF* m_statusLabel = nullptr;
    KvButton* m_robberyButton = nullptr;
    ShipModel* m_ship = nullptr;
};

} // namespace Korvane
