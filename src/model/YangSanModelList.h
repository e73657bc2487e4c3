// The team campaign: the stage sheet and which stages the player fought, the open teams, the team the
// player is in with the armies of its other two members, and the player's own team army. Sends the
// team commands and reports each answer to the screen that asked. A singleton, created on first use
// and never destroyed, that owns the general and soldier records of the member armies; main thread
// only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/CropModel.h"
#include "model/KvYangsanRes.h"
#include "model/YangSanModel.h"
#include "model/YangSanModelListDelegate.h"
#include "model/YangSanTeamInfo.h"
#include "model/YangSanTeamMore.h"

#include <memory>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class YangSanModelList : public KvHttpPost1Delegate {
public:
    static YangSanModelList* instance();

    // Each stores d as the main listener (the team list as the team-list listener).
    void postaddTeam(YangSanModelListDelegate* d, int id, const char* t_id);
    void postchangePos(YangSanModelListDelegate* d, int pos, int type);
    void postcreateTeam(YangSanModelListDelegate* d, int id, int c_id);
    // A silent poll shows nothing and remembers the members it compares the answer with.
    void postgetDataInfo(YangSanModelListDelegate* d, int id, int page, int num, int nauto, bool silent);
    void postgetTeamInfo(YangSanModelListDelegate* d);
    void postgetTeamList(YangSanModelListDelegate* d, int id, int page, int num);
    void postgetUserStage(YangSanModelListDelegate* d, int c_id);
    // Answers at once, without a request, when the own army is loaded.
    void postgetUserTeamCorps(YangSanModelListDelegate* d);
    void postquitTeam(YangSanModelListDelegate* d, int id, int page, int num);
    void postrandInvite(YangSanModelListDelegate* d);
    void postremoveMem(YangSanModelListDelegate* d, int id);
    void postsetGeneral(YangSanModelListDelegate* d, int g_id);
    void postsetGeneralPos(YangSanModelListDelegate* d, int g_pos);
    void postsetSkill(YangSanModelListDelegate* d, int s_id, int pos);
    void postsetSoldier(YangSanModelListDelegate* d, int s_id);
    void postunsetSkill(YangSanModelListDelegate* d, int pos);
    void onHttpPostBack(PostInfo* info) override;

    // Reads the sheet once; later calls do nothing.
    void loadYangSanDB();
    YangSanModel* getStage(unsigned id);
    void getYangSanList(std::vector<YangSanModel*>& list);
    // A copy of the last sheet row with that id; an empty row when none.
    KvYangsanRes getYangSanRes(int id) const;
    // Every stage's fought flag becomes false and the team is emptied.
    void clearData();
    // Forgets the listeners that are d.
    void destroy(YangSanModelListDelegate* d);

    const std::vector<KvYangsanRes>& sheet() const { return m_sheet; }
    const std::vector<int>& chapterIds() const { return m_chapterIds; }
    const std::vector<YangSanTeamInfo>& teams() const { return m_teams; }
    const YangSanTeamMore& team() const { return m_team; }
    // The other two members' armies; their extraText is the member's name and extra the leader flag.
    const CropModel& memberArmy(int i) const { return m_memberArmies[i == 1 ? 1 : 0]; }
    // The player's own team army, named and flagged the same way.
    CropModel& ownArmy() { return m_ownArmy; }
    YangSanModelListDelegate* listener() const { return m_listener; }
    YangSanModelListDelegate* teamListListener() const { return m_teamListListener; }

private:
    YangSanModelList() = default;
    void post(int cmdId, const std::string& query, const char* waitKey, bool shown);
    // True when the reply carried the block.
    bool readTeam(const eng::Dictionary* reply);
    bool readTeamList(const eng::Dictionary* reply);
    bool readUserStage(const eng::Dictionary* reply);
    bool readOwnArmy(const eng::Dictionary* reply);
    void fillArmies();
    void clearMemberArmy(CropModel& army);
    void clearMemberArmies();
    bool membersChanged() const;
    void onDataInfo(eng::Dictionary* reply);

    std::vector<KvYangsanRes> m_sheet;
    std::vector<std::unique_ptr<YangSanModel>> m_stages;
    std::vector<int> m_chapterIds;
    std::vector<YangSanCropInfo> m_previousMembers;
    YangSanModelListDelegate* m_listener = nullptr;
    YangSanModelListDelegate* m_teamListListener = nullptr;
    std::vector<YangSanTeamInfo> m_teams;
    CropModel m_memberArmies[2];
    CropModel m_ownArmy;
    YangSanTeamMore m_team;
    bool m_loaded = false;
};

} // namespace Korvane
