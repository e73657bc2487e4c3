// The stage tip's second page: the enemy formation of up to three corps, read from "stage_corps"
// with their generals and soldiers. Main thread only.
#pragma once

#include "model/StageCorp.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvStageCorpItem;
struct KvInvadeRes;
struct StageModel;
struct YangSanModel;

class KvStageCorpShow : public eng::Node {
public:
    static constexpr int kItems = 3;

    // Autoreleased; null when init fails.
    static KvStageCorpShow* create();

    bool init() override;
    void setRes(const StageModel* stage);
    void setRes(const KvInvadeRes* stage);
    void setRes(const YangSanModel* stage);
    // Replaces the rows with the stage's and fills the three items.
    void createCorp(int stageId);
    // The row of that slot (1-3), or null.
    const StageCorp* getCorp(int slot) const;

    const std::vector<StageCorp>& getCorps() const { return m_corps; }
    KvStageCorpItem* getItem(int i) const { return m_items[i]; }

private:
    KvStageCorpShow() = default;

    KvStageCorpItem* m_items[kItems] = {nullptr, nullptr, nullptr}; // children
    std::vector<StageCorp> m_corps;
};

} // namespace Korvane
