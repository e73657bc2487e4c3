// The relation lists.
#include "model/FriendInfoList.h"

#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "union/FriendInfo.h"

#include "engine/Array.h"

namespace Korvane {

FriendInfoList* FriendInfoList::instance() {
    static FriendInfoList* s_instance = new FriendInfoList();
    return s_instance;
}

void FriendInfoList::setLists(eng::Array* friends, eng::Array* oFriends, eng::Array* blacks) {
    eng::setRef(m_friends, friends);
    eng::setRef(m_oFriends, oFriends);
    eng::setRef(m_blacks, blacks);
}

bool FriendInfoList::isBlack(int uid) const {
    if (!m_blacks) return false;
    for (std::size_t i = 0; i < m_blacks->count(); ++i) {
        const FriendInfo* info = dynamic_cast<const FriendInfo*>(m_blacks->objectAtIndex(i));
        if (info && info->uid == uid) return true;
    }
    return false;
}

void FriendInfoList::mergeBlackList(const eng::Array* records) {
    if (!m_blacks) eng::setRef(m_blacks, eng::Array::create());
    if (!records || records->count() == 0) {
        m_blacks->removeAllObjects();
        return;
    }
    for (std::size_t i = 0; i < records->count(); ++i) {
        FriendInfo* info = dynamic_cast<FriendInfo*>(records->objectAtIndex(i));
        if (info && !isBlack(info->uid)) m_blacks->addObject(info);
    }
}

void FriendInfoList::getFriendList() {
    m_friendListRequested = true;
    const char* wait = commonText("Post_getFriend");
    KvHttpPost1::instance()->postToUrl(this, KvCommand::RelationGetFriend, "&c_p=1&p_n=50", nullptr, wait);
}

void FriendInfoList::getBlackList() {
    const char* wait = commonText("Post_getBlack");
    KvHttpPost1::instance()->postToUrl(this, KvCommand::RelationGetBlack, "&c_p=1&p_n=10", nullptr, wait);
}

void FriendInfoList::clearData() {
    m_friendListRequested = false;
    eng::clearRef(m_friends);
    eng::clearRef(m_oFriends);
    eng::clearRef(m_blacks);
}

} // namespace Korvane
