// The generals model.
#include "model/GeneralListModel.h"

#include "frame/KvDatabase.h"

namespace Korvane {

GeneralListModel* GeneralListModel::instance() {
    static GeneralListModel* s_instance = new GeneralListModel();
    return s_instance;
}

GeneralInfo GeneralListModel::getGeneralInfoById(int id) {
    GeneralInfo info;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return info;
    KvDBReader* reader =
        db->executeReader("select id, name, quality from general_list where id = ?", {KvDatabase::Value(id)});
    if (!reader || !reader->next()) return info;
    info.id = reader->getInt("id");
    info.name = reader->getString("name");
    info.quality = reader->getInt("quality");
    return info;
}

} // namespace Korvane
