// The tip's two buttons; every press closes the tip afterwards.
#include "battle/KvMapTip.h"

#include "battle/KvMapTipDelegate.h"
#include "engine/FinishCreate.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/GlobalConfig.h"
#include "model/KvStageDescShow.h"
#include "model/ReplyValue.h"
#include "model/StageModel.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvTipPanel.h"

#include <string>
#include <vector>

namespace Korvane {

KvMapTip* KvMapTip::create() {
    auto* tip = new KvMapTip();
    return eng::finishCreate(tip, tip->init());
}

bool KvMapTip::init() {
    if (!KvStageTip::init()) return false;
    m_fight = KvButton::getCommonButtonV2(commonText("Fight"), 65538, "com_click.wav");
    m_hangup = KvButton::getCommonButtonV2(commonText("Hangup"), 2, "com_click.wav");
    if (!m_fight || !m_hangup) return false;
    m_fight->setAnchorPoint(eng::Point(0.5f, 0));
    m_fight->setPosition(eng::Point(kWidth / 2 - 40, 8));
    m_fight->m_delegate = this;
    addChild(m_fight, 1);
    m_hangup->setAnchorPoint(eng::Point(0.5f, 0));
    m_hangup->setPosition(eng::Point(kWidth / 2 + 40, 8));
    m_hangup->m_delegate = this;
    addChild(m_hangup, 1);
    return true;
}

void KvMapTip::setDatas(StageModel* stage) {
    // The frontier stage is not cleared yet: nothing to sweep.
    m_hangup->setIsEnable(!stage || stage->id != UserData::instance()->getCurStageId());
    KvStageTip::setDatas(stage);
}

void KvMapTip::onButtonClick(KvButton* button) {
    if (button == m_fight) {
        if (m_delegate) m_delegate->KvMapTipFight();
    } else if (button == m_hangup) {
        std::vector<std::string> parts;
        spliteStr(GlobalConfig::getValueByName("common_raids_need").c_str(), parts, '|');
        int vip = 0;
        int officer = 0;
        if (parts.size() == 2) {
            vip = replyToInt(parts[0].c_str());
            officer = replyToInt(parts[1].c_str());
        }
        UserData* user = UserData::instance();
        if (user->getVipLv() >= vip || user->getOffer() >= officer) {
            if (m_delegate) m_delegate->KvMapTipHangup(getDescShow()->getAwards());
        } else {
            std::string rank = user->getOfficerInfo(officer).name;
            KvDialog::showMessageBox(
                KvString::format("官职等级达到%s或vip等级达到%d级开放", rank.c_str(), vip)->getCString(),
                commonText("tip"), nullptr);
        }
    }
    // The base close: the tip leaves the screen whatever was pressed.
    KvTipPanel::tipHideInScene();
}

} // namespace Korvane
