// The legion formation.
#include "model/CropModelList.h"

#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/GeneralListModel.h"
#include "model/ReplyValue.h"
#include "model/SkillModelList.h"
#include "model/SoldierModelList.h"

namespace Korvane {

namespace {

// Runs the player's three formation slots as a round trip: a request goes out through KvHttpPost1,
// and onHttpPostBack merges the answer and then tells the listener. The edit methods change no
// slot themselves; slots move only when a reply's members block is applied. One listener field
// serves the fetch and the edits alike, so a newer request redirects the callbacks of one still
// under way. The generals roster must call releaseGeneral before it frees a record and
// relinkGenerals after it has changed, because the slots hold bare pointers.
constexpr int kMembersCmd = commandId(KvCommand::CorpsGetMembers);

// The flag starts at 0, so a reply without the block or without "is_ok" counts as refused, the
// same as one carrying a value other than 1.
bool isOk(eng::Dictionary* reply, const char* member) {
    int ok = 0;
    return replyInt(replyObject(reply, member), "is_ok", ok) && ok == 1;
}

} // namespace

CropModelList::CropModelList() {
    // Positions count from 1 while the array counts from 0, the same offset getSlot undoes.
    // empty() leaves the position alone, so each slot keeps its number for good.
    for (int i = 0; i < 3; ++i) {
        m_slots[i].pos = i + 1;
        m_slots[i].empty();
    }
}

CropModelList* CropModelList::instance() {
    static CropModelList* s_instance = new CropModelList();
    return s_instance;
}

// Only the members decide when the listener is called: the skill, soldier and generals loads are
// started without a listener and are not waited for.
void CropModelList::getSevData(CropModelListDelegate* delegate) {
    SkillModelList::instance()->getSevData(nullptr);
    SoldierModelList::instance()->getSevData(nullptr);
    GeneralListModel* generals = GeneralListModel::instance();
    if (!generals->isLoaded()) generals->getGenerals();
    if (!m_loaded) sendGetSevData();
    // A null delegate keeps the listener already set, so on a loaded model the next line then
    // calls that earlier one. The edit methods differ: post() overwrites the listener even with
    // null.
    if (delegate) listener = delegate;
    if (m_loaded && listener) listener->onCropGetDataBack();
}

void CropModelList::sendGetSevData() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CorpsGetMembers,
                                       KvString::format("&c_id=%d", id)->getCString(), nullptr,
                                       commonText("Post_Corps_getMembers"));
}

void CropModelList::post(CropModelListDelegate* delegate, KvCommand command, const char* query) {
    listener = delegate;
    KvHttpPost1::instance()->postToUrl(this, command, query, nullptr, "", KvPostFlags::HideWhenDone);
}

// Uses the model's own corps id, as outGeneral does; the other four edits take the corps id from
// the caller.
void CropModelList::addGeneral(CropModelListDelegate* delegate, int gId, int pos) {
    post(delegate, KvCommand::CorpsAddGeneral,
         KvString::format("&id=%d&g_id=%d&pos=%d", id, gId, pos)->getCString());
}

void CropModelList::outGeneral(CropModelListDelegate* delegate, int gId) {
    post(delegate, KvCommand::CorpsOutGeneral, KvString::format("&id=%d&g_id=%d", id, gId)->getCString());
}

void CropModelList::setSoldier(CropModelListDelegate* delegate, int cId, int gId, int sId) {
    post(delegate, KvCommand::CorpsSetSoldier,
         KvString::format("&id=%d&g_id=%d&s_id=%d", cId, gId, sId)->getCString());
}

void CropModelList::setGeneralPos(CropModelListDelegate* delegate, int cId, int gId, int gPos) {
    post(delegate, KvCommand::CorpsSetGeneralPos,
         KvString::format("&id=%d&g_id=%d&g_pos=%d", cId, gId, gPos)->getCString());
}

void CropModelList::setSkill(CropModelListDelegate* delegate, int cId, int gId, int sId, int pos) {
    post(delegate, KvCommand::CorpsSetSkill,
         KvString::format("&id=%d&g_id=%d&s_id=%d&pos=%d", cId, gId, sId, pos)->getCString());
}

void CropModelList::unsetSkill(CropModelListDelegate* delegate, int cId, int gId, int pos) {
    post(delegate, KvCommand::CorpsUnsetSkill,
         KvString::format("&id=%d&g_id=%d&pos=%d", cId, gId, pos)->getCString());
}

// A failed request returns before anything is merged and the listener hears nothing, so a screen
// waiting on a callback must not count on one arriving.
void CropModelList::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    SkillModelList* skills = SkillModelList::instance();
    GeneralListModel* generals = GeneralListModel::instance();
    switch (info->cmdId) {
    case kMembersCmd:
        // This reply is judged by the presence of its block, not by "is_ok". Without the block the
        // model stays not loaded, so the next getSevData sends the request again.
        if (!upMembers(reply)) {
            eng::logWarning("CropModelList", "members reply without its block");
            return;
        }
        m_loaded = true;
        if (listener) listener->onCropGetDataBack();
        return;
    case commandId(KvCommand::CorpsAddGeneral):
        if (!isOk(reply, "corps|addgeneral")) return;
        skills->upSkillInfo(reply);
        // The roster is merged before the members block, so the slots are read when the generals
        // of this reply are already in place. The listener comes last and sees all of it.
        generals->updateGenerals(reply);
        upCorpsList(reply);
        upMembers(reply);
        if (listener) listener->addGeneralBack();
        return;
    case commandId(KvCommand::CorpsOutGeneral):
        // The editor empties the slot itself: a members block here is not applied.
        if (!isOk(reply, "corps|outgeneral")) return;
        skills->upSkillInfo(reply);
        generals->updateGenerals(reply);
        upCorpsList(reply);
        if (listener) listener->outGeneralBack();
        return;
    case commandId(KvCommand::CorpsSetSoldier):
        if (!isOk(reply, "corps|setsoldier")) return;
        upCorpsList(reply);
        upMembers(reply);
        if (listener) listener->setSoldierBack();
        return;
    case commandId(KvCommand::CorpsSetGeneralPos):
        if (!isOk(reply, "corps|setgeneralpos")) return;
        upMembers(reply);
        if (listener) listener->setGeneralPosBack();
        return;
    case commandId(KvCommand::CorpsSetSkill):
        if (!isOk(reply, "corps|setskill")) return;
        upCorpsList(reply);
        upMembers(reply);
        skills->upSkillInfo(reply);
        if (listener) listener->setSkillBack();
        return;
    case commandId(KvCommand::CorpsUnsetSkill):
        if (!isOk(reply, "corps|unsetskill")) return;
        upCorpsList(reply);
        upMembers(reply);
        skills->upSkillInfo(reply);
        if (listener) listener->unsetSkillBack();
        return;
    default:
        return;
    }
}

bool CropModelList::upCorpsList(eng::Dictionary* reply) {
    eng::Dictionary* block = replyObject(reply, "Corps|upCorpsList");
    if (!block) return false;
    eng::Array* entries = replyArray(block, "list");
    if (!entries) {
        eng::logWarning("CropModelList", "\"list\" of the corps block is missing or not a list");
        return false;
    }
    // An empty list is a valid answer that leaves the id and war score as they were. Otherwise
    // only the first entry is used.
    if (entries->count() == 0) return true;
    eng::Dictionary* corps = replyElementObject(entries->objectAtIndex(0));
    replyInt(corps, "id", id);
    replyInt(corps, "war_score", war_score);
    return true;
}

bool CropModelList::upMembers(eng::Dictionary* reply) {
    eng::Dictionary* block = replyObject(reply, "Corps|upMembers");
    if (!block) return false;
    eng::Array* entries = replyArray(block, "list");
    if (!entries) {
        // A block without a list still counts as applied, so a first fetch answered this way marks
        // the model loaded with its slots untouched. A list of the wrong type differs only by the
        // log line.
        if (replyMember(block, "list"))
            eng::logWarning("CropModelList", "\"list\" of the members block is not a list");
        return true;
    }
    // Slots are merged, not rebuilt: a position the list does not mention keeps its present
    // content, which is why emptying a slot needs its own step elsewhere.
    for (eng::Ref* item : *entries) {
        eng::Dictionary* member = replyElementObject(item);
        // Starting at 0 makes a member without "pos" fail getSlot and be skipped, rather than land
        // in the slot of the member before it.
        int pos = 0;
        replyInt(member, "pos", pos);
        if (CropModel* slot = getSlot(pos)) {
            slot->read(member, CropModel::Corps);
        } else {
            eng::logWarning("CropModelList", "member with pos %d skipped", pos);
        }
    }
    return true;
}

// Goes by the soldier id, not the pointer, so a slot whose soldier record is not linked still
// counts.
bool CropModelList::cropHaveSodier() const {
    for (const CropModel& slot : m_slots) {
        if (slot.s_id > 0) return true;
    }
    return false;
}

// Position 3 gives m_slots[2]; 0 and 4 give null, so callers must test the result.
CropModel* CropModelList::getSlot(int pos) {
    return pos >= 1 && pos <= 3 ? &m_slots[pos - 1] : nullptr;
}

void CropModelList::releaseGeneral(GeneralModel* general) {
    if (!general) return;
    for (CropModel& slot : m_slots) {
        // Only the pointer is dropped. The slot's g_id stays, which lets relinkGenerals find the
        // general again if the roster receives a new record for it.
        if (slot.general == general) slot.general = nullptr;
    }
}

void CropModelList::relinkGenerals() {
    GeneralListModel* generals = GeneralListModel::instance();
    for (CropModel& slot : m_slots) {
        // Comparing pointers also catches a roster that now holds another record under the same
        // id. The test reads through slot.general, so that record must still be alive here.
        if (slot.general && generals->getGeneralModel(slot.general->g_id) != slot.general)
            slot.emptyGeneral();
        if (slot.general || slot.g_id <= 0) continue;
        if (GeneralModel* general = generals->getGeneralModel(slot.g_id))
            slot.setGeneral(general, CropModel::Corps);
    }
}

void CropModelList::clearData() {
    // The slots let go of their generals before the roster frees them.
    for (CropModel& slot : m_slots)
        slot.empty();
    // With the flag down the next getSevData fetches again, and with no listener a late reply
    // notifies nobody.
    m_loaded = false;
    listener = nullptr;
    SoldierModelList::instance()->clearData();
    SkillModelList::instance()->clearData();
    GeneralListModel::instance()->clearData();
}

} // namespace Korvane
