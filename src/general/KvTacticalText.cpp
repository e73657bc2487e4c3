/*
 * Looks up one effect's name by id, opening and closing the configuration database around the
 * query; KvTrainAttr keeps the names it gets, so its redraws do not repeat the lookup.
 */
#include "general/KvTacticalText.h"

#include "engine/Log.h"
#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"

namespace Korvane {

std::string KvTacticalText::geteffect(unsigned short id) {
    std::string name;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) {
        eng::logWarning("KvTacticalText", "no configuration database for effect %d", id);
        return name;
    }
    if (KvDBReader* r = db->executeReader("select name from effect where id=?", {KvDatabase::Value(int(id))}))
        if (r->next()) name = r->getString("name");
    db->close();
    return name;
}

} // namespace Korvane
