// The skill model: every battle skill ("skill_fight.xml" with its `skill` sheet columns), the
// player's state of each, and the playback's animation offsets and buff pictures. A singleton that
// owns every record it hands out for the whole run; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/KvSkAinOffset.h"
#include "model/KvSkillBufRes.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModel.h"
#include "model/SkillModelListDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class SkillModelList : public KvHttpPost1Delegate {
public:
    static SkillModelList* instance();

    bool isLoaded() const { return m_loaded; }
    // Reads "skill_fight.xml" and the sheet when no skill is known yet.
    void loadSkillXml();
    // Appends the skills of one animation file; false when it cannot be read or has no root.
    static bool readSkillFile(const std::string& path, std::vector<std::unique_ptr<KvSkillInfo>>& out);
    void loadSkillDB();
    // With copy, a new record owned by the caller.
    KvSkillInfo* getSkillInfo(int id, bool copy);
    SkillModel* getSkillModel(int id) const;
    // Appends the skills of that type that replace nothing and sorts the whole list by need_prestige.
    void getSkilllist(int type, std::vector<SkillModel*>& out) const;
    const std::vector<std::unique_ptr<SkillModel>>& skills() const { return m_skills; }
    KvSkAinOffset* getSkillOffset(const std::string& name);
    KvSkillBufRes* getSkillBuff(int id);
    // Read once, before the first battle.
    void loadSkillOffset();
    void loadSkillBuff();
    std::size_t offsetCount() const { return m_offsets.size(); }
    std::size_t buffCount() const { return m_buffs.size(); }

    // Posts command 155 when not loaded; a loaded model calls the listener at once.
    void getSevData(SkillModelListDelegate* delegate);
    void sendGetSevData();
    void learnSkill(SkillModelListDelegate* delegate, int sId);
    void upSkillLv(SkillModelListDelegate* delegate, int sId);
    void getSkillPoint(SkillModelListDelegate* delegate);
    // Applies "Skill|upSkillInfo"; true when the block was present.
    bool upSkillInfo(eng::Dictionary* reply);
    void onHttpPostBack(PostInfo* info) override;
    // Every skill state back to 0 and not loaded; the listener and the sheets stay.
    void clearData();

    // Pending; the learning tab sets it to null when it closes.
    SkillModelListDelegate* listener = nullptr;

private:
    SkillModelList();

    std::vector<KvSkAinOffset> m_offsets;
    std::vector<std::unique_ptr<KvSkillInfo>> m_skillInfos;
    std::vector<std::unique_ptr<SkillModel>> m_skills;
    std::vector<KvSkillBufRes> m_buffs;
    bool m_loaded = false;
};

} // namespace Korvane
