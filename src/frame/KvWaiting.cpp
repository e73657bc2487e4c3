// The gift-claiming waiting box: the claim by tag, the gain text and the end of the box.
#include "frame/KvWaiting.h"

#include "frame/KvColors.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/KvWaitingDelegate.h"
#include "frame/WaitBack.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/GeneralListModel.h"
#include "model/LeagueGiftInfo.h"
#include "model/PackList.h"
#include "model/ReceiveGiftInfo.h"
#include "model/ReplyValue.h"
#include "model/ResourceListModel.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FinishCreate.h"

namespace Korvane {

namespace {

// Reward entries carry their numbers as strings; a null element or one of another type counts as
// 0.
int intOf(eng::Ref* value) {
    auto* text = dynamic_cast<KvString*>(value);
    return text ? replyToInt(text->getCString()) : 0;
}

} // namespace

KvWaiting* KvWaiting::creat(const char* text) {
    auto* box = new KvWaiting();
    return eng::finishCreate(box, box->init(text));
}

// Lets go of what init tied to this box's pointer: the posted request and the cached wait sheet. A
// box whose tag chose no claim also passes through here, with no request posted.
KvWaiting::~KvWaiting() {
    KvHttpPost1::instance()->destroy(this);
    KvRCManager::releaseResources(this, false);
}

bool KvWaiting::init(const char* text) {
    (void)text;
    if (!KvDialogPanel::init()) return false;
    KvRCManager::cacheResource(this, "wait.png", "wait.plist", nullptr);
    KvCommand command = KvCommand::UnionDoGetDayReward;
    const char* waitKey = nullptr;
    // The tag must be set before this runs. It is read only here, so a tag set afterwards starts
    // no claim.
    switch (getTag()) {
    case kUnionDailyReward:
        command = KvCommand::UnionDoGetDayReward;
        waitKey = "Post_doGetDayReward";
        break;
    case kActionPoints:
        command = KvCommand::WarReceiveAction;
        waitKey = "Post_receiveAction";
        break;
    case kOnlineGiftBag:
        command = KvCommand::GiftBagReceiveGiftBag;
        waitKey = "Post_receiveGiftBag";
        break;
    // A tag without a claim is not an error: init succeeds and nothing is posted, which is what
    // lets creat return a box.
    default:
        return true;
    }
    KvHttpPost1::instance()->postToUrl(this, command, nullptr, nullptr, commonText(waitKey));
    return true;
}

void KvWaiting::fail() {
    // The owner may drop the box inside onWaitingOver, and leaving the parent may give up the last
    // reference, so the box holds itself until both steps are done. Unlike loadOver, this removes
    // the box even when it has no owner.
    retain();
    if (m_owner) m_owner->onWaitingOver(this, nullptr);
    removeFromParentAndCleanup(true);
    release();
}

// For a request that succeeded but whose reply lacks the claim's member. A request that failed
// goes straight to fail, without this message.
void KvWaiting::badData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("OpErr"), nullptr);
    fail();
}

void KvWaiting::loadOver() {
    if (!m_owner) return;
    // The result lives on this stack frame, so an owner that wants to keep the text must copy it
    // before onWaitingOver returns.
    WaitBack back;
    back.ok = true;
    back.message = commonText("get_ok");
    retain();
    m_owner->onWaitingOver(this, &back);
    removeFromParentAndCleanup(true);
    release();
}

// Centres the message on the parent, or on the box itself when it has none. It has to run before
// loadOver, which takes the box out of its parent.
void KvWaiting::floatGain(const std::string& text) {
    eng::Node* parent = getParent();
    const eng::Size size = parent ? parent->getContentSize() : getContentSize();
    KvFloatMessage::showFloatMessageColorEx(eng::Point(size.width / 2, size.height / 2), text.c_str(), 14,
                                            kColorYellow);
}

// Besides building the text this changes the player's prestige, so it must run exactly once for a
// reply. An entry of "1", "7", "200" looks up resource 7 and adds a line with its name and "x
// 200"; with any other first number, 7 is looked up as a prop in PackList.
std::string KvWaiting::gainText(eng::Dictionary* member) {
    std::string text;
    const int prestige = KvJsonParser::getJsonIntValue(member, "get_prestige", 0);
    if (prestige > 0)
        text +=
            KvString::format("%s ＋ %d", commonText("Prestige"), prestige)->getCString() + std::string("\n");
    if (KvString* rewards = replyMember(member, "reward")) {
        if (eng::Array* entries = KvJsonParser::readJsonArray(rewards)) {
            for (std::size_t i = 0; i < entries->count(); ++i) {
                // Each element of the outer array is itself JSON text, so it is parsed a second
                // time before its three values can be read.
                eng::Array* entry =
                    KvJsonParser::readJsonArray(dynamic_cast<KvString*>(entries->objectAtIndex(i)));
                // A malformed entry is left out and the remaining ones are still listed.
                if (!entry || entry->count() < 3) continue;
                const int kind = intOf(entry->objectAtIndex(0));
                const int id = intOf(entry->objectAtIndex(1));
                const int count = intOf(entry->objectAtIndex(2));
                const std::string name = kind == 1
                                             ? ResourceListModel::instance()->getResourceInfoByID(id).name
                                             : PackList::instance()->getPropInfo(id).name;
                text += std::string(KvString::format("%s x %d", name.c_str(), count)->getCString()) + "\n";
            }
        }
    }
    UserData* user = UserData::instance();
    // get_prestige is an amount to add, whereas the action value in the replies is a new total
    // that simply replaces the old one.
    user->setPrestige(user->getPrestige() + prestige);
    return text;
}

// Each claim looks for its member before it changes anything, so a reply without it leaves the
// player's data untouched. loadOver comes last because it may free the box, and nothing may use a
// member after it.
void KvWaiting::onHttpPostBack(PostInfo* info) {
    if (!info) return;
    if (info->status != PostInfo::Success) {
        fail();
        return;
    }
    eng::Dictionary* root = KvJsonParser::readJsonObject(info->reply.c_str());
    UserData* user = UserData::instance();
    switch (info->cmdId) {
    case commandId(KvCommand::UnionDoGetDayReward): {
        KvString* member = replyMember(root, "union|dogetdayreward");
        if (!member) return badData();
        // The generals are read from the whole reply, not from the claim's own member.
        GeneralListModel::instance()->updateGenerals(root);
        floatGain(gainText(KvJsonParser::readJsonObject(member)));
        // Claimed: the union's daily reward no longer waits.
        LeagueGiftInfo::instance()->setIsHave(false);
        loadOver();
        return;
    }
    case commandId(KvCommand::GiftBagReceiveGiftBag): {
        KvString* member = replyMember(root, "giftbag|receivegiftbag");
        if (!member) return badData();
        GeneralListModel::instance()->updateGenerals(root);
        std::string text;
        const int bag = ReceiveGiftInfo::instance()->getBagID();
        KvString* actions = replyMember(root, "War|getActionNum");
        // Only these three bags touch the action points, and only when the reply carries the new
        // total; otherwise the stored value stays as it is.
        if ((bag == 3 || bag == 4 || bag == 5) && actions) {
            const int action =
                KvJsonParser::getJsonIntValue(KvJsonParser::readJsonObject(actions), "action", 0);
            // The reply gives the total, so the gain is the difference from the stored value and
            // must be taken before setAction overwrites it: 20 stored and 50 in the reply show as
            // + 30.
            const int gain = action - user->getAction();
            user->setAction(action);
            if (gain > 0)
                text +=
                    std::string(KvString::format("%s + %d", commonText("Active"), gain)->getCString()) + "\n";
        }
        // Appended after the action line, so both kinds of gain share one floating message.
        text += gainText(KvJsonParser::readJsonObject(member));
        floatGain(text);
        loadOver();
        return;
    }
    case commandId(KvCommand::WarReceiveAction): {
        KvString* member = replyMember(root, "war|receiveaction");
        if (!member) return badData();
        eng::Dictionary* claim = KvJsonParser::readJsonObject(member);
        const int action = KvJsonParser::getJsonIntValue(claim, "action", 0);
        // The text must be built before setAction, as it subtracts the old total from the new one.
        // Here the difference is shown whatever its sign, while the gift bag shows only a positive
        // one.
        floatGain(
            KvString::format("%s ＋ %d", commonText("Active"), action - user->getAction())->getCString());
        user->setAction(action);
        user->setReceiveActionTime(KvJsonParser::getJsonIntValue(claim, "receive_a_time", 0));
        loadOver();
        return;
    }
    // init posts only the three commands above, so a reply to another one is not this box's claim.
    default:
        return;
    }
}

} // namespace Korvane
