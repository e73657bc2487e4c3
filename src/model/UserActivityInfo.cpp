// The daily errands and spending activity points.
#include "model/UserActivityInfo.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/CallbackUserActivityDelegate.h"
#include "model/EverydayErrandInfo.h"
#include "model/GeneralListModel.h"
#include "model/ReplyValue.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

void showBadData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("OpErr"), nullptr);
}

} // namespace

UserActivityInfo* UserActivityInfo::instance() {
    // Created on the first call and never deleted, so the pointer may be kept; a post in flight
    // always has a live receiver.
    static UserActivityInfo* s_instance = new UserActivityInfo();
    return s_instance;
}

void UserActivityInfo::onPostgetEverydayErrand() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::ErrandGetEverydayErrand, "", nullptr,
                                       commonText("Post_getEverydayErrand"));
}

void UserActivityInfo::onPostUseActivity(int type) {
    // Kept before the post goes out, so that the listener can already read the choice through
    // getGettype when the reply arrives.
    m_getType = type;
    KvHttpPost1::instance()->postToUrl(this, KvCommand::ErrandUseActivity, "", nullptr,
                                       commonText("Post_Errand_useActivity"));
}

void UserActivityInfo::onHttpPostBack(PostInfo* info) {
    // A post that did not succeed ends here: nothing is parsed, the stored values stay and the
    // listener is not called.
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (info->cmdId == commandId(KvCommand::ErrandGetEverydayErrand))
        onEverydayErrandBack(reply);
    else if (info->cmdId == commandId(KvCommand::ErrandUseActivity))
        onUseActivityBack(reply);
}

void UserActivityInfo::onEverydayErrandBack(eng::Dictionary* reply) {
    eng::Dictionary* member = replyObject(reply, "Errand|upEverydayErrandInfo");
    if (!member) {
        eng::logWarning("UserActivityInfo", "reply of command 221 without its daily errands");
        showBadData();
        return;
    }
    // The array is made once and emptied for each reply, so a second reply replaces the list
    // instead of adding to it. Errand pointers taken from it earlier must not be used after this.
    if (!m_errands) setErrands(eng::Array::create());
    m_errands->removeAllObjects();
    // "info" is a JSON array sent as text inside the reply, so it needs a second parse. Without it
    // the list simply stays empty.
    if (KvString* list = replyMember(member, "info")) {
        eng::Array* entries =
            KvJsonParser::readJsonObjectArray(KvString::stringWithCString(list->getCString()));
        // The parse may yield no array, hence the null test in the condition; elements that are
        // not objects are skipped.
        for (std::size_t i = 0; entries && i < entries->count(); ++i) {
            auto* entry = dynamic_cast<eng::Dictionary*>(entries->objectAtIndex(i));
            if (!entry) continue;
            EverydayErrandInfo* errand = EverydayErrandInfo::create();
            int value = 0;
            if (replyInt(entry, "e_id", value)) errand->setErrandID(value);
            if (replyInt(entry, "num", value)) errand->setCompleteNum(value);
            m_errands->addObject(errand);
        }
    }
    // Both totals are stored before the listener is called, so its callback reads the new numbers
    // together with the new list.
    int value = 0;
    if (replyInt(member, "num", value)) UserData::instance()->setDailyActivity(value);
    if (replyInt(member, "use_num", value)) m_useNum = value;
    if (m_listener) m_listener->callbackUserActivity(true);
}

void UserActivityInfo::onUseActivityBack(eng::Dictionary* reply) {
    eng::Dictionary* member = replyObject(reply, "errand|useactivity");
    if (!member) {
        eng::logWarning("UserActivityInfo", "reply of command 304 without its result");
        showBadData();
        return;
    }
    // The generals are brought up to date first, so a listener that redraws them in its callback
    // shows the state after the spending.
    GeneralListModel::instance()->updateGenerals(reply);
    // Starts at 0, so a result without "is_ok" is reported to the listener as a refusal; only 1
    // counts as success.
    int ok = 0;
    replyInt(member, "is_ok", ok);
    if (m_listener) m_listener->callbackUserActivity(ok == 1);
}

EverydayErrandInfo* UserActivityInfo::findErrand(int errandId) const {
    if (!m_errands) return nullptr;
    for (eng::Ref* object : *m_errands) {
        // The cast is unchecked: whoever hands an array to setErrands must fill it with
        // EverydayErrandInfo objects only.
        auto* errand = static_cast<EverydayErrandInfo*>(object);
        if (errand->getErrandID() == errandId) return errand;
    }
    return nullptr;
}

int UserActivityInfo::getErrandCompleteNum(int errandId) const {
    EverydayErrandInfo* errand = findErrand(errandId);
    return errand ? errand->getCompleteNum() : 0;
}

bool UserActivityInfo::isHaveErrand(int errandId) const {
    return findErrand(errandId) != nullptr;
}

void UserActivityInfo::setErrands(eng::Array* errands) {
    eng::setRef(m_errands, errands);
}

void UserActivityInfo::clearData() {
    // Releases the array and leaves the pointer null, which findErrand and the next errand reply
    // both test for. The chosen type and the listener are left alone.
    eng::clearRef(m_errands);
    m_useNum = 0;
}

} // namespace Korvane
