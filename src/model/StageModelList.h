// The campaign model: the chapters, the normal stages placed by "campaign_pos.xml" with their
// sheet rows loaded on demand, the elite stages with the player's counters, the invasion stages,
// record and rankings, a stage's dialogue, and the jump target through which the campaign map is
// opened at a stage. A singleton owning its stages and rows; main thread only.
#pragma once

#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "model/InvadeModel.h"
#include "model/InvadeRank.h"
#include "model/KvChatperRes.h"
#include "model/KvInvadeRes.h"
#include "model/KvStageRes.h"
#include "model/KvTellRes.h"
#include "model/StageModel.h"
#include "model/reward.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class KvDBReader;
class StageModelListDelegate;

class StageModelList : public KvHttpPost1Delegate {
public:
    static StageModelList* instance();

    // Command 178: the player's elite counters of a level.
    void getEliteStage(StageModelListDelegate* listener, int level);
    // Command 179: one more try of an elite stage.
    void buyElite(StageModelListDelegate* listener, int stageId);
    // Command 227: the invasion ranking reward.
    void doGetInvadeRank(StageModelListDelegate* listener);
    // Command 228: the player's invasion record and the latest entries.
    void getUserInvade(StageModelListDelegate* listener);
    // Command 230: the invasion ranking.
    void invadeRank(StageModelListDelegate* listener);
    void onHttpPostBack(PostInfo* info) override;

    KvChatperRes getChatperInfoByID(int id) const;
    // Appends the chapters of that difficulty, in table order.
    void getChatperByDif(int difficulty, std::vector<KvChatperRes>& list) const;
    bool getEraAndDiff(int chapterId, int& era, int& difficulty) const;
    // The names of every row of that id, joined; empty when there is none.
    std::string getStageName(int stageId) const;
    bool getNameAndCid(int stageId, std::string& name, int& chapterId) const;
    // The normal stage of that id from the position file, or null; its row may be unloaded.
    StageModel* getStage(int stageId) const;
    // As `getStage`, with its row loaded.
    StageModel* getStageByID(int stageId);
    // The normal stage that needs stageId cleared first (the last such row), or null.
    StageModel* getStageByNeedID(int stageId);
    // Appends the chapter's normal stages: in query order on the first request, in position-file
    // order later.
    void getStageByChatper(int chapterId, std::vector<StageModel*>& list);
    // Appends the chapter's elite stages, creating them on the first request.
    void getEliteByChatper(int chapterId, std::vector<StageModel*>& list);
    StageModel* getEliteStageByID(int stageId) const;
    // The invasion row that follows needId, or null.
    KvInvadeRes* getInvadeDB(int needId);
    // Replaces the dialogue lines with the stage's; true when it has at least one.
    bool LoadTellDB(int stageId);
    const std::vector<KvTellRes>& tells() const { return m_tells; }
    // Elite counters and loaded flags back to 0.
    void clearData();
    void initParam();
    // Forgets the rows read so far and the elite stages: every stage reads its row again at its
    // next look-up.
    void unloadRows();
    // Reads chapters and the position file again and forgets the rows, as at the first use (fixtures).
    void reset();
    int getInvadeNum() const { return m_invadeNum; }
    std::size_t stageCount() const { return m_stages.size(); }
    const InvadeModel& invadeModel() const { return m_invade; }
    // The record the invasion panel updates itself after a claim.
    InvadeModel& invadeModel() { return m_invade; }
    const std::vector<InvadeRank>& rankList() const { return m_ranks; }
    const std::vector<InvadeRank>& latestList() const { return m_latest; }
    const std::vector<reward>& invadeRewards() const { return m_invadeRewards; }

    // The jump target.
    std::int8_t returnMode = 0;
    std::uint16_t jumpChapterId = 0;
    int jumpStageId = 0;
    std::uint8_t jumpDifficulty = 0;

    // The listener of the last request; not owned. A closing screen sets it to null.
    StageModelListDelegate* listener = nullptr;

private:
    StageModelList();
    void loadChapters();
    void readPositionFile();
    void post(StageModelListDelegate* requester, KvCommand command, const std::string& query,
              const char* waitKey);
    // Reads the rows of a stage query; for each row the normal stage of its id (null when it is not
    // in the position file), which gets the row when it has none.
    std::vector<StageModel*> loadRows(const char* where, int value);
    KvStageRes* keepRow(KvDBReader* r);
    void readElite(eng::Dictionary* member);
    void readRewards(eng::Dictionary* reply, eng::Dictionary* member);
    void readUserInvade(eng::Dictionary* member);
    static std::vector<InvadeRank> readRanks(eng::Dictionary* member, const char* key, bool numbered);

    std::vector<KvChatperRes> m_chapters;
    std::vector<std::unique_ptr<StageModel>> m_stages;
    std::vector<std::unique_ptr<StageModel>> m_elites;
    std::vector<std::unique_ptr<KvStageRes>> m_rows;
    std::vector<std::unique_ptr<KvInvadeRes>> m_invades;
    std::vector<KvTellRes> m_tells;
    std::set<int> m_normalChapters;
    std::set<int> m_eliteChapters;
    int m_invadeNum = 0;
    InvadeModel m_invade;
    std::vector<InvadeRank> m_ranks;
    std::vector<InvadeRank> m_latest;
    std::vector<reward> m_invadeRewards;
};

} // namespace Korvane
