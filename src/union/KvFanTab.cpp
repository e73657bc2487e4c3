/*
 * Shows the model's fan list through the shared list view, with fan rows, a wired beauty button
 * and no delete.
 */
#include "union/KvFanTab.h"

#include "model/FriendInfoList.h"

#include "engine/FinishCreate.h"

namespace Korvane {

KvFanTab* KvFanTab::create() {
    auto* view = new KvFanTab();
    return eng::finishCreate(view, view->init());
}

bool KvFanTab::init() {
    return initWith(FriendInfoList::instance()->oFriendList(), 1, relation::CheckRelation, true);
}

} // namespace Korvane
