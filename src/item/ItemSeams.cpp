#include "item/ItemSeams.h"

#include "frame/net/KvPushHandlers.h"
#include "frame/net/KvPushMessage.h"
#include "home/KvFirstScene.h"
#include "home/KvHubSeams.h"
#include "item/KvTributePanel.h"
#include "item/KvTributeScene.h"

#include <string>

namespace Korvane {

void installItemSeams() {
    KvHubSeams::destinations().install(KvFirstScene::kTributeShips, [] { return KvTributeScene::scene(); });
    KvHubSeams::releases().install("KvTributeScene", [] { KvTributeScene::releasescene(); });
    KvPushHandlers::registry().install(KvPushMessage::Type::TributeShip, [](const KvPushMessage& push) {
        std::string ship;
        if (!push.tributeShip(ship)) return;
        // The tribute scene takes new ships only while it runs; otherwise the push is dropped.
        if (!KvTributeScene::IsMyRun()) return;
        if (KvTributePanel* panel = KvTributePanel::current()) panel->newShipEnter(ship.c_str());
    });
}

} // namespace Korvane
