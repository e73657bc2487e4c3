// The quest sheet lookups and the quest target texts.
#include "model/GuideConfig.h"

#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvPushMessage.h"
#include "model/EquipList.h"
#include "model/GeneralListModel.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"

#include "engine/Log.h"

namespace Korvane {

GuideConfig* GuideConfig::instance() {
    static GuideConfig* config = new GuideConfig();
    return config;
}

// The record keeps its defaults when the database does not open or no row matches; only the second
// case is logged.
MainErrandInfo GuideConfig::getMainErrandInfo(unsigned eId) const {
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
        // Set from the argument only once a row is found, so a filled e_id tells the caller that
        // the quest exists.
        info.e_id = static_cast<int>(eId);
        info.name = r->getString("name");
        info.type = r->getInt("type");
        info.desc = r->getString("desc");
        info.need_lv = r->getInt("need_lv");
    } else {
        eng::logWarning("GuideConfig", "quest %u is not in main_errand", eId);
    }
    // Closing comes last because the reader belongs to the open database; by now every column has
    // been copied into the record.
    db->close();
    return info;
}

// need_lv is matched exactly, not as a minimum: asking for 3 leaves out the quests of 1 and 2. An
// empty list can mean either no such quest or a database that did not open.
std::vector<MainErrandInfo> GuideConfig::getOfficerTasks(unsigned needLv) const {
    std::vector<MainErrandInfo> tasks;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return tasks;
    KvDBReader* r = db->executeReader(
        "select target,reward,opt_reward,func,e_id,name,type,desc,need_lv from main_errand where need_lv=? "
        "order by e_id",
        {KvDatabase::Value(needLv)});
    while (r && r->next()) {
        MainErrandInfo info;
        info.target_text = r->getString("target");
        info.reward_text = r->getString("reward");
        info.opt_reward_text = r->getString("opt_reward");
        info.func = r->getString("func");
        info.e_id = r->getInt("e_id");
        info.name = r->getString("name");
        info.type = r->getInt("type");
        info.desc = r->getString("desc");
        info.need_lv = r->getInt("need_lv");
        tasks.push_back(info);
    }
    db->close();
    return tasks;
}

namespace {

// Before leaves the given quest out and FromOn includes it, so the two never overlap and together
// cover the whole sheet. With eId 5, quest 4 falls under Before, while 5 and 6 fall under FromOn.
enum class Rows { Before, FromOn, Only };

// The feature ids of the rows picked, in quest order.
std::vector<int> featuresOf(Rows rows, int eId) {
    // Ids are gathered in quest order and not made unique: a feature named by two quests appears
    // twice.
    std::vector<int> ids;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return ids;
    const char* sql = rows == Rows::Before   ? "select func from main_errand where e_id<? order by e_id"
                      : rows == Rows::FromOn ? "select func from main_errand where e_id>=? order by e_id"
                                             : "select func from main_errand where e_id=? order by e_id";
    KvDBReader* r = db->executeReader(sql, {KvDatabase::Value(eId)});
    while (r && r->next()) {
        const std::string func = r->getString("func");
        // A cell that reads as 0 as a whole is passed over before it is split.
        if (replyToInt(func.c_str()) == 0) continue;
        std::vector<std::string> parts;
        spliteStr(func.c_str(), parts, '|');
        for (const std::string& part : parts) {
            int id = replyToInt(part.c_str());
            // Zero parts inside a list are dropped too, so "12|0|15" adds 12 and 15.
            if (id != 0) ids.push_back(id);
        }
    }
    db->close();
    return ids;
}

// The one text column of the row with that id; empty without one.
std::string nameFrom(const char* sql, int id, const char* column) {
    // The statement must take exactly one parameter, the id, and select the column named in the
    // last argument. Each call opens and closes the shared database itself, so callers here make
    // it with no reader of their own in use.
    std::string name;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return name;
    KvDBReader* r = db->executeReader(sql, {KvDatabase::Value(id)});
    if (r && r->next()) name = r->getString(column);
    db->close();
    return name;
}

const char* guideText(const char* key) {
    return KvTextManage::instance()->get("guide_CN.json", key);
}

std::string num(int n) {
    return std::to_string(n);
}

} // namespace

std::vector<int> GuideConfig::getUnLockData(int eId) const {
    return featuresOf(Rows::Before, eId);
}

std::vector<int> GuideConfig::getLockData(int eId) const {
    return featuresOf(Rows::FromOn, eId);
}

std::vector<int> GuideConfig::getCurrentData(int eId) const {
    return featuresOf(Rows::Only, eId);
}

std::string GuideConfig::getBuildName(int id) const {
    return nameFrom("select name from build_list where id=?", id, "name");
}

std::string GuideConfig::getCheckpointName(int id) const {
    return nameFrom("select name from stage_list where id=?", id, "name");
}

std::string GuideConfig::getSoldierName(int id) const {
    return nameFrom("select name from soldier where id=?", id, "name");
}

std::string GuideConfig::getSoldierTypeName(int id) const {
    return nameFrom("select name from soldier_type where id=?", id, "name");
}

std::string GuideConfig::getSkillName(int id) const {
    return nameFrom("select name from skill where id=?", id, "name");
}

// The number travels as text through nameFrom and is converted here, which spares a second lookup
// helper for a single integer column.
int GuideConfig::getSolderByScienceID(int id) const {
    return replyToInt(nameFrom("select s_id from soldier_science_attri where id=?", id, "s_id").c_str());
}

// Resource, equipment, general and officer names are asked of their own models; the lookups above
// query the sheets through nameFrom.
std::string GuideConfig::getResourceName(int id) const {
    return ResourceListModel::instance()->getResourceInfoByID(id).name;
}

std::string GuideConfig::getEquipName(int id) const {
    return EquipList::instance()->getEquipInfo(id).name;
}

std::string GuideConfig::getGeneralName(int id) const {
    return GeneralListModel::instance()->getGeneralInfoById(id).name;
}

std::string GuideConfig::getOfficerName(int rank) const {
    return UserData::instance()->getOfficerInfo(rank).name;
}

SignInGiftBagInfo GuideConfig::getSigInGiftBagInfo(int id) const {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (db->open()) {
        db->executeReader("select * from sign_in_gift_bag where id=?", {KvDatabase::Value(id)});
        db->close();
    }
    return SignInGiftBagInfo();
}

// Progress past the total is capped: 3 of 5 gives "[3/5]" and 9 of 5 gives "[5/5]". Only -1 hides
// the bracket; other negative values are printed as they are.
std::string GuideConfig::getProgressStr(int progress, int total) const {
    if (progress == -1) return std::string();
    return "[" + num(progress < total ? progress : total) + "/" + num(total) + "]";
}

// The first number of the target is its type, and up to four parameters follow whose meaning
// depends on that type. The switch only picks a text key, its arguments and the total; the text is
// filled and the progress added after it. For {1, 3, 5} with progress 2, the key is guide_1, the
// arguments are "5" and the name of building 3, and the line ends in "[2/5]".
std::string GuideConfig::getTargetDescribe(const std::vector<int>& target, int progress) const {
    if (target.empty()) {
        eng::logWarning("GuideConfig", "a quest target without a type");
        return std::string();
    }
    // Entries past the end read as 0, so a short target never reads out of bounds; the cases below
    // then see 0 as "not given".
    auto at = [&target](std::size_t i) { return i < target.size() ? target[i] : 0; };
    const int t = at(0), a = at(1), b = at(2), c = at(3), d = at(4);
    // The key's text takes these in order; a table text is data, never a printf format.
    std::string key;
    std::vector<std::string> args;
    bool counted = true;
    int total = 0;
    // Chooses a counted text. The count given last becomes the total of the bracket and is
    // independent of the arguments, so a type may count a number that its text does not mention.
    auto use = [&](std::string k, std::vector<std::string> values, int count) {
        key = std::move(k);
        args = std::move(values);
        total = count;
    };
    // Chooses a text without a bracket. It goes through use and then clears counted, so the
    // progress passed by the caller has no effect for these types.
    auto plain = [&](std::string k, std::vector<std::string> values) {
        use(std::move(k), std::move(values), 0);
        counted = false;
    };
    switch (t) {
    case 1:
        use("guide_1", {num(b), getBuildName(a)}, b);
        break;
    case 2:
        // The count is the third parameter here: {2, 3, 5, 4} passes "4", "5" and the name of
        // building 3, and counts up to 4.
        use("guide_2", {num(c), num(b), getBuildName(a)}, c);
        break;
    case 3:
        use("guide_3", {num(b), getBuildName(a)}, b);
        break;
    case 4:
    case 5:
    case 6:
        // These types share one parameter layout and differ only in the key, which is built from
        // the type number.
        use("guide_" + num(t), {num(b), getResourceName(a)}, b);
        break;
    case 7:
        // The wording with a number is used from 2 upwards; 1 and a missing parameter both take
        // the text that names only the checkpoint.
        if (b < 2)
            plain("guide_7_1", {getCheckpointName(a)});
        else
            plain("guide_7_2", {getCheckpointName(a), num(b)});
        break;
    case 8:
        // The second parameter chooses the wording as in type 7, but the progress is counted
        // against the third.
        if (b < 2)
            use("guide_8_1", {getCheckpointName(a), num(c)}, c);
        else
            use("guide_8_2", {getCheckpointName(a), num(b), num(c)}, c);
        break;
    case 9:
        plain("guide_9", {getSoldierName(a)});
        break;
    case 10:
        use("guide_10", {getEquipName(a), num(b)}, b);
        break;
    case 11:
        // The only type that uses the fourth parameter, so its target needs five entries for a
        // total other than 0.
        use("guide_11", {num(d), num(c), getEquipName(a)}, d);
        break;
    case 12:
        plain("guide_12", {num(a)});
        break;
    case 13:
        use("guide_13", {num(b), getResourceName(a)}, b);
        break;
    case 16:
        // A first parameter of 0 means no particular skill, so the text without a name is chosen
        // and no skill is looked up.
        if (a != 0)
            use("guide_16_2", {num(b), getSkillName(a)}, b);
        else
            use("guide_16_1", {num(b)}, b);
        break;
    case 17:
        // Returns early because this type has no table text: {17, 20} with progress 5 gives
        // "20[5/20]".
        return num(a) + getProgressStr(progress, a);
    case 19:
        use("guide_19", {num(a)}, a);
        break;
    case 20:
    case 21:
        use("guide_" + num(t), {num(b), getEquipName(a)}, b);
        break;
    case 22:
        use("guide_22", {num(b)}, b);
        break;
    case 23:
        // The total b appears only in the bracket, not among the arguments of the text.
        use("guide_23", {getSkillName(a)}, b);
        break;
    case 24:
        plain("guide_24", {});
        break;
    case 25:
        plain("guide_25", {getGeneralName(a)});
        break;
    case 26:
        use("guide_26", {num(b), getResourceName(a)}, b);
        break;
    case 27:
        use("guide_27", {num(c), getBuildName(a)}, c);
        break;
    case 28:
        use("guide_28", {num(b), getResourceName(a)}, b);
        break;
    case 29:
        plain("guide_29", {getEquipName(a)});
        break;
    case 30:
    case 31:
        use("guide_" + num(t), {num(a)}, a);
        break;
    case 32:
        plain("guide_32", {getGeneralName(a)});
        break;
    case 33:
        use("guide_33", {getGeneralName(a), num(b)}, b);
        break;
    case 34:
        plain("guide_34", {getSoldierName(a)});
        break;
    case 35:
        plain("guide_35", {getCheckpointName(a)});
        break;
    case 36:
        plain("guide_36", {getCheckpointName(a), num(b)});
        break;
    case 37:
        use("guide_37", {getResourceName(a), num(b)}, b);
        break;
    case 38:
    case 39:
        use("guide_" + num(t), {num(a)}, a);
        break;
    case 40:
        plain("guide_40", {getOfficerName(a)});
        break;
    case 41:
        use("guide_41", {num(a)}, a);
        break;
    case 42:
        // Without a general id the text leaves out the name; both wordings take the count first
        // and use it as the total.
        if (a < 1)
            use("guide_42_1", {num(c), num(b)}, c);
        else
            use("guide_42_2", {num(c), num(b), getGeneralName(a)}, c);
        break;
    case 43:
        if (a != 0)
            use("guide_43_2", {getSoldierTypeName(getSolderByScienceID(a)), num(b)}, b);
        else
            use("guide_43_1", {num(b)}, b);
        break;
    case 44:
        plain("guide_44", {num(a)});
        break;
    case 45:
        use("guide_45", {num(b), getEquipName(a)}, b);
        break;
    case 46:
        use("guide_46", {num(b), getBuildName(a)}, b);
        break;
    default:
        // Types 14, 15 and 18 are known to have no text and stay silent; any other type without a
        // case is logged. A new type needs a case above, or its line stays empty.
        if (t != 14 && t != 15 && t != 18)
            eng::logWarning("GuideConfig", "quest target type %d has no text", t);
        return std::string();
    }
    // The order of args has to follow the placeholders of the chosen table text, so changing
    // either one means changing the other.
    std::string text = KvPushMessage::fillText(guideText(key.c_str()), args);
    // With progress -1 getProgressStr returns nothing, so even a counted type then shows its bare
    // text.
    if (counted) text += getProgressStr(progress, total);
    return text;
}

} // namespace Korvane
