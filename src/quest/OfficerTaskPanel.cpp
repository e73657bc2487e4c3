// The officer quest dialog's texts, buttons and claim.
#include "quest/OfficerTaskPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "home/KvHomeLayer.h"
#include "home/KvHomeScene.h"
#include "model/OfficerTaskListModel.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "quest/RewardParts.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Log.h"

namespace Korvane {

// Shows one officer quest in a dialog and sends its claim. create runs init, which builds the body
// and hands setRes a snapshot of the quest; setRes fills the texts and picks the button. A tap
// then either leads to the first target's place or posts the claim, whose reply adds prestige,
// floats the rewards and is passed on to the home layer.
OfficerTaskPanel* OfficerTaskPanel::create(const MainErrandInfo& row) {
    auto* panel = new OfficerTaskPanel();
    return eng::finishCreate(panel, panel->init(row));
}

// The request channel was given this dialog as the receiver of the claim reply, so it must let go
// before the dialog is gone.
OfficerTaskPanel::~OfficerTaskPanel() {
    KvHttpPost1::instance()->destroy(this);
}

bool OfficerTaskPanel::init(const MainErrandInfo& row) {
    if (!initDialog()) return false;
    if (!buildBody()) return false;
    const OfficerTaskModel* task =
        OfficerTaskListModel::instance()->getOfficerTaskModelByEid(static_cast<unsigned>(row.e_id));
    if (!task) {
        eng::logWarning("OfficerTaskPanel", "officer quest %d is not among the player's", row.e_id);
        // Still a success: the dialog opens with its body unfilled and m_model null, which is why
        // the later methods check the model.
        return true;
    }
    auto model = std::make_unique<TaskItemModel>();
    model->info = row;
    // Copied, so the progress shown does not depend on the list entry staying alive.
    model->completion = task->completion;
    setRes(std::move(model));
    return true;
}

// Takes ownership before filling, so the pointer given to fillBody belongs to the member and lives
// on after the call.
void OfficerTaskPanel::setRes(std::unique_ptr<TaskItemModel> model) {
    m_model = std::move(model);
    if (!m_model) return;
    const bool allDone = fillBody(m_model.get());
    const OfficerTaskModel* task =
        OfficerTaskListModel::instance()->getOfficerTaskModelByEid(static_cast<unsigned>(m_model->info.e_id));
    // Go shows while a target is open. Claim needs all targets done and also the quest's own
    // status flag; with the targets done but the flag unset, neither button is asked for.
    showButtons(!allDone, allDone && task && task->status);
}

void OfficerTaskPanel::onButtonClick(KvButton* button) {
    if (button && button == m_goButton) {
        const std::vector<std::vector<int>> targets =
            m_model ? m_model->info.target() : std::vector<std::vector<int>>();
        // Closes the dialog; not the controller's task panel, its way is not resumed after a
        // scene change.
        gotoPanel(targets.empty() ? std::vector<int>() : targets.front());
        return;
    }
    if (button && button == m_claimButton) {
        getHandler();
        return;
    }
    TaskDialog::onButtonClick(button);
}

void OfficerTaskPanel::getHandler() {
    if (!m_model) return;
    // Looked up again at each tap: the snapshot has no record id, and the quest may have left the
    // list since the dialog opened, in which case nothing is sent.
    const OfficerTaskModel* task =
        OfficerTaskListModel::instance()->getOfficerTaskModelByEid(static_cast<unsigned>(m_model->info.e_id));
    if (!task) return;
    KvHttpPost1::instance()->postToUrl(
        this, KvCommand::ErrandEndCurErrand,
        KvString::format("&id=%d&opt=%d&e_id=%d", task->recordId, 0, m_model->info.e_id)->getCString(),
        nullptr, "");
}

void OfficerTaskPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    if (info->cmdId == static_cast<int>(KvCommand::ErrandEndCurErrand)) {
        eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
        eng::Dictionary* ended = reply ? replyObject(reply, "errand|endcurerrand") : nullptr;
        if (!ended) {
            eng::logWarning("OfficerTaskPanel", "claim reply without its member");
            RewardParts::showBadDataDialog();
            return;
        }
        int ok = 0;
        replyInt(ended, "is_ok", ok);
        // The rewards come from the snapshot, not from the reply, so they can be credited even if
        // the list has dropped the quest by now.
        if (ok != 0 && m_model) {
            UserData* user = UserData::instance();
            for (const std::vector<int>& item : m_model->info.reward()) {
                if (item.size() >= 3 && item[0] == 13) user->setPrestige(user->getPrestige() + item[2]);
            }
            m_claimText = rewardText(m_model->info);
            const eng::Size win = eng::Director::instance()->getWinSize();
            KvFloatMessage::showFloatMessageEx(eng::Point(win.width / 2, win.height / 2), m_claimText.c_str(),
                                               10, RewardParts::kYellow);
        }
    }
    // Reached by a refused claim as well, but not by a reply lacking its member, which returned
    // above.
    if (KvHomeScene::IsMyRun()) {
        KvHomeScene* home = KvHomeScene::current();
        if (home && home->getHomeLayer()) home->getHomeLayer()->updateBuild(info->reply.c_str());
    }
}

} // namespace Korvane
