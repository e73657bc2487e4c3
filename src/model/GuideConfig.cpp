// The quest sheet lookups.
#include "model/GuideConfig.h"

#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Log.h"

namespace Korvane {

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
    } else {
        eng::logWarning("GuideConfig", "quest %u is not in main_errand", eId);
    }
    db->close();
    return info;
}

namespace {

enum class Rows { Before, FromOn, Only };

// The feature ids of the rows picked, in quest order.
std::vector<int> featuresOf(Rows rows, int eId) {
    std::vector<int> ids;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return ids;
    const char* sql = rows == Rows::Before   ? "select func from main_errand where e_id<? order by e_id"
                      : rows == Rows::FromOn ? "select func from main_errand where e_id>=? order by e_id"
                                             : "select func from main_errand where e_id=? order by e_id";
    KvDBReader* r = db->executeReader(sql, {KvDatabase::Value(eId)});
    while (r && r->next()) {
        std::vector<std::string> parts;
        spliteStr(r->getString("func").c_str(), parts, '|');
        for (const std::string& part : parts) {
            int id = replyToInt(part.c_str());
            if (id != 0) ids.push_back(id);
        }
    }
    db->close();
    return ids;
}

} // namespace

std::vector<int> GuideConfig::getUnLockData(int eId) {
    return featuresOf(Rows::Before, eId);
}

std::vector<int> GuideConfig::getLockData(int eId) {
    return featuresOf(Rows::FromOn, eId);
}

std::vector<int> GuideConfig::getCurrentData(int eId) {
    return featuresOf(Rows::Only, eId);
}

} // namespace Korvane
