// A small stateful game world on the stand-in servers: accounts with their roles, the zone list,
// the login chain's replies, role creation, a resource update package with its version page, and
// the chat configuration pointing at the chat stand-in. The demo program and the login road's tests
// run the same world; its state is guarded by one mutex, so the serving threads may call it freely.
#pragma once

#include "ChatServer.h"
#include "DemoAltar.h"
#include "DemoArmy.h"
#include "DemoBattle.h"
#include "DemoBeauty.h"
#include "DemoBestUser.h"
#include "DemoCampaign.h"
#include "DemoContest.h"
#include "DemoCountry.h"
#include "DemoWar.h"
#include "DemoElite.h"
#include "DemoEquip.h"
#include "DemoForge.h"
#include "DemoGenerals.h"
#include "DemoHome.h"
#include "DemoItems.h"
#include "DemoOfficer.h"
#include "DemoRewards.h"
#include "DemoMail.h"
#include "DemoPlayers.h"
#include "DemoShips.h"
#include "DemoSouls.h"
#include "DemoTeams.h"
#include "DemoTrade.h"
#include "DemoTribute.h"
#include "DemoMarket.h"
#include "DemoTraining.h"
#include "DemoUnion.h"
#include "GameServer.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

struct DemoRole {
    int id = 0;
    std::string name;
    int officer = 1;
    int vip = 0;
    int gold = 0;
};

// The role's quests: the current main quest of the sample line and one officer quest.
struct DemoQuests {
    int mainRecord = 11;
    int mainQuest = 1;
    bool mainDone = false;
    // Heartbeats since the current main quest began; the second completes it.
    int heartbeats = 0;
    int officerRecord = 21;
    int officerQuest = 1001;
    // An officer quest of the demo role's rank (3), complete until it is claimed.
    int doneOfficerRecord = 22;
    int doneOfficerQuest = 1006;
    bool doneOfficerClaimed = false;
    // Spent daily activity points.
    int usedActivity = 0;
};

// The role's gifts and purchases as the main menu sees them.
struct DemoGifts {
    int systemMail = 1;
    int userMail = 1;
    // The online gift bag: status 1 waits, its id, and the server time it can be taken.
    int bagStatus = 1;
    int bagId = 0;
    long bagTimer = 0;
    bool unionGift = true;
    int action = 150;
    int actionBought = 0;
    int actionBuyMax = 10;
    int actionReceived = 0;
};

struct DemoAccount {
    std::string password;
    std::vector<DemoRole> roles;
    // Role logins answered with -3 before one succeeds.
    int retryAnswers = 0;
    // A role login answer to give instead of success (-1, -4, -5); 0 for none.
    int loginError = 0;
};

class DemoWorld {
public:
    // Seeds "demo" and "solo" (one role each), "duo" (two roles) and "fresh" (no role), all with
    // the password "demo", and an update package of version "1.0.1".
    DemoWorld();
    ~DemoWorld();
    DemoWorld(const DemoWorld&) = delete;
    DemoWorld& operator=(const DemoWorld&) = delete;

    // Starts both servers on loopback; false when either could not bind.
    bool start();
    void stop();

    GameServer& game() { return m_game; }
    ChatServer& chat() { return m_chat; }
    // How many team battles were started.
    int teamBattles() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_teams.battles();
    }
    // The union contest's week; set it before start (the answers take the mutex, this does not).
    DemoContest& contest() { return m_contest; }
    // The player contest's week; set it before start.
    DemoBestUser& bestUser() { return m_bestUser; }
    // The national war's city owners: a capture pushes the change to every logged-in chat client.
    bool captureCity(int city, int country);
    // Puts num of a prop into the bag of the account's current role; false without one.
    bool grantProp(const std::string& account, int propId, int num);
    int cityOwner(int city) const;
    std::string host() const { return m_game.host(); }
    std::string packageUrl() const { return "http://" + m_game.host() + "/res/update.zip"; }
    std::string versionUrl() const { return "http://" + m_game.host() + "/res/version.txt"; }

    void setAccount(const std::string& name, const DemoAccount& account);
    DemoAccount account(const std::string& name) const;
    // The package served from now on; the version page names `version`.
    void setPackage(const std::string& version, const std::string& zipBytes);
    // Replaces the served zone list body (the demo's zones by default).
    void setServerList(const std::string& body);

    // The world's answer to one request; what the game server's handler calls.
    std::optional<GameReply> answer(const GameRequest& request);
    // The role's quest state, as the quest replies leave it (tests).
    DemoQuests quests(const std::string& account) const;
    // The role's mailbox, newest first (tests).
    std::vector<DemoMail::Mail> mailbox(int roleId);
    // The sample main quest line ends here.
    static constexpr int kLastMainQuest = 6;

    // A zip of stored (uncompressed) entries, name and content, in order.
    static std::string zipStored(const std::vector<std::pair<std::string, std::string>>& entries);
    // The pairs of a form body, percent-decoded.
    static std::map<std::string, std::string> formOf(const std::string& body);
    static std::string jsonText(const std::string& text);

private:
    std::string roleList(const DemoAccount& account) const;
    GameReply login(const std::map<std::string, std::string>& form);
    GameReply activate(const std::map<std::string, std::string>& form);
    // Account registration (command 305): 1 and a new account without a role, -2 for a taken
    // account, -3 for an account that is not 6 to 20 letters or digits, -4 for a password that is
    // not 6 to 20 characters.
    GameReply registerAccount(const std::map<std::string, std::string>& form);
    std::string sessionAccount(const std::map<std::string, std::string>& form) const;
    // The id of the role of that name in any account, 0 for none.
    int roleIdOf(const std::string& name) const;
    // Quest replies (commands 3, 218, 221, 304) and the quest block others carry; null when the
    // route is not a quest route. In DemoQuests.cpp.
    std::optional<GameReply> questAnswer(const std::string& account, const std::string& route,
                                         const std::map<std::string, std::string>& form);
    std::string questBlock(const DemoQuests& quests, bool withOfficer, int deletedRecord) const;
    // Relation replies (commands 240, 241, 247, 249, 250) from the small friend and black lists, cards
    // with and without union, rank and stage; null when the route is not one of them. In DemoRelations.cpp.
    // After a chat login: one broadcast (an arena win) and one world line from Wei. In DemoRelations.cpp.
    void greetOnChatLogin();
    std::optional<GameReply> relationAnswer(const DemoRole& role, const std::string& route,
                                            const std::map<std::string, std::string>& form);
    // The main menu's gift and purchase replies (commands 83, 86, 201, 224, 225, 231, 232, 254)
    // and the heartbeat's blocks; null when the route is not one of them. In DemoGifts.cpp.
    std::optional<GameReply> giftAnswer(const std::string& account, const std::string& route);
    std::string heartbeatBlocks(const std::string& account);

    GameServer m_game;
    ChatServer m_chat;
    // Each role's generals, legion, soldiers, skills and tactics.
    DemoArmy m_army;
    // Each role's recruit offers; the generals window's answers.
    DemoGenerals m_generals;
    // Each role's training positions.
    DemoTraining m_training;
    // The bag and depot answers.
    DemoItems m_items;
    // Putting pieces on and taking them off.
    DemoEquip m_equip;
    DemoForge m_forge;
    // The tactic altar and the swap.
    DemoAltar m_altar;
    // The soul page: wearing, taking off and merging tactics.
    DemoSouls m_souls;
    // Campaign progress, fights and sweeps.
    DemoCampaign m_campaign;
    // The elite stages and the barbarian invasion.
    DemoElite m_elite;
    // The battle report of the friend duel.
    DemoBattle m_battle;
    DemoTrade m_trade;
    DemoMarket m_market;
    // The events, sign-in, gift packs and event counters.
    DemoRewards m_rewards;
    DemoOfficer m_officer;
    // Each role's mailbox.
    DemoMail m_mail;
    // The union, tribute sea, team campaign and consort answers.
    DemoUnion m_union;
    DemoContest m_contest;
    DemoBestUser m_bestUser;
    DemoShips m_ships;
    DemoTribute m_tribute;
    DemoTeams m_teams;
    DemoBeauty m_beauty;
    DemoCountry m_country;
    DemoWar m_war;
    // Fans, deletes, the arena and the rankings.
    DemoPlayers m_players;
    mutable std::mutex m_mutex;
    std::map<std::string, DemoAccount> m_accounts;
    // Session id to account name.
    std::map<std::string, std::string> m_sessions;
    // Account name to the role that logged in last.
    std::map<std::string, DemoRole> m_current;
    std::map<std::string, DemoQuests> m_quests;
    // Role id to the role ids of its friends and of its black list.
    std::map<int, std::vector<int>> m_friends;
    std::map<int, std::vector<int>> m_blacks;
    std::map<std::string, DemoGifts> m_gifts;
    std::string m_version;
    std::string m_package;
    std::string m_serverList;
    int m_nextRoleId = 900;
    long m_serverTime = 1700000000;
    // The home cities, on a server clock that starts at the login's server time.
    DemoHome m_home{1700000000};
};

} // namespace devserver
