// The main quest panel's lines and buttons.
#include "quest/MainTaskPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/Errand.h"
#include "model/GuideConfig.h"
#include "model/ItemHelpers.h"
#include "model/MainErrandModel.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace Korvane {

MainTaskPanel* MainTaskPanel::create() {
    auto* panel = new MainTaskPanel();
    return eng::finishCreate(panel, panel->init());
}

MainTaskPanel::~MainTaskPanel() {
    KvHttpPost1::instance()->destroy(this);
    // Gone with its scene, closed or not.
    Errand::instance()->windowGone(static_cast<TaskWindow*>(this));
}

bool MainTaskPanel::init() {
    if (!KvPanelV2::init(nullptr, eng::Size(360, 240))) return false;
    setTag(Errand::kTaskPanelTag);
    m_name = eng::LabelTTF::create("", "Arial", 14);
    m_name->setPosition(eng::Point(180, 200));
    m_content->addChild(m_name);
    m_desc = eng::LabelTTF::create("", "Arial", 11);
    m_desc->setPosition(eng::Point(180, 170));
    m_content->addChild(m_desc);
    m_targets = eng::LabelTTF::create("", "Arial", 11);
    m_targets->setPosition(eng::Point(180, 120));
    m_content->addChild(m_targets);
    m_goButton = KvButton::getCommonButtonV2(commonText("task_go"), 1, "com_click.wav");
    m_rewardButton = KvButton::getCommonButtonV2(commonText("task_reward"), 1, "com_click.wav");
    for (KvButton* b : {m_goButton, m_rewardButton}) {
        if (!b) continue;
        b->m_delegate = this;
        m_content->addChild(b);
    }
    if (m_goButton) m_goButton->setPosition(eng::Point(120, 40));
    if (m_rewardButton) m_rewardButton->setPosition(eng::Point(240, 40));
    refresh();
    // The tutorial points at the claim button.
    if (m_rewardButton) Errand::instance()->registerGuideData(kClaimGuideId, kClaimGuideSub, m_rewardButton);
    return true;
}

std::vector<int> MainTaskPanel::firstTarget() const {
    const std::vector<std::vector<int>> targets = MainErrandModel::instance()->info().target();
    return targets.empty() ? std::vector<int>() : targets.front();
}

void MainTaskPanel::refresh() {
    const MainErrandModel* main = MainErrandModel::instance();
    m_name->setString(main->info().name);
    m_desc->setString(main->info().desc);
    m_targetTexts.clear();
    const std::vector<std::vector<int>> targets = main->info().target();
    std::string lines;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        int need = targets[i].size() > 2 ? targets[i][2] : 1;
        int have = i < main->completion().size() ? main->completion()[i].progress : 0;
        bool done = i < main->completion().size() && main->completion()[i].done;
        m_targetTexts.push_back(
            KvString::format("%d/%d%s", have, need, done ? " \xE2\x9C\x93" : "")->getCString());
        if (!lines.empty()) lines += "\n";
        lines += m_targetTexts.back();
    }
    m_targets->setString(lines);
    bool complete = Errand::instance()->isMainComplete();
    if (m_goButton) m_goButton->setVisible(!complete && main->getQuestId() != 0);
    if (m_rewardButton) m_rewardButton->setVisible(complete);
}

void MainTaskPanel::onButtonClick(KvButton* button) {
    if (button && button == m_goButton) {
        gotoPanel(firstTarget());
        return;
    }
    if (button && button == m_rewardButton) {
        getHandler();
        return;
    }
    TaskDialog::onButtonClick(button);
}

void MainTaskPanel::getHandler() {
    const MainErrandModel* main = MainErrandModel::instance();
    if (main->getQuestId() == 0) return;
    KvHttpPost1::instance()->postToUrl(
        this, KvCommand::ErrandEndCurErrand,
        KvString::format("&id=%d&opt=%d&e_id=%d", main->getRecordId(), 0, main->getQuestId())->getCString(),
        nullptr, "", KvPostFlags::Default | KvPostFlags::ErrorsToDelegate);
}

void MainTaskPanel::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    if (info->status == PostInfo::ServerError) {
        KvDialog::showMessageBox(info->reply.c_str(), commonText("OpErr"), nullptr);
        return;
    }
    // The panel stays with the channel until it is destroyed: a claim queued behind the quest
    // request would lose its reply if the first answer took the panel off the queue.
    if (info->status != PostInfo::Success || info->cmdId != static_cast<int>(KvCommand::ErrandEndCurErrand))
        return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* ended = reply ? replyObject(reply, "errand|endcurerrand") : nullptr;
    if (!ended) {
        eng::logWarning("MainTaskPanel", "claim reply without its member");
        KvDialog* box = KvDialog::dialogWithText(commonText("CURLE_BADDATA"), commonText("Ok"), nullptr);
        if (box) {
            box->addTitle(commonText("tip"));
            box->show(KvDialog::kMessageBoxZOrder);
        }
        return;
    }
    int ok = 0;
    replyInt(ended, "is_ok", ok);
    if (ok == 0) return;
    const int questId = MainErrandModel::instance()->getQuestId();
    const MainErrandInfo row = GuideConfig::instance()->getMainErrandInfo(static_cast<unsigned>(questId));
    std::string text;
    for (const std::vector<int>& item : row.reward()) {
        if (item.size() < 3 || item[0] == 12 || item[0] == 14) continue;
        if (item[0] == 13) UserData::instance()->setPrestige(UserData::instance()->getPrestige() + item[2]);
        ItemInfo reward;
        reward.type = item[0];
        reward.id = item[1];
        reward.num = item[2];
        if (!text.empty()) text += ",";
        text += getItemName(reward) + std::to_string(item[2]);
    }
    m_claimText = text;
    const eng::Size win = eng::Director::instance()->getWinSize();
    KvFloatMessage::showFloatMessageEx(eng::Point(win.width / 2, win.height / 2), text.c_str(), 10,
                                       eng::Color3B(255, 255, 0));
    if (row.type == 1) MainErrandModel::instance()->setStatus(true);
    Errand::instance()->guideStepFinish();
    // The ended quest and the next one arrive in the reply's quest block, which the channel hands
    // to the controller after this; the panel closes first so the unlock panel can follow.
    onClose();
}

} // namespace Korvane
