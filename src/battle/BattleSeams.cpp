// The campaign and elite scenes behind the tutorial's view.
#include "battle/BattleSeams.h"

#include "battle/KvEliteScene.h"
#include "battle/KvWarScene.h"
#include "model/ErrandView.h"

namespace Korvane {

void installBattleSeams() {
    ErrandView& view = ErrandView::instance();
    view.campaignRunning = [] { return KvWarScene::IsMyRun(); };
    view.eliteRunning = [] { return KvEliteScene::IsMyRun(); };
    view.battleFighting = [] { return KvWarScene::isFighting || KvEliteScene::isFighting; };
}

} // namespace Korvane
