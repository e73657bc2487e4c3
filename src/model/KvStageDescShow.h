// The stage tip's first page: the stage's description, the enemy war score and the rewards, for a
// campaign, invasion or team-campaign stage. Its reward cells are made as needed and kept for reuse.
// Main thread only.
#pragma once

#include "model/StageAward.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvColorLabel;
class KvStageAwardItem;
struct KvInvadeRes;
struct StageModel;
struct YangSanModel;

class KvStageDescShow : public eng::Node {
public:
    static constexpr float kWidth = 250;
    static constexpr float kHeight = 170;

    // Autoreleased; null when init fails.
    static KvStageDescShow* create();

    bool init() override;
    void setRes(const StageModel* stage);
    void setRes(const KvInvadeRes* stage);
    // No description, the rewards with the experience and skill points, laid out higher.
    void setRes(const YangSanModel* stage);
    // The entry of that reward id, or null.
    const StageAward* getAward(int rewardId) const;

    const std::vector<StageAward>& getAwards() const { return m_awards; }
    const std::vector<KvStageAwardItem*>& getCells() const { return m_cells; }
    eng::LabelTTF* getDescLabel() const { return m_desc; }
    eng::LabelTTF* getCaption() const { return m_caption; }
    KvColorLabel* getScoreLine() const { return m_score; }

private:
    KvStageDescShow() = default;
    // The cell at j, made on first need, placed in its column.
    KvStageAwardItem* cellAt(std::size_t j);
    // Campaign and invasion places, or the team campaign's higher ones.
    void placeAll(bool team);
    void placeCell(KvStageAwardItem* cell, std::size_t at) const;
    void setScore(int score);
    void hideCellsFrom(std::size_t j);
    // Every entry in its cell, with its count, and the caption when there is one.
    void showAllAwards();

    KvColorLabel* m_score = nullptr;        // child
    eng::LabelTTF* m_desc = nullptr;        // child
    eng::LabelTTF* m_caption = nullptr;     // child
    std::vector<KvStageAwardItem*> m_cells; // children
    std::vector<StageAward> m_awards;
    bool m_team = false;
};

} // namespace Korvane
