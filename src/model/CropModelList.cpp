// The legion formation.
#include "model/CropModelList.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/GeneralListModel.h"
#include "model/ReplyValue.h"
#include "model/SkillModelList.h"
#include "model/SoldierModelList.h"

namespace Korvane {

CropModelList::CropModelList() {
    for (int i = 0; i < 3; ++i) {
        m_slots[i].pos = i + 1;
        m_slots[i].empty();
    }
}

CropModelList* CropModelList::instance() {
    static CropModelList* s_instance = new CropModelList();
    return s_instance;
}

bool CropModelList::upCorpsList(eng::Dictionary* reply) {
    eng::Dictionary* block = replyObject(reply, "Corps|upCorpsList");
    if (!block) return false;
    KvString* list = replyMember(block, "list");
    if (!list) return false;
    eng::Array* entries = KvJsonParser::readJsonArray(list->getCString());
    if (!entries) return false;
    if (entries->count() == 0) return true;
    auto* first = dynamic_cast<KvString*>(entries->objectAtIndex(0));
    eng::Dictionary* corps = first ? KvJsonParser::readJsonObject(first->getCString()) : nullptr;
    replyInt(corps, "id", m_corpsId);
    replyInt(corps, "war_score", m_warScore);
    return true;
}

bool CropModelList::upMembers(eng::Dictionary* reply) {
    eng::Dictionary* block = replyObject(reply, "Corps|upMembers");
    if (!block) return false;
    KvString* list = replyMember(block, "list");
    eng::Array* entries = list ? KvJsonParser::readJsonArray(list->getCString()) : nullptr;
    if (!entries) return true;
    for (eng::Ref* item : *entries) {
        auto* text = dynamic_cast<KvString*>(item);
        eng::Dictionary* member = text ? KvJsonParser::readJsonObject(text->getCString()) : nullptr;
        int pos = 0;
        replyInt(member, "pos", pos);
        if (CropModel* slot = getSlot(pos)) slot->read(member, CropModel::Corps);
    }
    return true;
}

CropModel* CropModelList::getSlot(int pos) {
    return pos >= 1 && pos <= 3 ? &m_slots[pos - 1] : nullptr;
}

void CropModelList::clearData() {
    // The slots let go of their generals before the roster frees them.
    for (CropModel& slot : m_slots)
        slot.empty();
    m_loaded = false;
    SoldierModelList::instance()->clearData();
    SkillModelList::instance()->clearData();
    GeneralListModel::instance()->clearData();
}

} // namespace Korvane
