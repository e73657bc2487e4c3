/*
 * Answers the game client's requests from in-memory accounts, sessions and the demo parts, and
 * builds the update zip it serves. A request enters through answer(), which takes the mutex,
 * serves the zone list, update files and account steps first, and then requires a session whose
 * account has logged a role in. A password login creates the session, login() stores the chosen
 * role in m_current, and the later routes work on that stored role. Those routes are offered to
 * the demo parts one after another, and the first reply wins. The private helpers take no lock and
 * count on answer() holding it, while the public calls that touch shared state lock for
 * themselves.
 */
#include "DemoWorld.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace devserver {

namespace {

// Writes the low byte first, as zip fields require, and drops whatever lies above 16 bits.
void put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

// Low half first, so the four bytes also come out little-endian.
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Decodes one form key or value: '+' becomes a space and %41 becomes A. An escape that is cut
// short or not hexadecimal is kept as literal text instead of failing.
std::string percentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
            continue;
        }
        if (c == '%' && i + 2 < text.size()) {
            std::string hex = text.substr(i + 1, 2);
            char* end = nullptr;
            long v = std::strtol(hex.c_str(), &end, 16);
            // Both characters must have been consumed; for %4G strtol stops after the 4, so the
            // percent sign is copied as it stands.
            if (end == hex.c_str() + 2) {
                out += static_cast<char>(v);
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// A missing key and an empty value look the same to callers, which treat both as not given.
std::string valueOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

// With no members the comma is left out too, so ok("") is the valid object holding only the state.
GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"" + (members.empty() ? std::string() : "," + members) + "}");
}

} // namespace

// Seeds the accounts. The map stores copies, so the same local account can be changed and stored
// again: for solo only the role is replaced and the password stays.
DemoWorld::DemoWorld() {
    DemoAccount one;
    one.password = "demo";
    one.roles.push_back({101, "Liang", 3, 1, 1200});
    m_accounts["demo"] = one;
    one.roles[0] = {111, "Solo", 2, 0, 300};
    m_accounts["solo"] = one;
    // Solo belongs to no country: the world map sends him to joining, where 112 assigns him one.
    m_country.setCountry(111, 0);
    DemoAccount two;
    two.password = "demo";
    two.roles.push_back({201, "Wei", 5, 2, 5000});
    two.roles.push_back({202, "Shu", 1, 0, 10});
    m_accounts["duo"] = two;
    DemoAccount fresh;
    fresh.password = "demo";
    m_accounts["fresh"] = fresh;
    m_version = "1.0.1";
    // Version and package belong together: the version page names the release this zip is served
    // as.
    m_package = zipStored({{"brov_update.txt", "updated by the resource package\n"}});
}

// Members are destroyed in reverse order of declaration, so the two servers go last. Stopping them
// here ends the serving while the mutex, accounts and demo parts used by the handler still exist.
DemoWorld::~DemoWorld() {
    stop();
}

// The chat server starts before the game server because chat/getChatConfig hands out its port. If
// the game server fails, the chat server is stopped again, so a failed start leaves neither
// running.
bool DemoWorld::start() {
    greetOnChatLogin();
    if (!m_chat.start()) return false;
    m_game.setHandler([this](const GameRequest& request) { return answer(request); });
    if (!m_game.start()) {
        m_chat.stop();
        return false;
    }
    return true;
}

// The game server stops first, since its answers use the chat server.
void DemoWorld::stop() {
    m_game.stop();
    m_chat.stop();
}

// Replaces the whole account, roles included. A role already logged in keeps its copy in m_current
// until the next login.
void DemoWorld::setAccount(const std::string& name, const DemoAccount& account) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_accounts[name] = account;
}

// Returns a copy, and a default account for an unknown name, which has an empty password and no
// roles.
DemoAccount DemoWorld::account(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_accounts.find(name);
    return it == m_accounts.end() ? DemoAccount() : it->second;
}

// Both values change under one lock, so no request is answered between the two assignments.
void DemoWorld::setPackage(const std::string& version, const std::string& zipBytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_version = version;
    m_package = zipBytes;
}

bool DemoWorld::captureCity(int city, int country) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_country.capture(city, country, m_chat);
}

// Works only after a login has put a role in m_current; having the account is not enough. An empty
// result from the bag counts as failure.
bool DemoWorld::grantProp(const std::string& account, int propId, int num) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_current.find(account);
    if (it == m_current.end()) return false;
    return !m_items.grant(it->second.id, it->second.gold, 3, propId, num).empty();
}

int DemoWorld::cityOwner(int city) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_country.owner(city);
}

// An empty body brings the built-in two zones back, because answer() uses this text only when it
// is not empty.
void DemoWorld::setServerList(const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serverList = body;
}

// Returns the text with its surrounding quotes, so callers add none. Quotes and backslashes are
// escaped and control characters become spaces.
std::string DemoWorld::jsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // The comparison below needs the unsigned cast: where char is signed, the bytes of UTF-8
        // text are negative and would be turned into spaces.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Splits at '&' and '=' before decoding, so encoded separators stay inside their values. The body
// a&b=1&&b=2 gives a with an empty value and b as 2: empty pairs are skipped and a later duplicate
// wins.
std::map<std::string, std::string> DemoWorld::formOf(const std::string& body) {
    std::map<std::string, std::string> form;
    std::size_t start = 0;
    // The last pair sets end to the body's size and start to one past it, which ends the loop. An
    // empty body makes one pass with an empty pair and adds nothing.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(start, end - start);
        std::size_t eq = pair.find('=');
        if (!pair.empty()) {
            std::string key = percentDecode(pair.substr(0, eq));
            // Without this test a key lacking '=' would take itself as its value, since npos + 1
            // wraps to 0.
            form[key] = eq == std::string::npos ? std::string() : percentDecode(pair.substr(eq + 1));
        }
        start = end + 1;
    }
    return form;
}

// Builds two runs side by side: each entry's local header and content go to out, its directory
// record to central, which is appended at the end. Entries keep the given order, and sizes and
// offsets are limited to 32 bits.
std::string DemoWorld::zipStored(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out;
    std::string central;
    for (const auto& [name, content] : entries) {
        auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
        // Taken before the local header is written, because the directory record must point at
        // that header's first byte. The first entry is at 0, the next at 30 + name length +
        // content length.
        auto offset = static_cast<std::uint32_t>(out.size());
        auto size = static_cast<std::uint32_t>(content.size());
        out += "PK\x03\x04";
        put16(out, 20);
        put16(out, 0);
        // Compression method 0 means stored, so the content is copied unchanged and the same size
        // is written below as both compressed and uncompressed.
        put16(out, 0);
        put16(out, 0);
        // The date field packs day 1, month 1 and year 0, which is 1 January 1980. A plain 0 would
        // name month 0 and day 0, and a fixed date keeps the bytes the same for the same entries.
        put16(out, 0x21);
        put32(out, crc);
        put32(out, size);
        put32(out, size);
        put16(out, static_cast<unsigned>(name.size()));
        put16(out, 0);
        out += name;
        out += content;
        // The directory record repeats the local header's values, so a change to a field above
        // must be made here as well.
        central += "PK\x01\x02";
        put16(central, 20);
        put16(central, 20);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0x21);
        put32(central, crc);
        put32(central, size);
        put32(central, size);
        put16(central, static_cast<unsigned>(name.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, 0);
        // Readers find the entry through this offset, not by scanning the file.
        put32(central, offset);
        central += name;
    }
    // Must be read before the directory is appended. For the seeded package it is 30 + 15 + 32 =
    // 77.
    auto centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    out += "PK\x05\x06";
    put16(out, 0);
    put16(out, 0);
    // The entry count is written twice, for this disk and for the whole archive, and 16 bits limit
    // it to 65535.
    put16(out, static_cast<unsigned>(entries.size()));
    put16(out, static_cast<unsigned>(entries.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

// Each role is a positional array of id, name, officer, vip and gold, so the order is part of the
// reply's format. An account without roles gives [].
std::string DemoWorld::roleList(const DemoAccount& account) const {
    std::string list = "[";
    for (std::size_t i = 0; i < account.roles.size(); ++i) {
        const DemoRole& r = account.roles[i];
        if (i) list += ",";
        list += "[" + std::to_string(r.id) + "," + jsonText(r.name) + "," + std::to_string(r.officer) + "," +
                std::to_string(r.vip) + "," + std::to_string(r.gold) + "]";
    }
    return list + "]";
}

std::vector<DemoMail::Mail> DemoWorld::mailbox(int roleId) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mail.box(roleId);
}

// Takes no lock: the mail part calls it through a lambda while answer() holds the mutex, and
// locking a std::mutex twice on one thread is undefined. If two roles share a name, the one in the
// alphabetically first account is found.
int DemoWorld::roleIdOf(const std::string& name) const {
    for (const auto& [account, entry] : m_accounts)
        for (const DemoRole& r : entry.roles)
            if (r.name == name) return r.id;
    return 0;
}

// Uses find so that an unknown session id adds no entry. An empty result means there is no
// session.
std::string DemoWorld::sessionAccount(const std::map<std::string, std::string>& form) const {
    auto it = m_sessions.find(valueOf(form, "sess_id"));
    return it == m_sessions.end() ? std::string() : it->second;
}

// The checks run in a fixed order: session and account name, pending retries, forced error,
// missing roles. The first that applies decides ret, so an account with both retries and an error
// set answers -3 until the retries are used up.
GameReply DemoWorld::login(const std::map<std::string, std::string>& form) {
    std::string name = sessionAccount(form);
    auto it = m_accounts.find(name);
    if (name.empty() || it == m_accounts.end() || valueOf(form, "account") != name)
        return ok("\"user|dologin\":{\"ret\":-1}");
    DemoAccount& account = it->second;
    if (account.retryAnswers > 0) {
        // Counts down in the stored account, not in a copy: with retryAnswers at 2, two logins
        // answer -3 and the third goes on to the checks below.
        --account.retryAnswers;
        return ok("\"user|dologin\":{\"ret\":-3}");
    }
    if (account.loginError != 0)
        return ok("\"user|dologin\":{\"ret\":" + std::to_string(account.loginError) + "}");
    if (account.roles.empty()) return ok("\"user|dologin\":{\"ret\":-2}");
    // The first role is the fallback when use_id is missing or matches no role of this account.
    // For duo, 202 selects Shu, while 999 or nothing selects Wei.
    DemoRole role = account.roles.front();
    int wanted = std::atoi(valueOf(form, "use_id").c_str());
    for (const DemoRole& r : account.roles)
        if (r.id == wanted) role = r;
    // Stored per account, not per session, so two sessions of one account share the role that
    // logged in last.
    m_current[name] = role;
    return ok("\"user|dologin\":{\"ret\":1,\"server_time\":" + std::to_string(m_serverTime) +
              ",\"uid\":" + std::to_string(role.id) + ",\"v_id\":" + std::to_string(role.id * 10) +
              ",\"verfiy\":\"vf" + std::to_string(role.id) + "\"}");
}

// Adds a role to the session's account but does not log it in; the client still has to call
// user/doLogin before any role route is answered. Without a known account or a name it answers
// is_ok 0.
GameReply DemoWorld::activate(const std::map<std::string, std::string>& form) {
    std::string name = sessionAccount(form);
    auto it = m_accounts.find(name);
    std::string roleName = valueOf(form, "name");
    if (it == m_accounts.end() || roleName.empty()) return ok("\"user|doactivation\":{\"is_ok\":0}");
    DemoRole role;
    // Incremented before use, so the first created role gets id 901.
    role.id = ++m_nextRoleId;
    role.name = roleName;
    it->second.roles.push_back(role);
    return ok("\"user|doactivation\":{\"is_ok\":1}");
}

// --- Account registration -------------------------------------------------------------------
GameReply DemoWorld::registerAccount(const std::map<std::string, std::string>& form) {
    std::string name = valueOf(form, "act");
    std::string password = valueOf(form, "pwd");
    auto code = [](int c) {
        return ok("\"user|dopassportregister\":{\"msg\":\"" + std::to_string(c) + "\"}");
    };
    // Lengths are counted in bytes. The lambda takes an unsigned char because isalnum is undefined
    // for negative values.
    bool plain = name.size() >= 6 && name.size() <= 20 &&
                 std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    // The form of the name is judged before whether it is taken, so registering demo, with four
    // letters, answers -3 and not -2.
    if (!plain) return code(-3);
    if (password.size() < 6 || password.size() > 20) return code(-4);
    if (m_accounts.count(name)) return code(-2);
    DemoAccount account;
    account.password = password;
    // Neither a session nor a role is created, so the new account still has to go through password
    // login and activation.
    m_accounts[name] = account;
    return code(1);
}

// Holds the mutex for the whole answer, so nothing called from here may use a public method that
// locks, such as account() or mailbox(). Every path returns a reply, even for an unknown route.
std::optional<GameReply> DemoWorld::answer(const GameRequest& request) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string& route = request.route;
    if (route == "qr_server_list.php") {
        if (!m_serverList.empty()) return GameReply::json(m_serverList);
        return GameReply::json(
            "{\"list\":[{\"id\":\"1\",\"name\":\"Demo Zone\",\"url\":" + jsonText(m_game.host()) +
            ",\"status\":\"1\"},{\"id\":\"2\",\"name\":\"Second Zone\",\"url\":" + jsonText(m_game.host()) +
            ",\"status\":\"2\"}]}");
    }
    if (route == "/res/version.txt") return GameReply::html(m_version);
    // The zip travels through the html reply, so the content type has to be replaced afterwards.
    if (route == "/res/update.zip") {
        GameReply reply = GameReply::html(m_package);
        reply.contentType = "application/zip";
        return reply;
    }
    std::map<std::string, std::string> form = formOf(request.body);
    if (route == "user/doPassportLogin") {
        std::string name = valueOf(form, "act");
        auto it = m_accounts.find(name);
        // The end test must come first, as the password is read through the iterator. An unknown
        // account and a wrong password get the same answer.
        if (it == m_accounts.end() || it->second.password != valueOf(form, "pwd"))
            return ok("\"user|dopassportlogin\":{\"a\":0,\"msg\":\"account or password wrong\"}");
        // Ids follow the map's size, so they stay unique only while sessions are never erased. The
        // first is S-1.
        std::string session = "S-" + std::to_string(m_sessions.size() + 1);
        m_sessions[session] = name;
        return ok("\"user|dopassportlogin\":{\"a\":1,\"sess_id\":" + jsonText(session) +
                  ",\"msg\":" + jsonText(name) + "}");
    }
    // Needs no session. An existing account without roles answers ret 1 with an empty list, which
    // differs from ret 0 for an unknown account.
    if (route == "User/doGetPerson") {
        auto it = m_accounts.find(valueOf(form, "account"));
        if (it == m_accounts.end()) return ok("\"user|dogetperson\":{\"ret\":0}");
        return ok("\"user|dogetperson\":{\"ret\":1,\"person\":" + roleList(it->second) + "}");
    }
    if (route == "user/doLogin") return login(form);
    if (route == "user/doActivation") return activate(form);
    if (route == "user/doPassportRegister") return registerAccount(form);

    // Everything below belongs to a logged-in role.
    std::string name = sessionAccount(form);
    // The count test also protects the indexing below, which would otherwise insert an empty role
    // for an account that has not logged one in.
    if (name.empty() || !m_current.count(name)) return GameReply::stateError("report_msg_4");
    const DemoRole& role = m_current[name];
    // Each part returns nothing for a route that is not its own, so the order matters only where
    // two parts know the same route: the earlier one answers. The bag and the army are passed in
    // so that several parts work on the same state.
    if (auto elite = m_elite.answer(route, form, role.id, role.name, role.gold, m_items)) return elite;
    if (auto equip = m_equip.answer(route, form, role.id, role.gold, m_items, m_army)) return equip;
    if (auto forge = m_forge.answer(route, form, role.id, role.gold, m_items, m_army)) return forge;
    if (auto souls = m_souls.answer(route, form, role.id, m_army)) return souls;
    if (std::optional<GameReply> items = m_items.answer(route, form, role.id, role.gold)) return items;
    if (std::optional<GameReply> home = m_home.answer(route, form, role.id, role.id * 10)) return home;
    // Indexing m_gifts creates the account's default gifts, with 150 action, if it has none yet.
    // The menu reply below reports this same action field.
    if (std::optional<GameReply> war = m_campaign.answer(route, form, role.id, role.name, m_gifts[name].action)) return war;
    if (std::optional<GameReply> battle = m_battle.answer(route, form, role.name)) return battle;
    if (std::optional<GameReply> trade = m_trade.answer(route, form, role.id, role.gold, m_items, m_serverTime)) return trade;
    if (std::optional<GameReply> market = m_market.answer(route, form, role.id, role.gold, m_items)) return market;
    if (std::optional<GameReply> rewards = m_rewards.answer(route, form, role.id, m_serverTime)) return rewards;
    if (std::optional<GameReply> officer = m_officer.answer(route, role.id, role.officer)) return officer;
    // The mail part gets a lookup from role name to id, since only the world knows every account's
    // roles.
    if (std::optional<GameReply> mail = m_mail.answer(route, form, {role.id, role.name, role.gold},
                                                      [this](const std::string& n) { return roleIdOf(n); }, m_items))
        return mail;
    // Action, last stage, sports counters and skill points are read from the state the other
    // windows use, so the menu agrees with them; many other fields are fixed.
    if (route == "main/getInterface")
        return ok(
            "\"main|getinterface\":{\"name\":" + jsonText(role.name) +
            ",\"union_id\":0,\"country\":1,\"vip_money\":0,\"vip_lv\":" + std::to_string(role.vip) +
            ",\"lv\":3,\"civy\":120,\"boom\":40,\"action\":" + std::to_string(m_gifts[name].action) +
            ",\"action_time\":0,\"receive_a_time\":0,\"last_stage\":" + std::to_string(m_campaign.lastStage(role.id)) +
            ",\"officer\":" +
            std::to_string(role.officer) +
            ",\"wage\":1,\"gold_train\":0,\"coin_train\":0,\"online_gift_bag_status\":0,\"gift_bag_id\":0,"
            "\"gift_bag_timer\":0,\"sign_day\":1,\"sports_day\":" +
            std::to_string(m_players.sportsDay(role.id)) + ",\"sports_week\":0,\"use_sports\":" +
            std::to_string(m_players.usedSports(role.id)) + ",\"prestige\":10,\"skill_point\":" +
            std::to_string(m_army.army(role.id).skillPoint) + "}");
    // The reply's key is not the lower-cased route, unlike the other replies written in this
    // function. The corps id is derived from the role, so role 101 gets 10100.
    if (route == "corps/getCorpsList")
        return ok("\"Corps|upCorpsList\":{\"list\":[{\"id\":" + std::to_string(role.id * 100) +
                  ",\"war_score\":0}]}");
    if (std::optional<GameReply> quest = questAnswer(name, route, form)) return quest;
    if (std::optional<GameReply> relation = relationAnswer(role, route, form)) return relation;
    // Collected afresh from the accounts on each request that gets this far, so a role created by
    // activation appears at once. The order follows the account names: Liang, Wei, Shu and Solo
    // for the seeded ones.
    std::vector<DemoRole> everyone;
    for (const auto& account : m_accounts)
        everyone.insert(everyone.end(), account.second.roles.begin(), account.second.roles.end());
    if (auto players = m_players.answer(route, form, role, everyone, m_friends, m_blacks, m_serverTime)) return players;
    if (std::optional<GameReply> gift = giftAnswer(name, route)) return gift;
    if (route == "main/getServerNotice") return ok("\"main|getservernotice\":{\"notice\":\"Welcome\"}");
    // The port is asked of the running chat server, so the reply is useful only after start().
    // Role 101 gets the key ck101.
    if (route == "chat/getChatConfig")
        return ok("\"chat|getchatconfig\":{\"info\":{\"server\":\"127.0.0.1\",\"port\":" +
                  std::to_string(m_chat.port()) + ",\"key\":\"ck" + std::to_string(role.id) + "\"}}");
    if (route == "user/doHeartbeat") return ok("\"user|doheartbeat\":{}");
    if (auto training = m_training.answer(route, form, role.id, m_serverTime, m_army, m_items, role.gold)) return training;
    if (std::optional<GameReply> generals = m_generals.answer(route, form, role.id, m_army)) return generals;
    if (auto altar = m_altar.answer(route, form, role.id, role.officer, m_army, m_items, role.gold)) return altar;
    if (std::optional<GameReply> army = m_army.answer(route, form, role.id)) return army;
    if (std::optional<GameReply> own = m_union.answer(route, form, role.id)) return own;
    // The contest reads the same union object that answers the union windows, so both work from
    // one set of unions.
    if (std::optional<GameReply> contest = m_contest.answer(route, form, role.id, m_union)) return contest;
    if (std::optional<GameReply> best = m_bestUser.answer(route, form, role.id, role.name)) return best;
    if (auto tribute = m_tribute.answer(route, form, role.id, role.name, m_ships, m_chat)) return tribute;
    if (std::optional<GameReply> ships = m_ships.answer(route, form, role.id)) return ships;
    if (std::optional<GameReply> teams = m_teams.answer(route, form, role.id, role.name)) return teams;
    if (std::optional<GameReply> beauty = m_beauty.answer(route, form, role.id, role.name)) return beauty;
    if (std::optional<GameReply> panels = m_war.answer(route, form, role.id, role.name)) return panels;
    if (std::optional<GameReply> country = m_country.answer(route, form, role.id, role.name, m_chat)) return country;
    // An unknown route gets a bare success instead of an error, so a mistyped or unhandled route
    // shows up only as a reply without its block.
    return ok("");
}

} // namespace devserver
