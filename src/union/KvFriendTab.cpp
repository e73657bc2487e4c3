/*
 * Shows the friends model's friend list through the shared list view, with DelFriend as the
 * relation for its deletes.
 */
#include "union/KvFriendTab.h"

#include "model/FriendInfoList.h"

#include "engine/FinishCreate.h"

namespace Korvane {

KvFriendTab* KvFriendTab::create() {
    auto* view = new KvFriendTab();
    return eng::finishCreate(view, view->init());
}

bool KvFriendTab::init() {
    return initWith(FriendInfoList::instance()->friendList(), 0, relation::DelFriend, true);
}

} // namespace Korvane
