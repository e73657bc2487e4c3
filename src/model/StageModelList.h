// The campaign model: the chapters, the normal stages placed by "campaign_pos.xml" with their
// sheet rows loaded on demand, and the jump target through which the campaign map is opened at a
// stage. A singleton owning its stages and rows; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/KvChatperRes.h"
#include "model/KvStageRes.h"
#include "model/StageModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane {

class StageModelList : public KvHttpPost1Delegate {
public:
    static StageModelList* instance();

    KvChatperRes getChatperInfoByID(int id) const;
    // The normal stage of that id from the position file, or null; its row may be unloaded.
    StageModel* getStage(int stageId) const;
    // As `getStage`, with its row loaded.
    StageModel* getStageByID(int stageId);
    // The normal stage that needs stageId cleared first (the last such row), or null.
    StageModel* getStageByNeedID(int stageId);
    void initParam();
    // Forgets the rows read so far: every stage reads its row again at its next look-up.
    void unloadRows();
    // Reads chapters and the position file again and forgets the rows, as at the first use (fixtures).
    void reset();
    int getInvadeNum() const { return m_invadeNum; }
    std::size_t stageCount() const { return m_stages.size(); }

    // The jump target.
    std::int8_t returnMode = 0;
    std::uint16_t jumpChapterId = 0;
    int jumpStageId = 0;
    std::uint8_t jumpDifficulty = 0;

private:
    StageModelList();
    void loadChapters();
    void readPositionFile();
    // Reads the rows of a stage query into their stages; returns the stage of the last row read.
    StageModel* loadRows(const char* sql, int value);

    std::vector<KvChatperRes> m_chapters;
    std::vector<std::unique_ptr<StageModel>> m_stages;
    std::vector<std::unique_ptr<KvStageRes>> m_rows;
    int m_invadeNum = 0;
};

} // namespace Korvane
