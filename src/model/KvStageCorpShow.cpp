// The formation page: one query per stage, the stage id bound.
#include "model/KvStageCorpShow.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"
#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "model/KvInvadeRes.h"
#include "model/KvStageCorpItem.h"
#include "model/StageModel.h"
#include "model/YangSanModel.h"

namespace Korvane {

KvStageCorpShow* KvStageCorpShow::create() {
    auto* page = new KvStageCorpShow();
    return eng::finishCreate(page, page->init());
}

bool KvStageCorpShow::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(250, 170));
    for (int i = 0; i < kItems; ++i) {
        m_items[i] = KvStageCorpItem::create(i);
        if (!m_items[i]) return false;
        float height = m_items[i]->getContentSize().height;
        // Items stack downwards from the top of the 170 high page, each overlapping the one above
        // by one unit. With a height of 57 they sit at y 113, 57 and 1.
        m_items[i]->setPosition(eng::Point(0, (170 - height) - (height - 1) * static_cast<float>(i)));
        addChild(m_items[i]);
    }
    return true;
}

// A null stage becomes id 0 and still goes through createCorp, so the rows of the stage shown
// before are dropped.
void KvStageCorpShow::setRes(const StageModel* stage) {
    createCorp(stage ? stage->id : 0);
}

void KvStageCorpShow::setRes(const KvInvadeRes* stage) {
    createCorp(stage ? stage->id : 0);
}

void KvStageCorpShow::setRes(const YangSanModel* stage) {
    createCorp(stage ? stage->id : 0);
}

// Clearing the rows invalidates each pointer getCorp gave out earlier. If the database does not
// open, the list stays empty and the three items show an empty slot.
void KvStageCorpShow::createCorp(int stageId) {
    m_corps.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    if (db->open()) {
        // The left joins keep a corps row even when its general or soldier has no row of its own;
        // the joined columns are then null.
        KvDBReader* r = db->executeReader(
            "select a.g_id,a.s_id,a.s_num,a.pos,a.skill_1,a.skill_2,a.skill_3,b.name as g_name,b.lv,"
            "b.profession,c.name as s_name from stage_corps a left join npc_general b on a.g_id=b.id "
            "left join npc_soldier c on a.s_id=c.id where a.stage_id=?",
            {KvDatabase::Value(stageId)});
        while (r && r->next()) {
            StageCorp corp;
            corp.g_id = r->getInt("g_id");
            corp.s_id = r->getInt("s_id");
            corp.s_num = static_cast<std::uint16_t>(r->getInt("s_num"));
            corp.pos = static_cast<std::uint16_t>(r->getInt("pos"));
            corp.skill_1 = r->getInt("skill_1");
            corp.skill_2 = r->getInt("skill_2");
            corp.skill_3 = r->getInt("skill_3");
            corp.g_name = r->getString("g_name");
            corp.lv = static_cast<std::uint16_t>(r->getInt("lv"));
            corp.profession = static_cast<std::uint16_t>(r->getInt("profession"));
            corp.s_name = r->getString("s_name");
            m_corps.push_back(corp);
        }
        db->close();
    }
    if (m_corps.empty()) eng::logInfo("KvStageCorpShow", "stage %d has no corps rows", stageId);
    // Items count from 0 but the pos column from 1, hence the shift by one.
    for (int i = 0; i < kItems; ++i)
        m_items[i]->setCorp(getCorp(i + 1));
}

// Of several rows with the same pos the first one read wins. A row whose pos is outside 1 to 3
// stays in m_corps but reaches no item.
const StageCorp* KvStageCorpShow::getCorp(int slot) const {
    for (const StageCorp& c : m_corps)
        if (c.pos == slot) return &c;
    return nullptr;
}

} // namespace Korvane
