#include "union/UnionSeams.h"

#include "home/KvHubSeams.h"
#include "union/BestUnionScene.h"
#include "union/BestUserScene.h"
#include "union/SportsScene.h"

namespace Korvane {

void installUnionSeams() {
    KvHubSeams::Releases& releases = KvHubSeams::releases();
    releases.install("BestUnionScene", [] { BestUnionScene::releasescene(); });
    releases.install("BestUserScene", [] { BestUserScene::releasescene(); });
    releases.install("SportsScene", [] { SportsScene::releasescene(); });
}

} // namespace Korvane
