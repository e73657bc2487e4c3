// The demo world's army answers. Replies name their blocks as the game server does; a refused edit
// answers "is_ok" 0 and changes nothing.
#include "DemoArmy.h"

#include <cstdlib>

namespace devserver {

namespace {

// An empty members string gives a body with only the state, without the comma that would otherwise
// break the JSON; fetches that find nothing rely on this.
GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"" + (members.empty() ? std::string() : "," + members) + "}");
}

// A missing key and text that is not a number both read as 0. No seeded general, soldier or skill
// has id 0, so such a request falls into the refusal or empty-answer path of each route.
int number(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

std::string isOk(const char* member, bool done) {
    return std::string("\"") + member + "\":{\"is_ok\":" + (done ? "1" : "0") + "}";
}

std::string n(int v) {
    return std::to_string(v);
}

} // namespace

// Builds the starting army. Links kept in two places must agree here: general 1 has slot 1 and
// slots[0] names general 1, and skill 1 names general 1 as its holder while sitting in that slot's
// first skill place. The formation edits index slots by the general's own slot number, so a
// mismatch would make them change the wrong entry.
DemoArmyState DemoArmy::seed() {
    DemoArmyState a;
    a.generals[1] = {10, 1200, 1};
    a.generals[2] = {8, 640, 2};
    a.generals[3] = {5, 250, 0};
    a.generals[1].talent = "1,2";
    a.generals[2].talent = "2";
    // More talents than one row holds.
    a.generals[3].talent = "3,1,2,4,5,6,7,8,9";
    a.generals[2].buy[0] = 6;
    // General 2 carries a pending cultivation with mixed signs, so its buy_info reads "2|-1|1",
    // while the other generals send "0".
    a.generals[2].pending = true;
    a.generals[2].change[0] = 2;
    a.generals[2].change[1] = -1;
    a.generals[2].change[2] = 1;
    a.slots[0] = {1, 1, 1, {1, 0, 0}};
    a.slots[1] = {2, 2, 2, {0, 0, 0}};
    // All six types get an entry, with 1 to 3 owned and 4 to 6 false. The locked entries matter:
    // an unlock only flips an existing one and refuses an id that is absent.
    for (int s = 1; s <= 6; ++s)
        a.soldiers[s] = s <= 3;
    a.science[0] = 1;
    a.skills[1] = {1, 1};
    // Skills 2 and 4 exist at level 0, which is what makes them learnable; an id without an entry
    // is refused.
    a.skills[2] = {0, 0};
    a.skills[4] = {0, 0};
    a.tactics[501] = {2, 1, 0};
    a.tactics[502] = {3, 2, 1};
    a.souls[1] = 5;
    a.souls[8] = 12;
    return a;
}

DemoArmyState& DemoArmy::army(int roleId) {
    auto it = m_armies.find(roleId);
    // Seeding happens once per role, and later calls return the same object. References into a
    // std::map stay valid when other roles are added, so callers may hold the result across
    // further calls.
    if (it == m_armies.end()) it = m_armies.emplace(roleId, seed()).first;
    return it->second;
}

// The attribute must be 0 for command, 1 for takeo or 2 for strategy, since it indexes the array
// without a check. At level 10 the three are 70, 65 and 60.
int DemoArmy::baseAttribute(int attribute, int lv) {
    const int base[3] = {60, 55, 50};
    return base[attribute] + lv;
}

// Both values of whole list every general in the army; the flag only decides whether the block
// announces itself as new.
std::string DemoArmy::generalsBlock(const DemoArmyState& a, bool whole) const {
    std::vector<int> ids;
    for (const auto& entry : a.generals)
        ids.push_back(entry.first);
    std::string block = generalsBlock(a, ids, {});
    // The block's own is_new stands ahead of the info list, so the first match is the right one.
    // The 10 is the length of the searched text, quotes included; the search text, the length and
    // the literal in the overload below have to change together.
    if (whole) block.replace(block.find("\"is_new\":0"), 10, "\"is_new\":1");
    return block;
}

std::string DemoArmy::generalsBlock(const DemoArmyState& a, const std::vector<int>& ids,
                                    const std::vector<int>& deleted) const {
    std::string info;
    for (int id : ids) {
        auto it = a.generals.find(id);
        // Ids without a general are skipped, so the reply can hold fewer entries than were asked
        // for.
        if (it == a.generals.end()) continue;
        const DemoArmyGeneral& g = it->second;
        if (!info.empty()) info += ",";
        std::string tactical;
        // Collects the tactics this general wears as position:tactic pairs joined by a bar. In the
        // seed, tactic 502 belongs to general 1 with position 0, which is sent as 1, giving
        // "1:502". A general wearing none sends "0".
        for (const auto& [tid, t] : a.tactics) {
            if (t.g_id == id) tactical += (tactical.empty() ? "" : "|") + n(t.pos ? t.pos : 1) + ":" + n(tid);
        }
        const std::string buyInfo =
            g.pending ? n(g.change[0]) + "|" + n(g.change[1]) + "|" + n(g.change[2]) : std::string("0");
        // The last two worn pieces are written in swapped order: shield comes from index 5 and
        // mounts from index 4. Life follows the level, so general 1 at level 10 has 800 + 400 =
        // 1200, the same formula as the single-general fetch.
        info += "{\"g_id\":" + n(id) + ",\"lv\":" + n(g.lv) + ",\"exp\":" + n(g.exp) +
                ",\"c_id\":" + n(g.slot) + ",\"status\":1,\"command\":" + n(baseAttribute(0, g.lv)) +
                ",\"takeo\":" + n(baseAttribute(1, g.lv)) + ",\"strategy\":" + n(baseAttribute(2, g.lv)) +
                ",\"buy_c\":" + n(g.buy[0]) + ",\"buy_t\":" + n(g.buy[1]) + ",\"buy_s\":" + n(g.buy[2]) +
                ",\"life\":" + n(800 + g.lv * 40) + ",\"buy_info\":\"" + buyInfo + "\",\"talent\":\"" +
                g.talent + "\",\"tactical\":\"" + (tactical.empty() ? "0" : tactical) +
                "\",\"arm\":" + n(g.worn[0]) + ",\"armor\":" + n(g.worn[1]) + ",\"helmet\":" + n(g.worn[2]) +
                ",\"treasure\":" + n(g.worn[3]) + ",\"shield\":" + n(g.worn[5]) + ",\"mounts\":" + n(g.worn[4]) +
                ",\"inherit\":" +
                n(g.inherit) + ",\"heritage\":" + n(g.heritage) + "}";
    }
    // Deleted ids go out as quoted strings, unlike the plain numbers used for ids elsewhere in the
    // block.
    std::string del;
    for (int id : deleted)
        del += (del.empty() ? "\"" : ",\"") + n(id) + "\"";
    return "\"General|upGenerals\":{\"is_new\":0,\"info\":[" + info + "],\"del\":[" + del + "]}";
}

// Sends all three slots, empty ones included with zero ids. Entry ids derive from the role: for
// role 7, slot 2 is 7002 and its corps is 700, the number that formation edits must send back.
std::string DemoArmy::membersBlock(const DemoArmyState& a, int roleId) const {
    std::string list;
    for (int p = 1; p <= 3; ++p) {
        const DemoArmySlot& s = a.slots[p - 1];
        if (p > 1) list += ",";
        // Looks up with find because the army is const here; an empty skill place, id 0, yields
        // level 0.
        auto skillLv = [&a](int id) {
            auto it = a.skills.find(id);
            return it == a.skills.end() ? 0 : it->second.lv;
        };
        // Only the first skill place decides need_anger: 50 when it is filled, otherwise 0.
        list += "{\"id\":" + n(roleId * 1000 + p) + ",\"c_id\":" + n(roleId * 100) + ",\"uid\":" + n(roleId) +
                ",\"pos\":" + n(p) + ",\"g_id\":" + n(s.g_id) + ",\"s_id\":" + n(s.s_id) +
                ",\"g_pos\":" + n(s.g_pos) + ",\"need_anger\":" + n(s.skills[0] ? 50 : 0);
        for (int k = 1; k <= 3; ++k) {
            list += ",\"skill_" + n(k) + "\":" + n(s.skills[k - 1]) + ",\"use_skill_" + n(k) +
                    "\":" + n(s.skills[k - 1] ? 1 : 0) + ",\"skill_lv_" + n(k) +
                    "\":" + n(skillLv(s.skills[k - 1]));
            // Linkage members exist for the second and third skill only.
            if (k > 1) list += ",\"linkage_" + n(k) + "\":0";
        }
        // The lookup by at throws for an id missing from the roster, so a slot may only name an
        // existing general. Each general counts ten times its level.
        list += ",\"war_score\":" + n(s.g_id ? a.generals.at(s.g_id).lv * 10 : 0) + "}";
    }
    return "\"Corps|upMembers\":{\"list\":[" + list + "]}";
}

// Sums the same per-slot score as the members block, so the two must use one formula. The seeded
// army gives 10 * 10 + 8 * 10 = 180.
std::string DemoArmy::corpsBlock(const DemoArmyState& a, int roleId) const {
    int score = 0;
    for (const DemoArmySlot& s : a.slots) {
        if (s.g_id) score += a.generals.at(s.g_id).lv * 10;
    }
    return "\"Corps|upCorpsList\":{\"list\":[{\"id\":" + n(roleId * 100) + ",\"war_score\":" + n(score) +
           "}]}";
}

std::string DemoArmy::skillsBlock(const DemoArmyState& a) const {
    std::string info;
    for (const auto& [id, s] : a.skills) {
        // A skill counts as used when any place of any slot holds it, whichever general stands
        // there.
        int used = 0;
        for (const DemoArmySlot& slot : a.slots) {
            for (int k : slot.skills)
                used |= k == id;
        }
        info += (info.empty() ? "" : ",") + std::string("{\"s_id\":") + n(id) + ",\"lv\":" + n(s.lv) +
                ",\"is_use\":" + n(used) + ",\"g_id\":" + n(s.g_id) + "}";
    }
    return "\"Skill|upSkillInfo\":{\"info\":[" + info + "]}";
}

std::string DemoArmy::tacticsBlock(const DemoArmyState& a) const {
    std::string info;
    for (const auto& [id, t] : a.tactics) {
        // Type 2 raises attribute 1 and other types attribute 2, by 20 a level: seeded tactic 502,
        // type 3 at level 2, sends "2:40". Status is 1 while a general wears the tactic.
        info += (info.empty() ? "" : ",") + std::string("{\"id\":") + n(id) + ",\"t_id\":" + n(t.t_id) +
                ",\"lv\":" + n(t.lv) + ",\"exp\":0,\"up_exp\":" + n(t.lv * 100) +
                ",\"status\":" + n(t.g_id ? 1 : 0) + ",\"g_id\":" + n(t.g_id) + ",\"attribute\":\"" +
                n(t.t_id == 2 ? 1 : 2) + ":" + n(20 * t.lv) + "\"}";
    }
    return "\"Tactical|upItemsInfo\":{\"is_new\":1,\"info\":[" + info + "],\"del\":[]}";
}

// Fetches the role's army first, so even a route that is not answered here seeds it. Routes are
// compared exactly, including case, and those not matched pass on to editFormation.
std::optional<GameReply> DemoArmy::answer(const std::string& route,
                                          const std::map<std::string, std::string>& form, int roleId) {
    DemoArmyState& a = army(roleId);
    if (route == "general/getGenerals") return ok(generalsBlock(a, true));
    if (route == "corps/getMembers") return ok(membersBlock(a, roleId));
    if (route == "soldier/getSoldierInfo") {
        std::string info;
        for (const auto& [id, owned] : a.soldiers) {
            if (owned) info += (info.empty() ? "" : ",") + std::string("{\"s_id\":") + n(id) + "}";
        }
        return ok("\"Soldier|upSoldierInfo\":{\"info\":[" + info + "]}");
    }
    if (route == "soldier/getSoldierScience")
        return ok("\"soldier|getsoldierscience\":{\"info\":[{\"s_id\":1,\"lv\":" + n(a.science[0]) +
                  "},{\"s_id\":2,\"lv\":" + n(a.science[1]) + "},{\"s_id\":3,\"lv\":" + n(a.science[2]) +
                  "}]}");
    if (route == "soldier/getSoldierSoul") {
        std::string info;
        // Effect numbers repeat every seven ids, with a value of twice the level: soul 8 at level
        // 12 gives "1:24" and soul 1 at level 5 gives "1:10".
        for (const auto& [id, lv] : a.souls)
            info += (info.empty() ? "" : ",") + std::string("{\"s_id\":") + n(id) + ",\"lv\":" + n(lv) +
                    ",\"effect\":\"" + n((id - 1) % 7 + 1) + ":" + n(lv * 2) + "\"}";
        return ok("\"soldier|getsoldiersoul\":{\"info\":[" + info + "]}");
    }
    if (route == "skill/getSkillInfo") return ok(skillsBlock(a));
    if (route == "tactical/getTacticalsInfo") return ok(tacticsBlock(a));
    if (route == "General/getGeneralInfo") {
        auto it = a.generals.find(number(form, "g_id"));
        if (it == a.generals.end()) return ok("");
        const int lv = it->second.lv;
        // The first three figures repeat the bases of baseAttribute, so a change there has to be
        // made here as well.
        return ok("\"general|getgeneralinfo\":{\"info\":{\"g_id\":" + n(it->first) +
                  ",\"command\":" + n(60 + lv) + ",\"takeo\":" + n(55 + lv) + ",\"strategy\":" + n(50 + lv) +
                  ",\"attack\":" + n(100 + lv * 5) + ",\"crit_hurt\":150,\"life\":" + n(800 + lv * 40) +
                  ",\"crit\":8,\"defense_1\":" + n(40 + lv) + ",\"block\":6,\"defense_2\":" + n(30 + lv) +
                  ",\"tenacity\":6,\"defense_3\":" + n(30 + lv) +
                  ",\"wreck\":5,\"attack_range\":1,\"move_speed\":3,\"skill_atk\":30,\"skill_dfd\":25}}");
    }
    if (route == "Soldier/getSolWarInfo") {
        auto it = a.generals.find(number(form, "g_id"));
        const int sId = number(form, "s_id");
        // Locked soldier types are answered too, since only the presence of the entry is tested.
        // Soldier 2 under a level 8 general has 600 + 160 = 760 life.
        if (it == a.generals.end() || !a.soldiers.count(sId)) return ok("");
        const int lv = it->second.lv;
        return ok("\"soldier|getsolwarinfo\":{\"info\":{\"g_id\":" + n(it->first) + ",\"life\":" +
                  n(300 * sId + lv * 20) + ",\"min_attack\":" + n(40 + lv) + ",\"max_attack\":" + n(60 + lv) +
                  ",\"crit_hurt\":150,\"defense_1\":20,\"block\":8,\"defense_2\":10,\"tenacity\":5,"
                  "\"defense_3\":10,\"wreck\":5,\"crit\":5}}");
    }
    if (route == "soldier/doAddSoldier") {
        auto it = a.soldiers.find(number(form, "s_id"));
        // Unlocking an owned type is refused, so a repeated request answers 0.
        const bool done = it != a.soldiers.end() && !it->second;
        if (done) it->second = true;
        return ok(isOk("soldier|doaddsoldier", done));
    }
    if (route == "soldier/upLvScience") {
        const int type = number(form, "s_id");
        // The range test must come first because it guards the array index. Each science stops at
        // level 3.
        const bool done = type >= 1 && type <= 3 && a.science[type - 1] < 3;
        if (!done) return ok(isOk("soldier|uplvscience", false));
        ++a.science[type - 1];
        return ok(isOk("soldier|uplvscience", true) + "," + membersBlock(a, roleId) + "," +
                  corpsBlock(a, roleId));
    }
    if (route == "skill/learnSkill" || route == "skill/upSkillLv") {
        const bool learn = route == "skill/learnSkill";
        auto it = a.skills.find(number(form, "s_id"));
        // Learning needs level 0 and raising needs a level above 0, so neither can stand in for
        // the other. Both cost one point, and no points left means refusal.
        const bool done =
            it != a.skills.end() && (learn ? it->second.lv == 0 : it->second.lv > 0) && a.skillPoint > 0;
        if (done) {
            ++it->second.lv;
            --a.skillPoint;
        }
        return ok(isOk(learn ? "skill|learnskill" : "skill|upskilllv", done) + "," + skillsBlock(a));
    }
    if (route == "skill/getSkillPoint")
        return ok("\"skill|getskillpoint\":{\"skill_point\":" + n(a.skillPoint) + "}");
    return editFormation(route, form, roleId);
}

// Every edit needs the role's own corps number, and all but adding need a general already in a
// slot. Checks come before any change, so a refusal leaves the army as it was. A general's slot
// number and the slot's g_id must mirror each other after each edit.
std::optional<GameReply> DemoArmy::editFormation(const std::string& route,
                                                 const std::map<std::string, std::string>& form, int roleId) {
    DemoArmyState& a = army(roleId);
    const int gId = number(form, "g_id");
    auto general = a.generals.find(gId);
    const bool rightCorps = number(form, "id") == roleId * 100;
    // The slot holding the general, or null.
    DemoArmySlot* held = nullptr;
    if (general != a.generals.end() && general->second.slot) held = &a.slots[general->second.slot - 1];

    if (route == "corps/addGeneral") {
        const int pos = number(form, "pos");
        const bool done = rightCorps && general != a.generals.end() && pos >= 1 && pos <= 3;
        if (!done) return ok(isOk("corps|addgeneral", false));
        DemoArmySlot& target = a.slots[pos - 1];
        // A general already there makes room; the one moved keeps its soldier.
        if (target.g_id && target.g_id != gId) a.generals[target.g_id].slot = 0;
        // The slot is copied before the old one is cleared, because held points into the same
        // array. With the seed, moving general 1 to slot 2 sends general 2 out, empties slot 1 and
        // carries soldier 1 and skill 1 along. A general from outside starts with an empty slot,
        // and one put where it already stands keeps everything.
        const DemoArmySlot moved = held ? *held : DemoArmySlot{};
        if (held && held != &target) *held = DemoArmySlot{};
        target = moved;
        target.g_id = gId;
        general->second.slot = pos;
        return ok(isOk("corps|addgeneral", true) + "," + skillsBlock(a) + "," + generalsBlock(a, false) +
                  "," + corpsBlock(a, roleId) + "," + membersBlock(a, roleId));
    }
    if (route == "corps/outGeneral") {
        const bool done = rightCorps && held;
        if (!done) return ok(isOk("corps|outgeneral", false));
        *held = DemoArmySlot{};
        general->second.slot = 0;
        // Skills are released too, so none still names the general that left.
        for (auto& [id, s] : a.skills) {
            if (s.g_id == gId) s.g_id = 0;
        }
        return ok(isOk("corps|outgeneral", true) + "," + skillsBlock(a) + "," + generalsBlock(a, false) +
                  "," + corpsBlock(a, roleId));
    }
    if (route == "corps/setSoldier") {
        auto soldier = a.soldiers.find(number(form, "s_id"));
        // The type must be owned as well as known; ids 4 to 6 are refused until unlocked.
        const bool done = rightCorps && held && soldier != a.soldiers.end() && soldier->second;
        if (!done) return ok(isOk("corps|setsoldier", false));
        held->s_id = soldier->first;
        return ok(isOk("corps|setsoldier", true) + "," + corpsBlock(a, roleId) + "," +
                  membersBlock(a, roleId));
    }
    if (route == "corps/setGeneralPos") {
        const int line = number(form, "g_pos");
        const bool done = rightCorps && held && (line == 1 || line == 2);
        if (!done) return ok(isOk("corps|setgeneralpos", false));
        held->g_pos = line;
        return ok(isOk("corps|setgeneralpos", true) + "," + membersBlock(a, roleId));
    }
    if (route == "corps/setSkill" || route == "corps/unsetSkill") {
        const bool set = route == "corps/setSkill";
        const char* member = set ? "corps|setskill" : "corps|unsetskill";
        const int pos = number(form, "pos");
        auto skill = a.skills.find(number(form, "s_id"));
        // Taking a skill off depends only on the place, so s_id is not checked then and the
        // iterator may be the end; it is read only in the set branch.
        const bool done = rightCorps && held && pos >= 1 && pos <= 3 &&
                          (!set || (skill != a.skills.end() && skill->second.lv > 0));
        if (!done) return ok(isOk(member, false));
        if (set) {
            held->skills[pos - 1] = skill->first;
            skill->second.g_id = gId;
        } else {
            held->skills[pos - 1] = 0;
        }
        return ok(isOk(member, true) + "," + corpsBlock(a, roleId) + "," + membersBlock(a, roleId) + "," +
                  skillsBlock(a));
    }
    return std::nullopt;
}

} // namespace devserver
