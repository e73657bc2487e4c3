// The skill model. The animation file decides which skills exist; the sheet only adds columns to
// them, and the player's state is one record per skill, learnt or not.
#include "model/SkillModelList.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/BattleAssetText.h"
#include "model/KvAssetCopy.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Korvane {

namespace {

// Builds the skill table from an animation file and a database sheet, then keeps the player's
// state of each skill in step with the server. The constructor runs loadSkillXml, which reads the
// records, lets loadSkillDB fill in their columns and makes one state whose info points back at
// each record. A request stores its delegate in the one shared listener and posts a command;
// onHttpPostBack picks the answer apart by command id and calls whoever is stored by then.
// clearData resets the states but keeps the records.
constexpr int kSkillInfoCmd = commandId(KvCommand::SkillGetSkillInfo);
constexpr int kLearnCmd = commandId(KvCommand::SkillLearnSkill);
constexpr int kUpLvCmd = commandId(KvCommand::SkillUpSkillLv);
constexpr int kPointCmd = commandId(KvCommand::SkillGetSkillPoint);

// Entries are parted by '|' and their five fields by ','. For example "hit,0,1,2,-30" gives a
// first animation and no second one, because "0" stands for none, and then the values 1, 2 and
// -30.
void readAnimations(const char* text, KvSkillInfo& skill) {
    std::vector<std::string> entries;
    spliteStr(text, entries, '|');
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        spliteStr(entry.c_str(), parts, ',');
        // A malformed entry is dropped alone; the other entries of the same text still count.
        if (parts.size() != 5) continue;
        KvSkillAin ain;
        if (parts[0] != "0") ain.name = animationName(parts[0], ".swf");
        if (parts[1] != "0") ain.secondName = animationName(parts[1], ".swf");
        ain.value1 = static_cast<std::uint8_t>(replyToInt(parts[2].c_str()));
        ain.value2 = static_cast<std::uint8_t>(replyToInt(parts[3].c_str()));
        // This value is signed and may be negative, while the two before it are cut to 0 to 255.
        ain.value3 = static_cast<std::int16_t>(replyToInt(parts[4].c_str()));
        skill.animations.push_back(ain);
    }
}

// The read must succeed and give exactly 1, so a reply whose is_ok cannot be read counts as a
// refusal.
bool isOk(eng::Dictionary* reply, const char* member) {
    int ok = 0;
    return replyInt(replyObject(reply, member), "is_ok", ok) && ok == 1;
}

} // namespace

// The first call does real work, since the constructor reads the animation file and the database
// before it returns.
SkillModelList* SkillModelList::instance() {
    static SkillModelList* s_instance = new SkillModelList();
    return s_instance;
}

SkillModelList::SkillModelList() {
    loadSkillXml();
}

void SkillModelList::loadSkillXml() {
    // Tests the records themselves, so when nothing could be read the next call tries again.
    if (!m_skillInfos.empty()) return;
    if (!readSkillFile(KvAssetCopy::copyToWritable("assets/skill_fight.xml", "skill_fight.xml"),
                       m_skillInfos))
        return;
    // Must follow the file, because the sheet fills in records that already exist. If the database
    // does not open, the records keep their defaults and the states are still made.
    loadSkillDB();
    for (const std::unique_ptr<KvSkillInfo>& info : m_skillInfos) {
        auto state = std::make_unique<SkillModel>();
        // The pointer stays good when m_skillInfos grows or moves, since the vector holds
        // unique_ptrs and the records themselves do not move.
        state->info = info.get();
        m_skills.push_back(std::move(state));
    }
}

// The callback runs once per record and sees its attributes as name and text pairs. Names it does
// not know are ignored, and out is added to, not cleared.
bool SkillModelList::readSkillFile(const std::string& path, std::vector<std::unique_ptr<KvSkillInfo>>& out) {
    return readXmlRecords(path, "SkillModelList", [&out](const XmlFields& fields) {
        auto skill = std::make_unique<KvSkillInfo>();
        for (const auto& [name, text] : fields) {
            if (std::strcmp(name, "id") == 0) {
                // Cut to 8 bits just as loadSkillDB cuts the sheet's id, so that both sides
                // compare equal.
                skill->id = static_cast<std::uint8_t>(replyToInt(text));
            } else if (std::strcmp(name, "animationGroup") == 0) {
                readAnimations(text, *skill);
            } else if (std::strcmp(name, "animationFixedPos") == 0) {
                std::vector<std::string> parts;
                spliteStr(text, parts, ',');
                // This moves on to the next attribute, not the next record: the skill is kept with
                // its default position.
                if (parts.size() != 2) continue;
                skill->animationFixedPos[0] = static_cast<std::uint8_t>(replyToInt(parts[0].c_str()));
                skill->animationFixedPos[1] = static_cast<std::uint8_t>(replyToInt(parts[1].c_str()));
            } else if (std::strcmp(name, "defendHorMirror") == 0) {
                skill->defendHorMirror = static_cast<std::uint8_t>(replyToInt(text));
            } else if (std::strcmp(name, "hurtType") == 0) {
                skill->hurtType = static_cast<std::uint8_t>(replyToInt(text));
            } else if (std::strcmp(name, "hurtDirection") == 0) {
                skill->hurtDirection = static_cast<std::uint8_t>(replyToInt(text));
            } else if (std::strcmp(name, "hurtOffPt1") == 0) {
                readHalfPoint(text, skill->hurtOffPt1);
            } else if (std::strcmp(name, "hurtOffPt2") == 0) {
                readHalfPoint(text, skill->hurtOffPt2);
            }
        }
        out.push_back(std::move(skill));
    });
}

void SkillModelList::loadSkillDB() {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    KvDBReader* r = db->executeReader(
        "select id,pic,introduce,need_anger,use_point,type,name,is_replace,need_prestige,learn_lv from "
        "skill");
    // A failed query gives a null reader, which ends the loop at once and still reaches the close
    // below.
    while (r && r->next()) {
        const auto id = static_cast<std::uint8_t>(r->getInt("id"));
        KvSkillInfo* skill = nullptr;
        for (const std::unique_ptr<KvSkillInfo>& info : m_skillInfos) {
            if (info->id == id) skill = info.get();
        }
        if (!skill) continue;
        std::vector<std::string> pics;
        spliteStr(r->getCString("pic"), pics, '|');
        // The pictures are taken as a pair or not at all; a single name leaves both fields as they
        // were.
        if (pics.size() == 2) {
            skill->picture = pics[0];
            skill->secondPicture = pics[1];
        }
        skill->name = r->getString("name");
        skill->need_anger = static_cast<std::uint16_t>(r->getInt("need_anger"));
        skill->use_point = static_cast<std::uint8_t>(r->getInt("use_point"));
        skill->type = static_cast<std::uint8_t>(r->getInt("type"));
        skill->is_replace = static_cast<std::uint8_t>(r->getInt("is_replace"));
        skill->introduce = r->getString("introduce");
        skill->learn_lv = static_cast<std::uint16_t>(r->getInt("learn_lv"));
        skill->need_prestige = r->getInt("need_prestige");
    }
    db->close();
}

// Without copy the result is the shared record that the skill's state also points to, so a change
// to it shows everywhere. With copy the caller must delete it. An unknown id gives null either
// way.
KvSkillInfo* SkillModelList::getSkillInfo(int id, bool copy) {
    for (const std::unique_ptr<KvSkillInfo>& info : m_skillInfos) {
        if (info->id != id) continue;
        return copy ? new KvSkillInfo(*info) : info.get();
    }
    return nullptr;
}

// A state exists for skills not yet learnt as well, so a non-null result does not mean the player
// has the skill; look at lv for that.
SkillModel* SkillModelList::getSkillModel(int id) const {
    for (const std::unique_ptr<SkillModel>& skill : m_skills) {
        if (skill->info && skill->info->id == id) return skill.get();
    }
    return nullptr;
}

// The pointers added to out still belong to this model and must not be deleted.
void SkillModelList::getSkilllist(int type, std::vector<SkillModel*>& out) const {
    for (const std::unique_ptr<SkillModel>& skill : m_skills) {
        if (skill->info && skill->info->type == type && skill->info->is_replace == 0)
            out.push_back(skill.get());
    }
    // Entries that were in out before the call are sorted too, and a null one counts as 0. Equal
    // values keep their order: 300, 0, 300 becomes 0, 300, 300 with the first 300 still ahead of
    // the other.
    std::stable_sort(out.begin(), out.end(), [](const SkillModel* a, const SkillModel* b) {
        const int pa = a && a->info ? a->info->need_prestige : 0;
        const int pb = b && b->info ? b->info->need_prestige : 0;
        return pa < pb;
    });
}

// The result points into the vector itself, so it would dangle if m_offsets grew. loadSkillOffset
// adds entries only when it starts from an empty list.
KvSkAinOffset* SkillModelList::getSkillOffset(const std::string& name) {
    for (KvSkAinOffset& offset : m_offsets) {
        if (offset.name == name) return &offset;
    }
    return nullptr;
}

KvSkillBufRes* SkillModelList::getSkillBuff(int id) {
    for (KvSkillBufRes& buff : m_buffs) {
        if (buff.id == id) return &buff;
    }
    return nullptr;
}

// Each item of the list is a text that holds a JSON array of its own: name, x, y. An item with the
// values "fire", 12.5 and -8 becomes the offset (12.5, -8) of "fire".
void SkillModelList::loadSkillOffset() {
    if (!m_offsets.empty()) return;
    eng::Dictionary* file = KvJsonParser::jsonObjectFromFile("skill_offset.json");
    eng::Array* entries = file ? replyArray(file, "offset") : nullptr;
    if (!entries) {
        eng::logWarning("SkillModelList", "skill_offset.json has no offset list");
        return;
    }
    for (eng::Ref* item : *entries) {
        auto* text = dynamic_cast<KvString*>(item);
        if (!text) continue;
        eng::Array* values = KvJsonParser::readJsonArray(text->getCString());
        // A value that is absent or not a text reads as "", which strtod turns into 0, so a short
        // entry gets a zero offset.
        auto at = [values](std::size_t i) -> const char* {
            auto* v = i < values->count() ? dynamic_cast<KvString*>(values->objectAtIndex(i)) : nullptr;
            return v ? v->getCString() : "";
        };
        KvSkAinOffset offset;
        offset.name = at(0);
        offset.offset.x = static_cast<float>(std::strtod(at(1), nullptr));
        offset.offset.y = static_cast<float>(std::strtod(at(2), nullptr));
        m_offsets.push_back(offset);
    }
}

void SkillModelList::loadSkillBuff() {
    // As with the offsets, an empty list means not read yet; after a failed open the next call
    // tries again.
    if (!m_buffs.empty()) return;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    KvDBReader* r = db->executeReader("select id,pic,zorder,pos from skill_effect");
    while (r && r->next()) {
        KvSkillBufRes buff;
        buff.id = r->getInt("id");
        buff.pic = r->getString("pic");
        buff.zorder = r->getInt("zorder");
        buff.pos = r->getInt("pos");
        m_buffs.push_back(buff);
    }
    db->close();
}

void SkillModelList::getSevData(SkillModelListDelegate* delegate) {
    // A null delegate leaves the earlier listener in place, whereas the other requests overwrite
    // it even with null.
    if (delegate) listener = delegate;
    if (!m_loaded) {
        sendGetSevData();
        return;
    }
    // Only the asker hears of a load it did not wait for; a stale pending tab is not woken.
    if (delegate) delegate->onSkillGetDataBack();
}

// Posts even when the model is loaded and does not touch the listener; the reply goes to whoever
// is stored when it arrives.
void SkillModelList::sendGetSevData() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SkillGetSkillInfo, "", nullptr,
                                       commonText("Post_getSkillInfo"));
}

// The reply only reports success and changes no skill state here. A new level comes in through a
// skill block given to upSkillInfo.
void SkillModelList::learnSkill(SkillModelListDelegate* delegate, int sId) {
    listener = delegate;
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SkillLearnSkill,
                                       KvString::format("&s_id=%d", sId)->getCString(), nullptr, "",
                                       KvPostFlags::HideWhenDone);
}

void SkillModelList::upSkillLv(SkillModelListDelegate* delegate, int sId) {
    listener = delegate;
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SkillUpSkillLv,
                                       KvString::format("&s_id=%d", sId)->getCString(), nullptr, "",
                                       KvPostFlags::HideWhenDone);
}

// The points are not kept in this model; onHttpPostBack puts them in UserData, where the listener
// can read them.
void SkillModelList::getSkillPoint(SkillModelListDelegate* delegate) {
    listener = delegate;
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SkillGetSkillPoint, "", nullptr, "",
                                       KvPostFlags::HideWhenDone);
}

bool SkillModelList::upSkillInfo(eng::Dictionary* reply) {
    eng::Dictionary* block = replyObject(reply, "Skill|upSkillInfo");
    if (!block) return false;
    eng::Array* entries = replyArray(block, "info");
    if (!entries) {
        // A block without "info" is accepted silently; a member of the wrong kind is logged. Both
        // still count as a block that was present.
        if (replyMember(block, "info"))
            eng::logWarning("SkillModelList", "\"info\" of the skill block is not a list");
        return true;
    }
    for (eng::Ref* item : *entries) {
        eng::Dictionary* entry = replyElementObject(item);
        int sId = 0;
        // An entry without an id, or with one the animation file does not know, is skipped and the
        // rest are applied. Skills the reply does not name keep their values.
        if (!replyInt(entry, "s_id", sId)) continue;
        SkillModel* skill = getSkillModel(sId);
        if (!skill) continue;
        replyInt(entry, "lv", skill->lv);
        replyInt(entry, "is_use", skill->is_use);
        replyInt(entry, "g_id", skill->g_id);
    }
    return true;
}

void SkillModelList::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    switch (info->cmdId) {
    case kSkillInfoCmd:
        // Without the block m_loaded stays false, so the next getSevData posts again instead of
        // answering from empty states.
        if (!upSkillInfo(reply)) {
            eng::logWarning("SkillModelList", "skill reply without its block");
            return;
        }
        // Set before the listener is called, so isLoaded already holds inside its callback.
        m_loaded = true;
        if (listener) listener->onSkillGetDataBack();
        break;
    case kLearnCmd:
        if (isOk(reply, "skill|learnskill") && listener) listener->onlearnSkillBack();
        break;
    case kUpLvCmd:
        if (isOk(reply, "skill|upskilllv") && listener) listener->onupSkillLvBack();
        break;
    case kPointCmd: {
        eng::Dictionary* member = replyObject(reply, "skill|getskillpoint");
        if (!member) return;
        int points = 0;
        replyInt(member, "skill_point", points);
        // Stored before the callback, so the listener finds the new number in UserData.
        UserData::instance()->setSkillPoint(points);
        if (listener) listener->ongetSkillPointBack();
        break;
    }
    default:
        break;
    }
}

// The reset matters because upSkillInfo touches just the skills a reply names: without it, levels
// of the former player would stay on the others. With m_loaded false the next getSevData posts
// again.
void SkillModelList::clearData() {
    for (const std::unique_ptr<SkillModel>& skill : m_skills) {
        skill->lv = 0;
        skill->is_use = 0;
        skill->g_id = 0;
        skill->use_skill = 0;
    }
    m_loaded = false;
}

} // namespace Korvane
