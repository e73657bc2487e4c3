// The officer rank window's requests, replies and rebuilding.
#include "quest/OfficerPanel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/Errand.h"
#include "model/GuideConfig.h"
#include "model/OfficerTaskListModel.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "quest/OfficerNode.h"
#include "quest/OfficerTaskItem.h"
#include "quest/OfficerTaskPanel.h"
#include "quest/RewardParts.h"
#include "quest/RspGetSignInInfo.h"
#include "quest/TaskDialog.h"
#include "ui/KvButton.h"
#include "ui/KvFloatMessage.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <ctime>

namespace Korvane {

namespace {

// Runs the rank window as a loop of request, reply and rebuild. A tap reaches onButtonClick or
// onOfficerTaskSel, which post a command and change no player data themselves. onHttpPostBack
// applies the successful reply to the shared UserData, floats the gains and goes through
// afterAction to resetNode, which discards the body and builds a new one from the current models.
// The three action buttons belong to that body, so their pointers hold only until the next
// resetNode.
const eng::Color3B kGreen(0, 255, 0);

// Day of the month, 1 to 31, taken from the server's clock but broken down in the device's time
// zone.
int todayOfMonth() {
    const std::time_t now = UserData::instance()->getServerTime();
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

// Null covers both a reply that does not parse and one without the key, so the caller needs a
// single check.
eng::Dictionary* member(const PostInfo* info, const char* key) {
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    return reply ? replyObject(reply, key) : nullptr;
}

} // namespace

OfficerPanel::OfficerPanel() {
    KvRCManager::cacheResource(this, "officer.png", "officer.plist", nullptr);
}

// The list model holds a raw pointer to this panel since init, and the request channel was given
// one with each post; a pointer left there would dangle. The guide entry is dropped here as well
// as in onClose, which covers a panel destroyed without being closed.
OfficerPanel::~OfficerPanel() {
    KvHttpPost1::instance()->destroy(this);
    OfficerTaskListModel::instance()->destroy(this);
    Errand::instance()->removeFirstOpenPanel(this);
    KvRCManager::releaseResources(this, false);
}

bool OfficerPanel::init() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init(UserData::instance()->getName().c_str(), eng::Size(win.width - 12, 286)))
        return false;
    OfficerTaskListModel::instance()->listeners.push_back(this);
    // The quest models come back through the channel's quest hook, which rebuilds the window.
    KvHttpPost1::instance()->postToUrl(this, KvCommand::ErrandGetCurErrand, "", nullptr, "");
    resetNode();
    // Stays false until afterShowCall, so a reply that arrives before the window is shown cannot
    // finish the guide step.
    m_shown = false;
    m_guideDone = false;
    if (Errand::instance()->isOfficerGuide() && m_closeButton)
        Errand::instance()->registerGuideData(kCloseGuideId, kGuideSub, m_closeButton);
    return true;
}

// Needs m_content, so it may run only after the base init. The old body is removed and its pointer
// cleared first, which leaves m_node null if the new one cannot be built.
void OfficerPanel::resetNode() {
    if (m_node) m_node->removeFromParentAndCleanup(true);
    m_node = nullptr;
    const float width = eng::Director::instance()->getWinSize().width - 12;
    m_node = OfficerNode::create(width);
    if (!m_node) {
        eng::logWarning("OfficerPanel", "the officer body could not be built");
        // The old buttons went with the old body; null keeps onButtonClick from comparing against
        // stale pointers.
        m_up = m_wage = m_supply = nullptr;
        return;
    }
    m_node->setPosition(eng::Point(7, 10));
    m_node->m_delegate = this;
    m_content->addChild(m_node);
    m_up = m_node->getUpButton();
    m_wage = m_node->getWageButton();
    m_supply = m_node->getSupplyButton();
    // The body is a button delegate too; its buttons are pointed at the panel because the requests
    // are sent from here. All three are used unchecked, so a body that was created must supply
    // each of them.
    for (KvButton* b : {m_up, m_wage, m_supply})
        b->m_delegate = this;
    // Promotion opens only when the quest list is empty: with one quest left, even a finished but
    // unclaimed one, the button stays disabled.
    m_up->setIsEnable(OfficerTaskListModel::instance()->count() == 0);
    m_wage->setIsEnable(UserData::instance()->getWage());
    // The task holder is a new node after each rebuild, so the guide must be given the new one.
    if (Errand::instance()->isOfficerGuide())
        Errand::instance()->registerGuideData(kTasksGuideId, kGuideSub, m_node->getTaskHolder());
}

void OfficerPanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    m_shown = true;
    // m_guideDone is shared with afterAction, so only one of the two finishes this step.
    if (Errand::instance()->isOfficerGuide() && !m_guideDone) {
        m_guideDone = true;
        Errand::instance()->guideStepFinish();
    }
}

void OfficerPanel::onButtonClick(KvButton* button) {
    // Needed before the comparisons: after a failed rebuild the button members are null, and a
    // null argument would match m_up and ask for a promotion.
    if (!button) return;
    if (button == m_up) {
        upOfficerLv();
    } else if (button == m_wage) {
        getWage();
    } else if (button == m_supply) {
        getHandler();
    } else if (button == m_closeButton && Errand::instance()->isOfficerGuide()) {
        Errand::instance()->guideStepFinish();
    }
    KvPanelV2::onButtonClick(button);
}

void OfficerPanel::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

void OfficerPanel::onOfficerTaskSel(unsigned code) {
    if (code == OfficerTaskListModel::kChangeCode) resetNode();
}

void OfficerPanel::onOfficerTaskSel(OfficerTaskItem* item) {
    if (!item) return;
    // Kept as a copy because the claim reply arrives later and needs the rewards, while the item
    // itself goes with the body at the next rebuild.
    m_selected = item->getRow();
    if (item->isDone()) {
        // The item's done flag dates from the last rebuild, so the quest is looked up again; the
        // claim needs its record id. Record 7 of quest 31 gives "&id=7&opt=0&e_id=31".
        const OfficerTaskModel* task = OfficerTaskListModel::instance()->getOfficerTaskModelByEid(
            static_cast<unsigned>(m_selected.e_id));
        if (!task) return;
        KvHttpPost1::instance()->postToUrl(
            this, KvCommand::ErrandEndCurErrand,
            KvString::format("&id=%d&opt=%d&e_id=%d", task->recordId, 0, m_selected.e_id)->getCString(),
            nullptr, "");
        return;
    }
    if (OfficerTaskPanel* dialog = OfficerTaskPanel::create(m_selected)) dialog->showInScene(true);
    onClose();
}

void OfficerPanel::onScrollPageChanged(int page) {
    (void)page;
}

void OfficerPanel::upOfficerLv() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::MainUpOfficerLv, "", nullptr,
                                       KvTextManage::instance()->get("guide_CN.json", "guide_65"));
}

void OfficerPanel::getWage() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::MainGetWage, "", nullptr, "");
}

void OfficerPanel::getHandler() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::SignInGetGiftBag, "", nullptr, "");
}

void OfficerPanel::announce(const std::string& text, int size, const eng::Color3B& color) {
    // Stored before the empty check, so a reply without gains clears the previous text though
    // nothing floats.
    m_floatText = text;
    if (text.empty()) return;
    const eng::Size win = eng::Director::instance()->getWinSize();
    KvFloatMessage::showFloatMessageEx(eng::Point(win.width / 2, win.height / 2), text.c_str(), size, color);
}

void OfficerPanel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    UserData* user = UserData::instance();
    const KvCommand command = static_cast<KvCommand>(info->cmdId);
    const char* key = nullptr;
    switch (command) {
    case KvCommand::MainUpOfficerLv:
        key = "main|upofficerlv";
        break;
    case KvCommand::MainGetWage:
        key = "main|getwage";
        break;
    case KvCommand::ErrandEndCurErrand:
        key = "errand|endcurerrand";
        break;
    case KvCommand::SignInGetGiftBag:
        key = "signin|getgiftbag";
        break;
    case KvCommand::SignInGetSignInInfo:
        key = "signin|getsignininfo";
        break;
    // The reply to the quest request posted by init ends here too, without a rebuild; the quest
    // hook handles it.
    default:
        return;
    }
    eng::Dictionary* data = member(info, key);
    if (!data) {
        eng::logWarning("OfficerPanel", "reply of command %d without its member", info->cmdId);
        RewardParts::showBadDataDialog();
        return;
    }
    if (command == KvCommand::MainUpOfficerLv) {
        // The sum is made in long long and clamped, so it cannot wrap. The price is that of the
        // rank just reached: going from rank 3 to 4 with 500 prosperity and a need_boom of 300 for
        // rank 4 leaves 200.
        const int rank = clampToInt(user->getOffer() + 1LL);
        user->setOffer(rank);
        user->setBoom(
            clampToInt(static_cast<long long>(user->getBoom()) - user->getOfficerInfo(rank).need_boom));
    } else if (command == KvCommand::MainGetWage) {
        // Cleared before afterAction, because the rebuilt wage button takes its enabled state from
        // this flag. Taking the wage also adds today to the sign-in dates.
        user->setWage(false);
        std::vector<int> dates = user->getSignInDate();
        dates.push_back(todayOfMonth());
        user->setSignInDate(dates);
        announce(RewardParts::gainLines(RewardParts::itemTriples(replyMember(data, "wage_item"))), 12,
                 kGreen);
    } else if (command == KvCommand::ErrandEndCurErrand) {
        // Starts at 0, so a claim pays out only if the reply supplies a non-zero value; the window
        // is rebuilt either way.
        int ok = 0;
        replyInt(data, "is_ok", ok);
        if (ok != 0) {
            for (const std::vector<int>& item : m_selected.reward()) {
                // Only entries of kind 13 change prestige here: {13, 0, 50} adds 50. Entries with
                // fewer than three numbers are skipped.
                if (item.size() >= 3 && item[0] == 13) user->setPrestige(user->getPrestige() + item[2]);
            }
            announce(TaskDialog::rewardText(m_selected), 10, RewardParts::kYellow);
        }
    } else if (command == KvCommand::SignInGetGiftBag) {
        int ok = 0;
        replyInt(data, "is_ok", ok);
        if (ok != 0) {
            // "reward" is 0 without a gift and the item array with one.
            const std::vector<ItemInfo> items = RewardParts::itemTriples(replyMember(data, "reward"));
            if (!items.empty()) announce(RewardParts::gainLines(items), 10, RewardParts::kYellow);
            // The gift row lookup finds nothing for most ids: an empty row leaves the id as it was.
            const SignInGiftBagInfo bag = GuideConfig::instance()->getSigInGiftBagInfo(user->getSignInId());
            if (bag.id != 0)
                user->setSignInId(bag.id);
            else
                eng::logInfo("OfficerPanel", "no sign-in gift row for id %d, kept", user->getSignInId());
        }
    } else if (command == KvCommand::SignInGetSignInInfo) {
        RspGetSignInInfo rsp;
        // Decodes the whole reply, not data, which served only to check that the member exists.
        // The values replace the stored ones, including the date list.
        rsp.decode(KvJsonParser::readJsonObject(info->reply.c_str()));
        user->setSignInDate(rsp.sign_in_date);
        user->setSignInId(rsp.sign_in_id);
        user->setMonthlySupplyNumber(rsp.monthly_supply_number);
        user->setUsedSupplyNumber(rsp.used_supply_number);
    }
    afterAction();
}

void OfficerPanel::afterAction() {
    resetNode();
    // If the guide was already running when the window was shown, afterShowCall has finished the
    // step; this catches a guide that became active later.
    if (Errand::instance()->isOfficerGuide() && m_shown && !m_guideDone) {
        m_guideDone = true;
        Errand::instance()->guideStepFinish();
    }
}

} // namespace Korvane
