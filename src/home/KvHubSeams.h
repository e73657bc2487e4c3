// What the town hub reaches in the feature folders above it, filled by their seams files: the scene a
// loading tag leads to, the layer it adds over the town (the duel), what a Goto code opens, the feature
// scenes released on entering the hub, and checks run each time the hub is entered. Keyed, so installing
// again replaces; a missing entry logs once and does nothing. Main thread only.
#pragma once

#include "frame/KvSeamRegistry.h"
#include "world/CountryInfo.h"

#include <string>
#include <vector>

namespace eng {
class Node;
class Scene;
} // namespace eng

namespace Korvane {

class KvFightDelegate;
class KvFirstMenuLayer;
class KvFirstScene;

class KvHubSeams {
public:
    // What the main menu opens through the openers: the Goto codes of the windows that other features
    // reach too, and the menu's own windows above the codes.
    enum MenuWindow {
        kGeneral = 5,
        kGeneralEquip = 6,
        kGeneralRecruit = 7,
        kGeneralTrain = 8,
        kGeneralBuy = 9,
        kGeneralSoul = 10,
        kEquip = 11,
        kEquipStar = 12,
        kEquipCompose = 13,
        kEquipBaptize = 14,
        kTactics = 15,
        kSkills = 16,
        kGoldExchange = 17,
        kOfficer = 18,
        kLegion = 19,
        kSoldier = 20,
        kSoldierTrain = 21,
        kBag = 101,
        kTrader = 102,
        kRankings = 103,
        kEvents = 104,
        kDailyActivity = 105,
        kConsorts = 106,
        kEventRewards1 = 107,
        kEventRewards2 = 108,
        kEventRewards10 = 109,
        kVip = 110,
        kTopUp = 111,
        kLoginGift = 112,
        kCheckins = 113,
        // Opened once the friend list has arrived; the opener hands the window to the menu.
        kFriends = 114,
        kPlayerContest = 115,
        kUnionContest = 116,
        kArena = 117,
    };

    // Loading tag -> the scene it changes to (built at the loading screen's half point).
    using Destinations = KvSeamRegistry<int, eng::Scene*()>;
    // Loading tag -> a layer added over the town, made for the hub (one reference for the caller).
    using Layers = KvSeamRegistry<int, eng::Node*(KvFirstScene*)>;
    // Goto code -> what it opens.
    using Openers = KvSeamRegistry<int, void(KvFirstScene*)>;
    // Scene name -> its release, run when the hub clears the feature scenes.
    using Releases = KvSeamRegistry<std::string, void()>;
    // Owner name -> a check run when the hub has been entered.
    using EntryChecks = KvSeamRegistry<std::string, void(KvFirstScene*)>;

    // The country-joining window opened in the menu with its copy of the countries (one entry, key 0).
    using CountryJoining = KvSeamRegistry<int, void(KvFirstMenuLayer*, std::vector<CountryInfo>)>;

    // The battle replay layer that a feature scene shows over itself: the replay of the held report in
    // that mode, telling the delegate when its result closes; one reference for the caller, or null.
    // One entry, kFightLayer.
    using FightLayers = KvSeamRegistry<int, eng::Node*(int mode, KvFightDelegate* delegate)>;
    static constexpr int kFightLayer = 0;
    // A window about another player, by menu window code (kConsorts), given his user id.
    using PlayerWindows = KvSeamRegistry<int, void(int uid)>;
    // A standing battle figure without a life bar, by figure resource name and kind (0 soldier, 1
    // general), for screens that show troops outside a battle; autoreleased, or null. One entry, kFigure.
    using Figures = KvSeamRegistry<int, eng::Node*(const std::string& name, int kind)>;
    static constexpr int kFigure = 0;
    // A window that a feature's window opens over the running scene (kChangeCountry from the bag).
    using SceneWindows = KvSeamRegistry<int, void()>;
    static constexpr int kChangeCountry = 0;

    static Destinations& destinations();
    static FightLayers& fightLayers();
    static PlayerWindows& playerWindows();
    static Figures& figures();
    static SceneWindows& sceneWindows();
    static CountryJoining& countryJoining();
    static Layers& layers();
    static Openers& openers();
    static Releases& releases();
    static EntryChecks& entryChecks();
};

} // namespace Korvane
