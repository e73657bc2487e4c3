// The main quest panel's lines and buttons.
#include "quest/MainTaskPanel.h"

#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/Errand.h"
#include "model/MainErrandModel.h"
#include "ui/KvButton.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"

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
        int recordId = MainErrandModel::instance()->getRecordId();
        KvHttpPost1::instance()->postToUrl(this, KvCommand::ErrandEndCurErrand,
                                           KvString::format("&id=%d", recordId)->getCString(), nullptr,
                                           "Post_endCurErrand");
        return;
    }
    TaskDialog::onButtonClick(button);
}

void MainTaskPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    // The ended quest and the next one arrive in the reply's quest block, which the channel hands
    // to the controller after this; the panel closes first so the unlock panel can follow.
    KvHttpPost1::instance()->destroy(this);
    onClose();
}

} // namespace Korvane
