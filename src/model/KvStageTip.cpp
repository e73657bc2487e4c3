// Reward naming: prestige from the common texts, everything else from its sheet by id.
#include "model/KvStageTip.h"

#include "frame/KvDatabase.h"
#include "frame/KvTextManage.h"
#include "model/StageAward.h"

#include <string>

namespace Korvane {

namespace {

// The sheet that names a reward type; null for a type with no sheet.
const char* sheetQuery(int type) {
    switch (type) {
    case 1:
        return "select name,pic from resource where id=?";
    case 3:
        return "select name,pic from prop_list where id=?";
    case 5:
        return "select name,pic from soldier_soul_prop where id=?";
    default:
        return nullptr;
    }
}

} // namespace

bool KvStageTip::getAward(StageAward& award) {
    if (award.type == 13) {
        const char* name = commonText("Prestige");
        if (!name || !*name) return false;
        award.name = name;
        award.pic = "ui_prestige.png";
        return true;
    }
    const char* sql = sheetQuery(award.type);
    if (!sql || award.id == 0) return false;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return false;
    KvDBReader* reader = db->executeReader(sql, {award.id});
    if (!reader || !reader->next()) return false;
    std::string name = reader->getString("name");
    if (name.empty()) return false;
    award.name = name;
    award.pic = reader->getString("pic");
    return true;
}

} // namespace Korvane
