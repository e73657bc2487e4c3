// The home city's building commands: each one posted with the layer as delegate and the building as
// user data, so that its reply finds the building again.
#include "home/KvHomeLayer.h"

#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "home/KvBuild.h"
#include "home/KvHomeLayerParts.h"
#include "home/KvHomePanelParts.h"
#include "model/Formula.h"
#include "model/KvCreateQueue.h"
#include "model/KvHomeInfo.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Korvane {

using namespace HomeLayerParts;

namespace {

using HomePanel::fillNumber;
using HomePanel::homeText;

} // namespace

// All the commands below go through here, so the delegate is set in one place: the layer itself,
// which is why each answer arrives at onHttpPostBack. The userData pointer travels with the
// request and is how the reply is matched to its building.
void KvHomeLayer::post(KvCommand cmd, const char* query, void* userData, const char* waitText, bool showWait,
                       bool errorsToDelegate) {
    KvHttpPost1::instance()->postToUrl(this, static_cast<int>(cmd), query, userData, waitText, showWait,
                                       errorsToDelegate, true);
}

// The membership test comes before the first read of building. With isNow 1 the request comes from
// overUpLv or its dialog and asks to end the wait at once; the retry in reFinishBuild sends 0.
void KvHomeLayer::sendfinishBuild(KvBuildId* building, int isNow) {
    if (!isBuilding(building)) return;
    char query[48];
    std::snprintf(query, sizeof query, "&id=%u&is_now=%d", building->serverId, isNow);
    // Level 0 is a building not yet finished for the first time, so it gets its own wait text. The
    // last argument sets errorsToDelegate, which the other commands here leave false.
    post(KvCommand::BuildFinishBuild, query, building,
         building->level == 0 ? "Post_finishBuild" : "Post_finishBuild1", true, true);
}

// An entry in m_finishRetries acts as a ticket for one request: without it the call does nothing.
// The building is kept by server id, not by pointer, because it can leave the list while the retry
// waits.
void KvHomeLayer::reFinishBuild(uint32_t serverId) {
    auto it = std::find(m_finishRetries.begin(), m_finishRetries.end(), serverId);
    if (it == m_finishRetries.end()) return;
    // Taken out before the lookup and the send, so a dropped retry leaves no entry behind and a
    // second call for the same entry stops above.
    m_finishRetries.erase(it);
    KvBuild* node = getBuildByBid(serverId, 1);
    if (!node) {
        eng::logWarning("KvHomeLayer", "home city: finish retry of building %u dropped, it is gone",
                        serverId);
        return;
    }
    eng::logInfo("KvHomeLayer", "home city: asking again to finish building %u", serverId);
    sendfinishBuild(node->getBuildId(), 0);
}

void KvHomeLayer::sendGain(KvBuildId* building) {
    if (!isBuilding(building)) return;
    char query[32];
    std::snprintf(query, sizeof query, "&id=%u", building->serverId);
    post(KvCommand::ProcessGetBuildOut, query, building, "Post_getBuildOut");
}

// The amount is the level's out4 times the VIP level's build_out factor. For type 6 it is then cut
// down to what the stock of each needed resource can pay for. An unknown output resource leaves
// the amount uncut.
void KvHomeLayer::sendProduct(KvBuildId* building) {
    if (!isBuilding(building) || !building->levelRecord) return;
    UserData* user = UserData::instance();
    // The cast widens out4 before the multiplication, so the product is not limited to the range
    // of int.
    long long amount =
        static_cast<long long>(building->levelRecord->out4) * user->getVIPInfo(user->getVipLv()).build_out;
    if (building->res && building->res->type == 6) {
        ResourceListModel* depot = ResourceListModel::instance();
        if (const ResourceModel* out = depot->getResourceModel(building->levelRecord->out1)) {
            std::vector<Build_Need_Res> needs;
            KvBuildAttriRes::readNeeds(out->info.need_res.c_str(), needs);
            for (const Build_Need_Res& need : needs) {
                // Skips needs that cost nothing, which also keeps the division below from dividing
                // by zero.
                if (need.amount <= 0) continue;
                const ResourceModel* held = depot->getResourceModel(need.id);
                // Whole units only, and the scarcest resource decides: with amount 5, 25 held and
                // 10 needed per unit, 25 / 10 gives 2. A resource with no record counts as 0 held
                // and brings the amount to 0.
                amount = std::min<long long>(amount, (held ? held->num : 0) / need.amount);
            }
        }
    }
    // Nothing can be made, so the player is told here and no request is posted.
    if (amount <= 0) {
        KvMessageTip::showWithMessage(KvMessageTipFailure, nullptr, homeText("home_11"));
        return;
    }
    char query[48];
    std::snprintf(query, sizeof query, "&id=%u&b_num=%lld", building->serverId, amount);
    post(KvCommand::ProcessDoBuildOut, query, building, "Post_doBuildOut");
}

void KvHomeLayer::sendUpLv(KvBuildId* building) {
    if (!isBuilding(building)) return;
    char query[32];
    std::snprintf(query, sizeof query, "&id=%u", building->serverId);
    post(KvCommand::BuildUpBuildLv, query, building, "Post_upBuildLv");
}

// Offers to end a running wait for gold. With bnobuy set the question is skipped and the command
// goes out directly; otherwise it is sent from onDialogButtonClick after the player agrees.
void KvHomeLayer::overUpLv(KvBuildId* building) {
    if (!isBuilding(building) || !isBusy(building)) return;
    if (SetFile::instance()->bnobuy) {
        sendfinishBuild(building, 1);
        return;
    }
    // The end time may already have passed on the device clock: an end of 1000 at time 1030 gives
    // -30, which is raised to 0 before the price is worked out.
    const int left = std::max(building->localEnd - deviceNow(), 0);
    const std::string text = fillNumber(homeText("home_12"), Formula::gold_buy_build_time(left));
    KvDialog* dialog =
        KvDialog::dialogWithText(text.c_str(), commonText("Ok"), commonText("Cancel"), nullptr);
    if (!dialog) return;
    dialog->setTag(kFinishDialog);
    // The dialog holds a bare pointer while it is open. The click handler therefore tests it again
    // with isBuilding before using it.
    dialog->setUserData(building);
    dialog->setDelegate(this);
    dialog->show(KvDialog::kMessageBoxZOrder);
}

// onDialogButtonClick passes the dialog's pointer on without testing it, so the isBuilding check
// here must stay.
void KvHomeLayer::sendDemolish(KvBuildId* building) {
    if (!isBuilding(building)) return;
    char query[48];
    std::snprintf(query, sizeof query, "&id=%u&type=%d", building->serverId, kindType(building));
    post(KvCommand::BuildDelBuild, query, building, "Post_delBuild");
}

// Sends the target cell stored in the building, so targetCol and targetRow must be set before the
// call, as guideLightClick does. There is no isBuilding check: callers must pass a building that
// exists.
void KvHomeLayer::sendMove(KvBuildId* building) {
    char query[80];
    std::snprintf(query, sizeof query, "&id=%u&type=%d&pos_x=%d&pos_y=%d", building->serverId,
                  kindType(building), building->targetCol, building->targetRow);
    post(KvCommand::BuildMoveBuild, query, building, "Post_moveBuild");
}

// The model's id is the catalogue number plus kBuildingIdOffset, and the offset is taken off for
// the server. User data is null, unlike the other commands, so the reply cannot find its building
// that way.
void KvHomeLayer::sendAdd(KvBuildId* building) {
    char query[64];
    std::snprintf(query, sizeof query, "&b_id=%d&pos_x=%d&pos_y=%d", building->id - kBuildingIdOffset,
                  building->targetCol, building->targetRow);
    post(KvCommand::BuildAddBuild, query, nullptr, "Post_addBuild");
}

void KvHomeLayer::reReadBuild(KvBuildId* building) {
    if (!isBuilding(building)) return;
    char query[64];
    std::snprintf(query, sizeof query, "&id=%u&type=%d&v_id=%d", building->serverId, kindType(building),
                  UserData::instance()->getVId());
    post(KvCommand::BuildGetBuildInfo, query, building, "Post_getBuildInfo", false, false);
}

// Finishing from the queue takes the same path as finishing from the info panel; an entry without
// a building is ignored.
void KvHomeLayer::onOverQueue(KvCreateQueue* entry) {
    if (entry && entry->build) overUpLv(entry->build);
}

void KvHomeLayer::onDialogButtonClick(KvDialog* dialog, int index) {
    if (!dialog || index != 0) return;
    auto* building = static_cast<KvBuildId*>(dialog->getUserData());
    if (dialog->getTag() == kDemolishDialog) {
        sendDemolish(building);
    } else if (dialog->getTag() == kFinishDialog) {
        // The wait may have run out while the dialog was open, so the building must still be busy
        // as well as present.
        if (isBuilding(building) && isBusy(building)) sendfinishBuild(building, 1);
    }
}

} // namespace Korvane
