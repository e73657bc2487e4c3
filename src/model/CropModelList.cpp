// The legion formation.
#include "model/CropModelList.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/GeneralListModel.h"
#include "model/ReplyValue.h"
#include "model/SkillModelList.h"
#include "model/SoldierModelList.h"

namespace Korvane {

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

void CropModelList::clearData() {
    m_loaded = false;
}

} // namespace Korvane
