#include "union/KvShieldTab.h"

#include "model/FriendInfoList.h"

#include "engine/FinishCreate.h"

namespace Korvane {

KvShieldTab* KvShieldTab::create() {
    auto* view = new KvShieldTab();
    return eng::finishCreate(view, view->init());
}

bool KvShieldTab::init() {
    return initWith(FriendInfoList::instance()->blackList(), 0, relation::DelBlack, false);
}

} // namespace Korvane
