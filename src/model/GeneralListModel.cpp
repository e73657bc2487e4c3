// The generals model.
#include "model/GeneralListModel.h"

#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include <algorithm>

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

void GeneralListModel::clearData() {
    m_loaded = false;
    for (GeneralModel* general : m_generals) {
        // A general that also waits as a candidate stays alive there.
        if (std::find(m_candidates.begin(), m_candidates.end(), general) == m_candidates.end())
            delete general;
    }
    m_generals.clear();
}

void GeneralListModel::updateGenerals(eng::Dictionary* reply) {
    if (!replyMember(reply, "General|upGenerals")) return;
    eng::Dictionary* block = replyObject(reply, "General|upGenerals");
    int isNew = 0;
    replyInt(block, "is_new", isNew);
    if (isNew != 0) {
        const bool loaded = m_loaded;
        clearData();
        m_loaded = loaded;
    }
    KvString* info = replyMember(block, "info");
    if (eng::Array* entries = info ? KvJsonParser::readJsonArray(info->getCString()) : nullptr) {
        for (eng::Ref* item : *entries) {
            auto* text = dynamic_cast<KvString*>(item);
            GeneralData data;
            data.init();
            data.decode(text ? KvJsonParser::readJsonObject(text->getCString()) : nullptr);
            const int gId = data.g_id.present ? data.g_id.value : 0;
            if (GeneralModel* general = getGeneralModel(gId)) {
                general->fillData(data, GeneralInfo());
                continue;
            }
            // A general back from the candidates keeps its record.
            GeneralModel* general = getCandGeneralModel(gId);
            if (!general) general = new GeneralModel();
            general->fillData(data, getGeneralInfoById(gId));
            addGeneralModel(general);
        }
    }
    KvString* del = replyMember(block, "del");
    if (eng::Array* entries = del ? KvJsonParser::readJsonArray(del->getCString()) : nullptr) {
        for (eng::Ref* item : *entries) {
            auto* text = dynamic_cast<KvString*>(item);
            if (!text) continue;
            GeneralModel* general = delGeneralModel(replyToInt(text->getCString()));
            // Nobody else holds a general that a candidate of the same id already stands for.
            if (general && getCandGeneralModel(general->g_id) != general) delete general;
        }
    }
    updateFinish();
}

GeneralModel* GeneralListModel::getGeneralModel(int gId) const {
    for (GeneralModel* general : m_generals) {
        if (general->g_id == gId) return general;
    }
    return nullptr;
}

GeneralModel* GeneralListModel::getCandGeneralModel(int gId) const {
    for (GeneralModel* general : m_candidates) {
        if (general->g_id == gId) return general;
    }
    return nullptr;
}

std::vector<GeneralModel*> GeneralListModel::getGeneralList() {
    std::stable_sort(m_generals.begin(), m_generals.end(),
                     [](const GeneralModel* a, const GeneralModel* b) { return a->sortId() > b->sortId(); });
    return m_generals;
}

void GeneralListModel::addGeneralModel(GeneralModel* model) {
    if (!model || getGeneralModel(model->g_id)) return;
    m_candidates.erase(std::remove_if(m_candidates.begin(), m_candidates.end(),
                                      [model](const GeneralModel* c) { return c->g_id == model->g_id; }),
                       m_candidates.end());
    m_generals.push_back(model);
}

GeneralModel* GeneralListModel::delGeneralModel(int gId) {
    auto it = std::find_if(m_generals.begin(), m_generals.end(),
                           [gId](const GeneralModel* g) { return g->g_id == gId; });
    if (it == m_generals.end()) return nullptr;
    GeneralModel* general = *it;
    m_generals.erase(it);
    if (!getCandGeneralModel(gId)) m_candidates.push_back(general);
    return general;
}

void GeneralListModel::updateFinish() {
    listeners.notify([](GeneralListDelegate* listener) { listener->onGeneralSel(136); });
}

void GeneralListModel::destroy(GeneralListDelegate* listener) {
    listeners.removeOne(listener);
}

} // namespace Korvane
