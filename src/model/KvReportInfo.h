// The battle report model: sends the request of each battle kind, decodes the server's report into
// armies, rounds and result values, applies the report's side effects to the player state and tells
// the starter through one KvReportInfoDelegate callback. One static object for the whole run; main
// thread only. A report stays until the next decode replaces it.
#pragma once

#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "model/KvArmyInfo.h"
#include "model/KvReportInfoDelegate.h"
#include "model/KvRoundInfo.h"
#include "model/add_exp.h"
#include "model/result_army.h"
#include "model/reward.h"
#include "model/rewardlist.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class KvReportInfo : public KvHttpPost1Delegate {
public:
    // Battle kinds.
    enum Kind { Campaign = 1, TeamCampaign = 3, Invasion = 4, ShipRobbery = 5, Other = 6 };

    static KvReportInfo s_ReportInfo;

    KvReportInfo() = default;
    ~KvReportInfo() override;
    KvReportInfo(const KvReportInfo&) = delete;
    KvReportInfo& operator=(const KvReportInfo&) = delete;

    // Requests: each replaces the pending delegate; its reply calls the delegate of the last request.
    void campaign(KvReportInfoDelegate* delegate, int chapterId, int stageId);
    void commonRaid(KvReportInfoDelegate* delegate, int chapterId, int stageId, int count);
    void robbery(KvReportInfoDelegate* delegate, int userId);
    void robberyNpc(KvReportInfoDelegate* delegate, int npcShipId);
    void countryWar(KvReportInfoDelegate* delegate, int id, int cityId, bool npc);
    void BestUserWar(KvReportInfoDelegate* delegate, int id, int aId, int num);
    void countryReport(KvReportInfoDelegate* delegate, const char* name, int id);
    void invadeWar(KvReportInfoDelegate* delegate, int chapterId, int stageId);
    void sportsWar(KvReportInfoDelegate* delegate, int rank);
    void sportsReport(KvReportInfoDelegate* delegate, const char* name);
    void friendPK(KvReportInfoDelegate* delegate, int otherUserId);
    void getWarReport(KvReportInfoDelegate* delegate, int id, int aId);
    void getWarReport2(KvReportInfoDelegate* delegate, int id, int aId);
    void startWar(KvReportInfoDelegate* delegate, int teamCampaignId);
    void getTeamReport(KvReportInfoDelegate* delegate, int reportId);

    // Decodes the team-campaign report block another reply carries; no callback.
    void setTeamReport(int id, eng::Dictionary* reply);
    // Decodes a report saved as a JSON file; false, with the previous report kept, when the file
    // cannot be read or is not a JSON object.
    bool load(const std::string& path);

    void copyAtkArmy(std::vector<KvArmyInfo>& out) const { out = m_atkArmies; }
    void copyDfdArmy(std::vector<KvArmyInfo>& out) const { out = m_dfdArmies; }
    void copyRounds(std::vector<KvRoundInfo>& out) const { out = m_rounds; }
    void clear();

    void onHttpPostBack(PostInfo* info) override;

    // Scenes that started a fight set it to null when they are released.
    void setDelegate(KvReportInfoDelegate* delegate) { m_delegate = delegate; }
    KvReportInfoDelegate* getDelegate() const { return m_delegate; }

    bool isLoaded() const { return m_loaded; }
    int getTargetId() const { return m_targetId; }
    int getRobbedUserId() const { return m_robbedUserId; }
    int getBattleKind() const { return m_battleKind; }
    const std::string& getAtkName() const { return m_atkName; }
    const std::string& getDfdName() const { return m_dfdName; }
    uint8_t getBgId() const { return m_bgId; }
    // 1 when the attacker won.
    uint8_t getResult() const { return m_result; }
    // The result panel turns a defence the player won into a win of his side.
    void setResult(uint8_t result) { m_result = result; }
    const std::vector<result_army>& getResultArmies() const { return m_resultArmies; }
    const std::vector<reward>& getRewards() const { return m_rewards; }
    // The team campaign appends its stage's rewards before the replay shows them.
    std::vector<reward>& rewards() { return m_rewards; }
    const std::vector<add_exp>& getExperience() const { return m_experience; }
    int getScore() const { return m_score; }
    int getStars() const { return m_stars; }
    int getOverFlag() const { return m_overFlag; }
    int getPrestigeGained() const { return m_prestigeGained; }
    int getRobTime() const { return m_robTime; }
    const std::vector<rewardlist>& getRewardLists() const { return m_rewardLists; }
    int getStatus() const { return m_status; }
    int getWarNum() const { return m_warNum; }
    int getFeats() const { return m_feats; }
    int getMedal() const { return m_medal; }
    int getMoveCityHp() const { return m_moveCityHp; }
    int getCity() const { return m_getCity; }
    int getDfdUseHp() const { return m_dfdUseHp; }
    int getAtkCity() const { return m_atkCity; }
    int getAtkResult() const { return m_atkResult; }
    int getIsReward() const { return m_isReward; }
    const std::vector<KvArmyInfo>& getAtkArmies() const { return m_atkArmies; }
    const std::vector<KvArmyInfo>& getDfdArmies() const { return m_dfdArmies; }
    const std::vector<KvRoundInfo>& getRounds() const { return m_rounds; }

    // Sweeps longer than this are cut: a forged battle count cannot make the model build lists
    // without end.
    static constexpr int kMaxSweepBattles = 1000;
    // A side's armies and units past these are dropped: the playback makes a figure, a bar and a
    // card for each on the frame it starts, and a field shows a few armies of a few dozen units, so a
    // forged army list cannot hold the main thread for seconds. Rounds naming a dropped unit skip it,
    // as they skip any unit without a figure.
    static constexpr std::size_t kMostArmiesPerSide = 64;
    static constexpr std::size_t kMostUnitsPerSide = 512;

private:
    void post(KvReportInfoDelegate* delegate, int targetId, int kind, KvCommand command,
              const std::string& query);
    void readArmiesAndRounds(eng::Dictionary* report);
    void readRounds(const char* text);
    // Defenders are shown by their defend animation; npc makes their figures the NPC records.
    void readArmies(const char* text, std::vector<KvArmyInfo>& out, bool defenders, bool npc);
    // The soldier model's show table and the skill model's offsets and buffs, before the first decode.
    void loadPlaybackData();
    void readAttributes(eng::Dictionary* report, eng::Dictionary* root);
    void readResultArmies(eng::Dictionary* report);
    void readRewards(eng::Dictionary* report);
    void readExperience(eng::Dictionary* report);
    void readRewardLists(eng::Dictionary* report);
    void applyFrontier();

    bool m_loaded = false;
    bool m_playbackDataLoaded = false;
    KvReportInfoDelegate* m_delegate = nullptr;
    int m_targetId = 0;
    int m_robbedUserId = 0;
    int m_battleKind = 0;
    std::string m_atkName;
    std::string m_dfdName;
    uint8_t m_bgId = 0;
    uint8_t m_result = 0;
    std::vector<result_army> m_resultArmies;
    std::vector<reward> m_rewards;
    std::vector<add_exp> m_experience;
    int m_score = 0;
    int m_stars = 0;
    int m_overFlag = 0;
    int m_prestigeGained = 0;
    int m_robTime = 0;
    std::vector<rewardlist> m_rewardLists;
    int m_status = 0;
    int m_warNum = 0;
    int m_feats = 0;
    int m_medal = 0;
    int m_moveCityHp = 0;
    int m_getCity = 0;
    int m_dfdUseHp = 0;
    int m_atkCity = 0;
    int m_atkResult = 0;
    int m_isReward = 0;
    std::vector<KvArmyInfo> m_atkArmies;
    std::vector<KvArmyInfo> m_dfdArmies;
    std::vector<KvRoundInfo> m_rounds;
    // The rounds clear() dropped, kept as room for the next decode: a report is read into the lists
    // of the one before instead of thousands of new ones.
    std::vector<KvRoundInfo> m_spareRounds;
};

} // namespace Korvane
