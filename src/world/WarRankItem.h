// One row of the medal ranking: rank, name, medals and the reward of the rank, all in the rank's
// colour, and the check button that opens the player's card. Its origin is the row's top-left corner.
// Owned by the list; main thread only.
#pragma once

#include "world/WarReplies.h"

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;

class WarRankItem : public eng::Node {
public:
    static constexpr float kHeight = 30;

    static WarRankItem* create();
    bool init() override;
    // Type 1 shows the band's "reward" count, any other type its "day_reward" count.
    void setRes(const MedalInfo& info, int type);

    const MedalInfo& getInfo() const { return m_info; }
    KvButton* getCheckButton() const { return m_check; }
    // Rank, name, medals, reward; empty before setRes.
    eng::LabelTTF* getCell(int index) const { return m_cells[index & 3]; }

private:
    WarRankItem() = default;

    MedalInfo m_info;
    KvButton* m_check = nullptr; // child
    eng::LabelTTF* m_cells[4] = {nullptr, nullptr, nullptr, nullptr};
};

} // namespace Korvane
