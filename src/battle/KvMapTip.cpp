// The tip's two buttons; the base closes the tip after every press.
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

#include <string>
#include <vector>

namespace Korvane {

KvMapTip* KvMapTip::create() {
    auto* tip = new KvMapTip();
    return eng::finishCreate(tip, tip->init());
}

bool KvMapTip::init() {
    if (!KvStageActionTip::init()) return false;
    // The buttons sit 40 to either side of the foot's middle. The constructor passes the base no
    // action title, so the base init adds no button of its own between them.
    m_fight = addFootButton(commonText("Fight"), 65538, -40);
    m_hangup = addFootButton(commonText("Hangup"), 2, 40);
    return m_fight && m_hangup;
}

// Needs a successful init, since m_hangup is used unchecked. A null stage leaves the sweep enabled
// and is passed on to the base.
void KvMapTip::setDatas(StageModel* stage) {
    // The frontier stage is not cleared yet: nothing to sweep.
    m_hangup->setIsEnable(!stage || stage->id != UserData::instance()->getCurStageId());
    KvStageTip::setDatas(stage);
}

void KvMapTip::onFootButton(KvButton* button) {
    if (button == m_fight) {
        if (m_delegate) m_delegate->KvMapTipFight();
    } else if (button == m_hangup) {
        std::vector<std::string> parts;
        spliteStr(GlobalConfig::getValueByName("common_raids_need").c_str(), parts, '|');
        int vip = 0;
        int officer = 0;
        // The setting holds the VIP level, then the officer rank: "3|5" gives vip 3 and officer 5.
        // With any other number of parts both needs stay 0.
        if (parts.size() == 2) {
            vip = replyToInt(parts[0].c_str());
            officer = replyToInt(parts[1].c_str());
        }
        UserData* user = UserData::instance();
        // Either need is enough: with 3 and 5, VIP 3 at rank 0 may sweep, while VIP 2 at rank 4
        // gets the message.
        if (user->getVipLv() >= vip || user->getOffer() >= officer) {
            if (m_delegate) m_delegate->KvMapTipHangup(getDescShow()->getAwards());
        } else {
            // The name of the required rank, not of the player's own.
            std::string rank = user->getOfficerInfo(officer).name;
            KvDialog::showMessageBox(
                KvString::format("官职等级达到%s或vip等级达到%d级开放", rank.c_str(), vip)->getCString(),
                commonText("tip"), nullptr);
        }
    }
}

} // namespace Korvane
