// The home city's replies: each command's member applied to the model and the building's node, the
// people numbers kept with what finished or went, and the failures read again or retried.
#include "home/KvHomeLayer.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "home/KvBuild.h"
#include "home/KvBuildCteQueue.h"
#include "home/KvBuildHuan.h"
#include "home/KvBuildTip.h"
#include "home/KvHomeInfoBar.h"
#include "home/KvHomeLayerParts.h"
#include "home/KvWalkMan.h"
#include "model/ClampedInt.h"
#include "model/Errand.h"
#include "model/KvHomeInfo.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"
#include "ui/KvSprite.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

namespace Korvane {

using namespace HomeLayerParts;

namespace {

// A failure with this text is left alone: no building is read again and no move is taken back.
const char* const kSessionLost = "report_msg_4";
// The server's answer to a finish that was asked too early; onFailure asks again after a second.
const char* const kFinishLater = "report_msg_151";

void badData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("OpErr"), nullptr);
}

eng::Dictionary* memberOf(PostInfo* info, const char* key) {
    return replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), key);
}

// The value starts at 0, so a number that replyInt does not write reads as 0. For "is_ok" that
// means a missing number counts as a refusal.
int numberOf(eng::Dictionary* object, const char* key) {
    int value = 0;
    replyInt(object, key, value);
    return value;
}

// The command's member when the server accepted it ("is_ok" 1); a missing member shows the bad-data
// box, a refusal nothing. Null either way.
eng::Dictionary* acceptedMember(PostInfo* info, const char* key) {
    eng::Dictionary* member = memberOf(info, key);
    if (!member) {
        badData();
        return nullptr;
    }
    return numberOf(member, "is_ok") == 1 ? member : nullptr;
}

// The kind of a building block of the model's server lists: 1 functional, 2 road, 3 decoration.
int blockKind(const KvBuildId* b) {
    if (b->isRoad()) return 2;
    if (b->res && b->res->type == 9) return 3;
    return 1;
}

// What a finished building adds to the people numbers: a house its storage to the capacity, a
// production or processing building its workers to the people in use.
void addPeople(const KvBuildId* b, const KvBuildAttriRes* record, int sign) {
    // Sign is 1 to add and -1 to take away. A missing record or kind changes nothing, so callers
    // may pass a null record.
    if (!record || !b->res) return;
    UserData* user = UserData::instance();
    // The sum is made in long long and then clamped, so neither it nor the signed product can
    // overflow an int.
    if (b->res->type == 1)
        user->setCivy(clampToInt(static_cast<long long>(user->getCivy()) +
                                 sign * static_cast<long long>(record->out1)));
    if (b->res->isProductAndProcess())
        user->setUseCivy(clampToInt(static_cast<long long>(user->getUseCivy()) +
                                    sign * static_cast<long long>(record->need_people)));
}

} // namespace

void KvHomeLayer::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    if (info->status == PostInfo::Success)
        onReply(info);
    else
        onFailure(info);
}

// First of two loading steps: it stores the city's numbers and then asks for the building list.
// Bad data ends the loading here with m_stage 6, the value the list's reply and both failures also
// set, so loading does not hang on a broken answer.
void KvHomeLayer::readVillage(PostInfo* info) {
    eng::Dictionary* member = memberOf(info, "village|getvillageinfo");
    eng::Dictionary* village = member ? replyObject(member, "info") : nullptr;
    if (!village) {
        badData();
        m_stage = 6;
        return;
    }
    UserData* user = UserData::instance();
    user->setUseCivy(numberOf(village, "use_civy"));
    user->setCivy(numberOf(village, "civy"));
    user->setBoom(numberOf(village, "boom"));
    user->setLv(numberOf(village, "lv"));
    m_infoBar->setParm();
    // 32 characters are enough: the 6 of "&v_id=", at most 11 for an int with its sign, and the
    // closing zero make 18. The player's own city is asked for as 0.
    char query[32];
    std::snprintf(query, sizeof query, "&v_id=%d", m_visit ? m_cityId : 0);
    post(KvCommand::VillageGetBuildList, query, nullptr, "Post_getBuildList");
}

// Sorts replies in two rounds. The first switch takes commands about the whole city, and the add,
// whose building is still the proposal and not yet in m_builds. The others need a node, and the
// building pointer sent with the command is not read until nodeOf has found one, since the
// building may have gone while the command was on its way.
void KvHomeLayer::onReply(PostInfo* info) {
    auto* building = static_cast<KvBuildId*>(info->userData);
    switch (static_cast<KvCommand>(info->cmdId)) {
    case KvCommand::VillageGetVillageInfo:
        readVillage(info);
        return;
    case KvCommand::VillageGetBuildList:
        if (replyMember(KvJsonParser::readJsonObject(info->reply.c_str()), "Build|upFuncBuild"))
            KvHomeInfo::getHomeInfo()->readbuildJosn(info->reply.c_str());
        else
            badData();
        m_stage = 6;
        return;
    case KvCommand::BuildGetBuildQueue: {
        const KvString* member =
            replyMember(KvJsonParser::readJsonObject(info->reply.c_str()), "build|getbuildqueue");
        if (!member) {
            badData();
            return;
        }
        refreshQueue(member->getCString());
        if (m_queue) m_queue->setVisible(true);
        return;
    }
    case KvCommand::BuildAddBuild:
        afterAdd(m_proposal, info);
        return;
    default:
        break;
    }
    KvBuild* node = nodeOf(building);
    if (!node) {
        eng::logWarning("KvHomeLayer",
                        "home city: reply to command %d for a building no longer on the map dropped",
                        info->cmdId);
        return;
    }
    switch (static_cast<KvCommand>(info->cmdId)) {
    case KvCommand::ProcessGetBuildOut: {
        if (acceptedMember(info, "process|getbuildout")) {
            node->gain();
            panelsGain();
            if (node == m_selected) cancelSprSel();
        }
        // Stands outside the test, so the guide's step is finished after a refusal too.
        Errand::instance()->guideStepFinish();
        return;
    }
    case KvCommand::ProcessDoBuildOut: {
        if (eng::Dictionary* member = acceptedMember(info, "process|dobuildout")) {
            std::string out;
            replyText(member, "out", out);
            // startProduct takes no arguments, so the times and the output are put in the record
            // before it is called.
            building->setProductInfo(numberOf(member, "start_time"), numberOf(member, "end_time"),
                                     out.c_str());
            node->startProduct();
            panelsProduct();
            if (node == m_selected) cancelSprSel();
        }
        Errand::instance()->guideStepFinish();
        return;
    }
    case KvCommand::BuildMoveBuild: {
        // Bad data and a refusal both arrive as false, and afterMove then takes the move back.
        afterMove(node, info, acceptedMember(info, "build|movebuild") != nullptr);
        return;
    }
    case KvCommand::BuildGetBuildInfo: {
        KvHomeInfo* home = KvHomeInfo::getHomeInfo();
        bool applied = false;
        // The block kind is found by trying 1, 2 and 3 until one applies: for a decoration 1 and 2
        // fail and 3 is taken. If none applies the reply counts as bad data.
        for (int kind = 1; kind <= 3 && !applied; ++kind)
            applied = home->readbuildInfo(building, info->reply.c_str(), kind);
        if (!applied) {
            badData();
            return;
        }
        node->reFresh();
        if (node == m_selected) cancelSprSel();
        return;
    }
    case KvCommand::BuildFinishBuild:
        afterFinish(node, info);
        return;
    case KvCommand::BuildDelBuild:
        afterDemolish(node, info);
        return;
    case KvCommand::BuildUpBuildLv:
        afterUpgrade(node, info);
        return;
    default:
        return;
    }
}

// Decides what a failed command leaves behind. The loading commands still end the loading, a
// finish asked too early is repeated, and the other commands on a standing building undo what was
// shown and read the building again.
void KvHomeLayer::onFailure(PostInfo* info) {
    auto* building = static_cast<KvBuildId*>(info->userData);
    switch (static_cast<KvCommand>(info->cmdId)) {
    case KvCommand::VillageGetVillageInfo:
    case KvCommand::VillageGetBuildList:
        m_stage = 6;
        return;
    case KvCommand::BuildFinishBuild:
        if (info->reply == kFinishLater) {
            // The record may have been removed since the command was sent, so it is checked before
            // its id is read.
            if (!isBuilding(building)) return;
            const uint32_t id = building->serverId;
            eng::logInfo("KvHomeLayer", "home city: building %u not finished yet, asking again in 1 s", id);
            // The delayed call carries the id and not the pointer, because the building can be
            // demolished within that second.
            m_finishRetries.push_back(id);
            runAction(eng::Sequence::createWithTwoActions(
                eng::DelayTime::create(1.0f), eng::CallFunc::create([this, id] { reFinishBuild(id); })));
            return;
        }
        [[fallthrough]];
    case KvCommand::ProcessGetBuildOut:
    case KvCommand::ProcessDoBuildOut:
    case KvCommand::BuildMoveBuild:
    case KvCommand::BuildUpBuildLv:
        if (info->reply == kSessionLost) return;
        if (static_cast<KvCommand>(info->cmdId) == KvCommand::BuildMoveBuild) {
            // The second test is needed because nodeOf may give null for a building that is gone,
            // and null would equal an empty selection. Another building selected meanwhile keeps
            // its own move.
            if (nodeOf(building) == m_selected && m_selected) cancelMove();
            putGuideDragBack(nodeOf(building));
        }
        reReadBuild(building);
        return;
    // A failed add ends here and leaves the proposal on the map, so it can be confirmed again. A
    // failed re-read ends here too, which keeps it from asking again without end.
    default:
        return;
    }
}

// Reads the queue into the model, then starts the timer on each queued building that has a node,
// as construction or upgrade according to its state. Entries without a positive id or a building
// are passed over.
void KvHomeLayer::refreshQueue(const char* queueMember) {
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    home->readqueueJosn(queueMember);
    for (const auto& entry : home->getQueueList()) {
        if (entry->b_l_id <= 0 || !entry->build) continue;
        KvBuild* node = getBuildByID(entry->build);
        if (!node) continue;
        if (entry->build->state == KvBuildId::Building)
            node->startCreate(entry->end_time);
        else if (entry->build->state == KvBuildId::Upgrading)
            node->startUpdate(entry->end_time);
    }
    if (m_queue) m_queue->showQueue();
}

// Works out the road shapes and joins in the model first, because the nodes then take their
// pictures from it. One changed tile can alter its neighbours, so the whole list is gone through.
void KvHomeLayer::reshapeRoads() {
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    home->arrayRoad();
    home->setAllBuildJoin();
    for (KvBuild* node : m_builds) {
        KvBuildId* b = node->getBuildId();
        if (b->isRoad() && b->res && node->getSprite()) {
            node->getSprite()->changImages(b->res->pic.c_str());
            node->setPosition();
        } else if (b->isFuncBulid()) {
            node->reJoin();
        }
    }
}

// Settles a move by the server's answer. On refusal the building goes back to its saved place if
// it is still selected; on acceptance the model takes the new place first and the node follows it.
void KvHomeLayer::afterMove(KvBuild* node, PostInfo* info, bool ok) {
    (void)info;
    KvBuildId* b = node->getBuildId();
    if (!ok) {
        if (node == m_selected) cancelMove();
        return;
    }
    b->moveOverAndJust();
    node->setPosition();
    node->reorderChild(false);
    if (b->isRoad()) reshapeRoads();
    if (node == m_selected) cancelSprSel();
    // A guide drag on the tip means this was the tutorial's move: its marks are cleared and the
    // step is finished.
    if (m_tip && m_tip->getGuideDrag()) {
        m_tip->setGuideDrag(nullptr);
        m_tip->setGuideEarth(nullptr);
        node->setGuideShow(true);
        Errand::instance()->guideStepFinish();
    }
}

// Turns the accepted proposal into a standing building: the record gets its server id and goes to
// the model, the node goes to m_builds, and a further proposal of the same kind is made next to
// it.
void KvHomeLayer::afterAdd(KvBuild* node, PostInfo* info) {
    eng::Dictionary* member = acceptedMember(info, "build|addbuild");
    if (!member) return;
    // The player may have cancelled the proposal before the answer came; then there is nothing
    // here to turn into a building.
    if (!node || !m_proposed || node->getBuildId() != m_proposed) {
        eng::logWarning("KvHomeLayer", "home city: a new building came back with nothing being placed");
        return;
    }
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    KvBuildId* b = m_proposed;
    // afterFinish later compares this level 1 record with the one in its reply to recognise a
    // first construction.
    if (KvBuildAttriRes* record = home->getBuildAttriRes(b->id, 1)) b->levelRecord = record;
    b->moveOverAndJust();
    node->setPosition();
    node->reorderChild(false);
    b->serverId = static_cast<uint32_t>(numberOf(member, "id"));
    home->addNewBuild(b);
    // The model has the record now. Left set, it would be deleted by deleteProposal when
    // onCreatBuild makes the next proposal below.
    m_proposed = nullptr;
    m_builds.push_back(node); // the proposal's reference moves to the list
    m_proposal = nullptr;
    if (m_selected == node) m_selected = nullptr;
    if (home->readbuildInfo(b, info->reply.c_str(), blockKind(b))) node->reFresh();
    if (b->isRoad()) reshapeRoads();
    if (const KvString* queue =
            replyMember(KvJsonParser::readJsonObject(info->reply.c_str()), "Build|getBuildQueue")) {
        home->readqueueJosn(queue->getCString());
        if (m_queue) m_queue->showQueue();
        // The sign is tested before the cast, as -1 would otherwise become 4294967295.
        for (const auto& entry : home->getQueueList())
            if (entry->b_l_id > 0 && static_cast<uint32_t>(entry->b_l_id) == b->serverId)
                node->startCreate(entry->end_time);
    }
    // The next building of the kind is proposed beside this one.
    const eng::Point a = b->anchor();
    m_candidates[KvBuildTip::Up] = b->corners[KvSurfaceId::Right];
    m_candidates[KvBuildTip::Left] = b->corners[KvSurfaceId::Left];
    // Down and right are the right and left corners mirrored through the anchor: with the anchor
    // at (100, 50) and the right corner at (140, 70), down is (60, 30).
    m_candidates[KvBuildTip::Down] =
        eng::Point(2 * a.x - b->corners[KvSurfaceId::Right].x, 2 * a.y - b->corners[KvSurfaceId::Right].y);
    m_candidates[KvBuildTip::Right] =
        eng::Point(2 * a.x - b->corners[KvSurfaceId::Left].x, 2 * a.y - b->corners[KvSurfaceId::Left].y);
    if (m_tip) {
        m_tip->showDirect(true);
        // Uses the direction chosen last, so a row of the same building, such as a road, continues
        // the same way. It shows the tip anew, so the direction choice is switched on again
        // afterwards.
        onCreatBuild(b->res, m_candidates[m_tip->m_direction]);
        m_tip->showDirect(true);
    }
    Errand::instance()->guideStepFinish();
}

// Applies a finished construction or upgrade and tells them apart by the level in the reply and
// the record held before it.
void KvHomeLayer::afterFinish(KvBuild* node, PostInfo* info) {
    eng::Dictionary* member = acceptedMember(info, "build|finishbuild");
    if (!member) return;
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    KvBuildId* b = node->getBuildId();
    // Must be read before readbuildInfo, which may replace the record; an upgrade needs the old
    // one to take its people back.
    const KvBuildAttriRes* oldRecord = b->levelRecord;
    home->readbuildInfo(b, info->reply.c_str(), 1);
    // A new building still has the level 1 record from afterAdd, so the record is unchanged and
    // its people are added once.
    if (b->level == 1 && oldRecord == b->levelRecord && (!oldRecord || oldRecord->lv <= 1)) {
        node->overCreate();
        addPeople(b, b->levelRecord, 1);
    } else if (b->level >= 2) {
        // The old level's share is taken off and the new one's added: a house going from storage
        // 20 to 30 raises the capacity by 10.
        addPeople(b, oldRecord, -1);
        node->overUpdate();
        addPeople(b, b->levelRecord, 1);
        panelsUplv();
    } else {
        // Neither case fits, so the people numbers stay as they are and the node is just redrawn.
        eng::logWarning("KvHomeLayer", "home city: building %u finished at level %d", b->serverId, b->level);
        node->reFresh();
    }
    m_infoBar->setParm();
    eng::logInfo("KvHomeLayer", "home city: building %u finished at level %d", b->serverId, b->level);
    if (const KvString* queue =
            replyMember(KvJsonParser::readJsonObject(info->reply.c_str()), "Build|getBuildQueue"))
        refreshQueue(queue->getCString());
    if (m_tip && m_tip->isVisible() && m_ring && m_ring->isVisible() && m_tip->m_build)
        m_ring->show(m_tip->m_build);
}

// Removes the building from selection, people numbers, list, map and model, in that order. What
// needs the record comes before removeBuild, which is why the road flag is read at the start.
void KvHomeLayer::afterDemolish(KvBuild* node, PostInfo* info) {
    eng::Dictionary* member = acceptedMember(info, "build|delbuild");
    if (!member) return;
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    KvBuildId* b = node->getBuildId();
    const bool road = b->isRoad();
    if (node == m_selected) {
        node->reorderChild(false);
        // The selection is cleared while the node still stands, so m_selected does not point to a
        // removed one.
        onCommandState();
    }
    addPeople(b, b->levelRecord, -1);
    m_infoBar->setParm();
    m_builds.erase(std::remove(m_builds.begin(), m_builds.end(), node), m_builds.end());
    node->remove();
    home->removeBuild(b);
    if (!road) return;
    // Losing a tile changes the roads around it, so the roads are read from the reply before they
    // are reshaped.
    home->readAllRoad(info->reply.c_str());
    reshapeRoads();
    // Walkers on the tile that is gone, or on one that lost its last side, start again where there is
    // road left; the gone tile is only compared, never read.
    for (KvWalkMan* walker : m_walkers) {
        walker->forgetRoad(b);
        if (walker->getCurrent() && walker->getCurrent()->roadCount == 0)
            walker->forgetRoad(walker->getCurrent());
    }
}

// Handles two kinds of answer. Without "Village|upLv" a timed upgrade has begun and the queue
// gives its end; with it the city itself went up a level at once and no timer is started.
void KvHomeLayer::afterUpgrade(KvBuild* node, PostInfo* info) {
    eng::Dictionary* member = acceptedMember(info, "build|upbuildlv");
    if (!member) return;
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    KvBuildId* b = node->getBuildId();
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* village = replyObject(reply, "Village|upLv");
    if (!village) {
        home->readbuildInfo(b, info->reply.c_str(), 1);
        if (const KvString* queue = replyMember(reply, "Build|getBuildQueue")) {
            home->readqueueJosn(queue->getCString());
            if (m_queue) m_queue->showQueue();
            // Starts the timer of this building alone, unlike refreshQueue, which goes through
            // them all.
            for (const auto& entry : home->getQueueList())
                if (entry->b_l_id > 0 && static_cast<uint32_t>(entry->b_l_id) == b->serverId) {
                    node->startUpdate(entry->end_time);
                    eng::logInfo("KvHomeLayer", "home city: building %u upgrading to level %d, %d s to go",
                                 b->serverId, b->level + 1, std::max(b->localEnd - deviceNow(), 0));
                }
        }
    } else if (numberOf(village, "is_ok") != 0) {
        UserData* user = UserData::instance();
        // The city's level is counted up here and the building takes the same number: from 4 both
        // become 5, and the kinds listed for level 5 are shown as unlocked if there are any.
        user->setLv(clampToInt(static_cast<long long>(user->getLv()) + 1));
        b->level = static_cast<uint16_t>(user->getLv());
        node->overUpdate();
        std::vector<int> ids;
        home->getcatelist(b->level, ids);
        if (!ids.empty()) Errand::instance()->createUnLockPanel(ids, 2);
    }
    panelsUplv();
    if (node == m_selected) cancelSprSel();
    Errand::instance()->guideStepFinish();
}

} // namespace Korvane
