// The quest sheet lookups.
#include "quest/GuideConfig.h"

#include "frame/KvDatabase.h"

namespace Korvane {

// Looks one quest up by its id and copies the row's columns by name into a MainErrandInfo. If the
// database doesn't open or has no such row, the info goes back with its defaults. The columns are
// read before close(), which each successful open() is paired with.
MainErrandInfo GuideConfig::getMainErrandInfo(unsigned eId) {
    MainErrandInfo info;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return info;
    KvDBReader* r = db->executeReader(
        "select target,reward,opt_reward,func,e_id,name,type,desc,need_lv from main_errand where e_id=?",
        {KvDatabase::Value(eId)});
    if (r && r->next()) {
        info.target_text = r->getString("target");
        info.reward_text = r->getString("reward");
        info.opt_reward_text = r->getString("opt_reward");
        info.func = r->getString("func");
        info.e_id = r->getInt("e_id");
        info.name = r->getString("name");
        info.type = r->getInt("type");
        info.desc = r->getString("desc");
        info.need_lv = r->getInt("need_lv");
    }
    db->close();
    return info;
}

} // namespace Korvane
