// The campaign model's chapters and normal stages. Stage positions come from a copy of the packaged
// "campaign_pos.xml" in the writable folder; ids above 99999 create no stage.
#include "model/StageModelList.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>

namespace Korvane {

namespace {

constexpr const char* kStageColumns =
    "select id,c_id,name,bg_id,desc,war_score,need_s_id,free_num,reward from stage_list ";
constexpr int kMaxStageId = 99999;

} // namespace

StageModelList* StageModelList::instance() {
    static StageModelList* s_instance = new StageModelList();
    return s_instance;
}

StageModelList::StageModelList() {
    loadChapters();
    readPositionFile();
    initParam();
    m_invadeNum = replyToInt(GlobalConfig::getValueByName("invade_Num").c_str());
}

void StageModelList::initParam() {
    returnMode = 0;
    jumpChapterId = 0;
    jumpStageId = 0;
    jumpDifficulty = 0;
}

void StageModelList::loadChapters() {
    if (!m_chapters.empty()) return;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    if (KvDBReader* r = db->executeReader("select id,difficulty,name,pic,era from chapter_list")) {
        while (r->next()) {
            KvChatperRes c;
            c.id = static_cast<std::uint16_t>(r->getInt("id"));
            c.difficulty = static_cast<std::uint8_t>(r->getInt("difficulty"));
            c.name = r->getString("name");
            std::vector<std::string> pics;
            spliteStr(r->getString("pic").c_str(), pics, '|');
            if (pics.size() > 1) c.pic1 = pics[1];
            if (!pics.empty()) c.pic0 = pics[0];
            if (pics.size() > 2) c.pic2 = pics[2];
            c.era = r->getInt("era");
            m_chapters.push_back(c);
        }
    }
    db->close();
}

void StageModelList::reset() {
    m_rows.clear();
    m_stages.clear();
    m_chapters.clear();
    loadChapters();
    readPositionFile();
    initParam();
}

void StageModelList::readPositionFile() {
    if (!m_stages.empty()) return;
    eng::FileUtils* files = eng::FileUtils::instance();
    const std::string copy = files->getWritablePath() + "campaign_pos.xml";
    std::vector<unsigned char> bytes;
    if (files->getData("assets/campaign_pos.xml", bytes) && !bytes.empty()) {
        if (!files->writeFile(copy, bytes.data(), bytes.size()))
            eng::logError("StageModelList", "open file = %s failed ", copy.c_str());
    }
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(copy.c_str()) != tinyxml2::XML_SUCCESS) return;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) return;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        std::unique_ptr<StageModel> stage;
        for (const tinyxml2::XMLElement* f = e->FirstChildElement(); f; f = f->NextSiblingElement()) {
            const char* text = f->GetText() ? f->GetText() : "";
            const char* name = f->Name();
            if (std::strcmp(name, "id") == 0) {
                int id = replyToInt(text);
                if (id > kMaxStageId) break;
                stage = std::make_unique<StageModel>();
                stage->id = id;
            } else if (!stage) {
                continue;
            } else if (std::strcmp(name, "x") == 0) {
                stage->position.x = static_cast<float>(std::atof(text) / 2);
            } else if (std::strcmp(name, "y") == 0) {
                stage->position.y = static_cast<float>((464 - std::atof(text)) / 2);
            } else if (std::strcmp(name, "display") == 0) {
                stage->display = static_cast<std::uint8_t>(replyToInt(text));
            }
        }
        if (stage) m_stages.push_back(std::move(stage));
    }
}

KvChatperRes StageModelList::getChatperInfoByID(int id) const {
    for (const KvChatperRes& c : m_chapters) {
        if (c.id == id) return c;
    }
    return KvChatperRes();
}

StageModel* StageModelList::getStage(int stageId) const {
    for (const std::unique_ptr<StageModel>& s : m_stages) {
        if (s->id == stageId) return s.get();
    }
    return nullptr;
}

StageModel* StageModelList::loadRows(const char* sql, int value) {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return nullptr;
    StageModel* last = nullptr;
    if (KvDBReader* r = db->executeReader(sql, {KvDatabase::Value(value)})) {
        while (r->next()) {
            StageModel* stage = getStage(r->getInt("id"));
            last = stage;
            if (!stage || stage->res) continue;
            auto row = std::make_unique<KvStageRes>();
            row->id = r->getInt("id");
            row->c_id = r->getInt("c_id");
            row->name = r->getString("name");
            row->bg_id = r->getInt("bg_id");
            row->desc = r->getString("desc");
            row->war_score = r->getInt("war_score");
            row->need_s_id = r->getInt("need_s_id");
            row->free_num = r->getInt("free_num");
            std::string reward = r->getString("reward");
            if (reward != "NULL") {
                std::vector<std::string> groups;
                spliteStr(reward.c_str(), groups, '|');
                for (const std::string& g : groups) {
                    int first = replyToInt(g.c_str());
                    if (first != 0) row->rewards.push_back(first);
                }
            }
            stage->res = row.get();
            m_rows.push_back(std::move(row));
        }
    }
    db->close();
    return last;
}

void StageModelList::unloadRows() {
    for (std::unique_ptr<StageModel>& stage : m_stages)
        stage->res = nullptr;
    m_rows.clear();
}

StageModel* StageModelList::getStageByID(int stageId) {
    StageModel* stage = getStage(stageId);
    if (stage && !stage->res) loadRows((std::string(kStageColumns) + "where id=?").c_str(), stageId);
    return stage;
}

StageModel* StageModelList::getStageByNeedID(int stageId) {
    return loadRows((std::string(kStageColumns) + "where need_s_id=? and type=0").c_str(), stageId);
}

} // namespace Korvane
