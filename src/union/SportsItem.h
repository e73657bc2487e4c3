// One row of the arena ladder: the player's rank, name and officer title and the attack button
// (none on the player's own row). The ladder list listens to the button. Main thread only.
#pragma once

#include "union/SportsInfos.h"

#include "engine/Node.h"

namespace eng {
class LabelBMFont;
class LabelTTF;
} // namespace eng

namespace Korvane {

class KvButton;

class SportsItem : public eng::Node {
public:
    static SportsItem* create();
    void setRes(const SportsListInfo& info);
    void setIsChallenge(bool enabled);

    const SportsListInfo& getInfo() const { return m_info; }
    KvButton* getAttackButton() const { return m_attackButton; }
    eng::LabelTTF* getNameLabel() const { return m_nameLabel; }
    eng::LabelTTF* getTitleLabel() const { return m_titleLabel; }
    eng::LabelBMFont* getRankLabel() const { return m_rankLabel; }

private:
    SportsListInfo m_info;
    KvButton* m_attackButton = nullptr;      // child
    eng::LabelTTF* m_nameLabel = nullptr;    // child
    eng::LabelTTF* m_titleLabel = nullptr;   // child
    eng::LabelBMFont* m_rankLabel = nullptr; // child
};

} // namespace Korvane
