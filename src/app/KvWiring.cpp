#include "app/KvWiring.h"

#include "battle/BattleSeams.h"
#include "home/HomeSeams.h"
#include "item/ItemSeams.h"
#include "quest/QuestSeams.h"
#include "union/UnionSeams.h"
#include "world/WorldSeams.h"

namespace Korvane {

void installSeams() {
    installHomeSeams();
    installBattleSeams();
    installItemSeams();
    installUnionSeams();
    installWorldSeams();
    installQuestSeams();
}

} // namespace Korvane
