/*
 * Runs every layer's installer in turn; the application calls it before creating the first scene,
 * so that scene finds its seams filled.
 */
#include "app/KvWiring.h"

#include "battle/BattleSeams.h"
#include "general/GeneralSeams.h"
#include "home/HomeSeams.h"
#include "item/ItemSeams.h"
#include "quest/QuestSeams.h"
#include "union/UnionSeams.h"
#include "world/WorldSeams.h"

namespace Korvane {

void installSeams() {
    installHomeSeams();
    installBattleSeams();
    installGeneralSeams();
    installItemSeams();
    installUnionSeams();
    installWorldSeams();
    installQuestSeams();
}

} // namespace Korvane
