// The relation lists.
#include "model/FriendInfoList.h"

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

void FriendInfoList::clearData() {
    m_friendListRequested = false;
    eng::clearRef(m_friends);
    eng::clearRef(m_oFriends);
    eng::clearRef(m_blacks);
}

} // namespace Korvane
