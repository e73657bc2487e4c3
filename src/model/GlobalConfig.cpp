// The name is bound as a statement parameter, so a name holding quotes finds exactly its own row.
#include "model/GlobalConfig.h"

#include "frame/KvDatabase.h"

namespace Korvane {

std::string GlobalConfig::getValueByName(const std::string& name) {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return std::string();
    std::string value;
    KvDBReader* reader = db->executeReader("select value from config where name=? limit 1", {name});
    if (reader && reader->next()) value = reader->getString("value");
    db->close();
    return value;
}

} // namespace Korvane
