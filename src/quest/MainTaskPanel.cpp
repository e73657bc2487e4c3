// The main quest panel's lines and buttons.
#include "quest/MainTaskPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "home/KvHomeLayer.h"
#include "home/KvHomeScene.h"
#include "model/ClampedInt.h"
#include "model/Errand.h"
#include "model/GuideConfig.h"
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

// The panel is known to the channel, the main quest model and the quest controller, and each holds
// a plain pointer. All three must let go here, or a late reply or model change would reach a
// destroyed panel.
MainTaskPanel::~MainTaskPanel() {
    KvHttpPost1::instance()->destroy(this);
    MainErrandModel::instance()->destroy(this);
    // Gone with its scene, closed or not.
    Errand::instance()->windowGone(static_cast<TaskWindow*>(this));
}

// Nothing is registered until the dialog and its body exist, so a failed init leaves no listener
// behind. The first refresh shows what the model already holds, without waiting for the server.
// The panel joins the listeners before it posts, so the change caused by the reply is not missed.
bool MainTaskPanel::init() {
    if (!initDialog()) return false;
    setTag(Errand::kTaskPanelTag);
    if (!buildBody()) return false;
    refresh();
    eng::logInfo("MainTaskPanel", "quest: main quest panel opened on quest %d",
                 MainErrandModel::instance()->getQuestId());
    // The tutorial points at the claim button.
    Errand::instance()->registerGuideData(kClaimGuideId, kClaimGuideSub, m_claimButton);
    MainErrandModel::instance()->listeners.push_back(this);
    // The reply's quest block reaches the models through the channel's quest hook, and this panel
    // through the main quest model.
    KvHttpPost1::instance()->postToUrl(this, KvCommand::ErrandGetCurErrand, "", nullptr, "");
    return true;
}

void MainTaskPanel::onMainErrandSel(unsigned code) {
    if (code == MainErrandModel::kChangeCode) refresh();
}

// Returns a copy of the first target's numbers, or an empty vector when the quest has no targets,
// so gotoPanel must cope with an empty one.
std::vector<int> MainTaskPanel::firstTarget() const {
    const std::vector<std::vector<int>> targets = MainErrandModel::instance()->info().target();
    return targets.empty() ? std::vector<int>() : targets.front();
}

// Quest id 0 means there is no main quest: fillBody then gets null and neither button is shown,
// whatever it returns.
void MainTaskPanel::refresh() {
    const MainErrandModel* main = MainErrandModel::instance();
    TaskItemModel shown;
    if (main->getQuestId() != 0) {
        shown.info = main->info();
        shown.completion = main->completion();
    }
    const bool allDone = fillBody(main->getQuestId() != 0 ? &shown : nullptr);
    m_targetTexts.clear();
    const std::string& lines = m_targetText;
    // Splits the text at line breaks. For "a\nb" the first pass finds the break at 1, stores "a"
    // and moves to 2; the second finds none, stores "b" and stops. An empty text gives no entries
    // instead of one blank entry.
    for (std::size_t from = 0; !lines.empty();) {
        const std::size_t end = lines.find('\n', from);
        m_targetTexts.push_back(
            lines.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    const bool complete = main->getQuestId() != 0 && allDone;
    // The flags exclude each other: an unfinished quest gives true and false, a finished one false
    // and true, no quest false twice.
    showButtons(!complete && main->getQuestId() != 0, complete);
}

void MainTaskPanel::onButtonClick(KvButton* button) {
    if (button && button == m_goButton) {
        gotoPanel(firstTarget());
        return;
    }
    if (button && button == m_claimButton) {
        getHandler();
        return;
    }
    TaskDialog::onButtonClick(button);
}

// Names both the server's record and the quest: record 12 of quest 1005 sends
// "&id=12&opt=0&e_id=1005". ErrorsToDelegate brings a server error to onHttpPostBack, which shows
// its text. The quest's completion is not tested here; refresh offers the button only when it is
// complete.
void MainTaskPanel::getHandler() {
    const MainErrandModel* main = MainErrandModel::instance();
    if (main->getQuestId() == 0) return;
    eng::logInfo("MainTaskPanel", "quest: claiming main quest %d", main->getQuestId());
    KvHttpPost1::instance()->postToUrl(
        this, KvCommand::ErrandEndCurErrand,
        KvString::format("&id=%d&opt=%d&e_id=%d", main->getRecordId(), 0, main->getQuestId())->getCString(),
        nullptr, "", KvPostFlags::Default | KvPostFlags::ErrorsToDelegate);
}

// Answers to both the opening request and the claim arrive here. Either may update the home
// buildings, but only a claim goes on past the command test.
void MainTaskPanel::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    if (info->status == PostInfo::ServerError) {
        KvDialog::showMessageBox(info->reply.c_str(), commonText("OpErr"), nullptr);
        return;
    }
    // The panel stays with the channel until it is destroyed: a claim queued behind the quest
    // request would lose its reply if the first answer took the panel off the queue.
    if (info->status != PostInfo::Success) return;
    // The home layer exists only while the home scene runs, so the panel must also work when
    // opened over another scene.
    if (KvHomeScene::IsMyRun()) {
        KvHomeScene* home = KvHomeScene::current();
        if (home && home->getHomeLayer()) home->getHomeLayer()->updateBuild(info->reply.c_str());
    }
    if (info->cmdId != static_cast<int>(KvCommand::ErrandEndCurErrand)) return;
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
    // Read while the model still holds the quest just ended; once the reply's quest block is
    // applied the id would belong to the next quest, and the wrong rewards would be announced.
    const int questId = MainErrandModel::instance()->getQuestId();
    if (ok == 0) {
        eng::logInfo("MainTaskPanel", "quest: main quest %d not ended", questId);
        return;
    }
    eng::logInfo("MainTaskPanel", "quest: main quest %d claimed", questId);
    const MainErrandInfo row = GuideConfig::instance()->getMainErrandInfo(static_cast<unsigned>(questId));
    for (const std::vector<int>& item : row.reward()) {
        // Entries starting with 13 add their third number to the prestige: {13, 0, 50} turns 200
        // into 250. Shorter entries are skipped, and the sum is made in long long and clamped so
        // it can't wrap. Other kinds are announced in the text but not credited here.
        if (item.size() >= 3 && item[0] == 13)
            UserData::instance()->setPrestige(
                clampToInt(static_cast<long long>(UserData::instance()->getPrestige()) + item[2]));
    }
    const std::string text = rewardText(row);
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
