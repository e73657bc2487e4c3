/*
 * Produces a fully scripted three-round battle as JSON text, with nothing simulated and no state
 * kept. The friend duel route wraps the report in a reply; the report itself lays out four units
 * for each of the four armies and then strings together walks, blows and anger updates made by
 * small text helpers. Damage, positions and outcome are literals that have to be kept consistent
 * by hand.
 */
#include "DemoBattle.h"

#include <cstdlib>

namespace devserver {

namespace {

std::string n(int value) {
    return std::to_string(value);
}

// One figure on the field. The tens digit of the id tells the army: 11 to 14 and 21 to 24 attack,
// 31 to 34 and 41 to 44 defend.
struct Unit {
    int id;
    int row;
    int column;
    bool general;
};

// [name, general id, level, HP, max HP, 0, 0, 0, soldier id, skill, skill, skill, anger, max anger,
//  units, head slot, soldier HP]
std::string army(const std::string& name, int generalId, int level, int hp, int soldierId, int skill,
                 int facing, const Unit (&units)[4], int slot) {
    // Joins the units with colons; the first unit of atk1 becomes "0|11,6&6,1,1,2". Attackers face
    // 1 and defenders -1.
    std::string list;
    for (int i = 0; i < 4; ++i) {
        const Unit& u = units[i];
        if (i) list += ':';
        list += n(i) + "|" + n(u.id) + "," + n(u.row) + "&" + n(u.column) + "," + (u.general ? "1" : "0") +
                "," + n(facing) + "," + (u.general ? "2" : "1");
    }
    // The HP is written twice, as current and maximum, so each army starts unhurt.
    return "[\"" + name + "\"," + n(generalId) + "," + n(level) + "," + n(hp) + "," + n(hp) + ",0,0,0," +
           n(soldierId) + ",[" + n(skill) + ",1,1],\"0\",\"0\",30,100,\"" + list + "\"," + n(slot) + ",120]";
}

// Damage is passed as a negative value. In round 2 the row and column are the target's cell after
// the walks: unit 32 went from column 33 to 31 and is struck at 4&31.
std::string strike(int actor, int row, int column, int target, int value) {
    return "\"a|" + n(actor) + ":f|" + n(row) + "&" + n(column) + "," + n(target) + "&1&" + n(value) +
           "&0&0\"";
}

// Movement stays within one row, so a single row serves both ends of the step.
std::string walk(int actor, int row, int from, int to) {
    return "\"a|" + n(actor) + ":e|" + n(row) + "&" + n(from) + "," + n(row) + "&" + n(to) + "\"";
}

// Sets the anger of all four armies in one entry under actor 0, which is no unit's id.
std::string anger(int a, int b, int c, int d) {
    return "\"a|0:b|atk1&" + n(a) + ",atk2&" + n(b) + ",dfd1&" + n(c) + ",dfd2&" + n(d) + "\"";
}

} // namespace

// The attacker wins with three stars whatever the arguments are; they change only the names, the
// defending general's id and the stage id.
std::string DemoBattle::report(const std::string& attacker, const std::string& defender, bool npc,
                               int stageId) {
    const Unit atk1[4] = {{11, 6, 6, true}, {12, 4, 7, false}, {13, 8, 7, false}, {14, 10, 7, false}};
    const Unit atk2[4] = {{21, 12, 4, true}, {22, 11, 5, false}, {23, 13, 5, false}, {24, 15, 5, false}};
    const Unit dfd1[4] = {{31, 6, 34, true}, {32, 4, 33, false}, {33, 8, 33, false}, {34, 10, 33, false}};
    const Unit dfd2[4] = {{41, 12, 36, true}, {42, 11, 35, false}, {43, 13, 35, false}, {44, 15, 35, false}};
    const int dfdGeneral = npc ? 1 : 3;
    const int dfdSoldier = 1;
    const std::string atkArmy = "[" + army("atk1", 1, 12, 900, 1, 1, 1, atk1, 1) + "," +
                                army("atk2", 2, 10, 800, 3, 2, 1, atk2, 2) + "]";
    // The HP figures fit round 3, where unit 31 takes 700 and unit 41 takes 600, the whole of each
    // general's health. Changing one side means changing the other.
    const std::string dfdArmy = "[" + army("dfd1", dfdGeneral, 9, 700, dfdSoldier, 4, -1, dfd1, 1) + "," +
                                army("dfd2", dfdGeneral, 8, 600, dfdSoldier, 0, -1, dfd2, 2) + "]";
    // Round 1: the attacker's first general casts an army-wide strike, everybody closes in.
    const std::string cast = "2*30&1&dfd1^0^1^-40^0*dfd1^0^2^1^1";
    // A round's first element is a list of casts, filled here and left as an empty list in the
    // later rounds, so the entries after it keep their places.
    const std::string round1 = "[[\"a|11:d|" + cast + "," + cast + "\"]," + walk(12, 4, 7, 9) + "," +
                               walk(13, 8, 7, 9) + "," + walk(14, 10, 7, 9) + "," + walk(32, 4, 33, 31) +
                               "," + walk(33, 8, 33, 31) + "," + walk(34, 10, 33, 31) + "," +
                               anger(60, 30, 30, 30) + "]";
    // Round 2: blows on both sides; the archers of the second army shoot.
    const std::string round2 = "[[]," + strike(12, 4, 31, 32, -150) + "," + strike(13, 8, 31, 33, -150) +
                               "," + strike(22, 11, 35, 42, -60) + "," + strike(23, 13, 35, 43, -60) + "," +
                               strike(32, 4, 9, 12, -30) + "," + strike(31, 6, 6, 11, -120) + "," +
                               anger(80, 50, 40, 40) + "]";
    // Round 3: the defenders' second army is cut down and its general falls.
    const std::string round3 = "[[]," + strike(11, 6, 34, 31, -700) + "," + strike(21, 12, 36, 41, -600) +
                               "," + strike(24, 15, 35, 44, -200) + "," + strike(14, 10, 33, 34, -200) + "," +
                               anger(100, 70, 0, 0) + "]";
    return "{\"atk_name\":\"" + attacker + "\",\"dfd_name\":\"" + defender +
           "\",\"bg_id\":1,\"atk_army\":" + atkArmy + ",\"dfd_army\":" + dfdArmy + ",\"report\":[" + round1 +
           "," + round2 + "," + round3 +
           "],\"result\":{\"atk\":1},\"star\":3,\"get_prestige\":20,\"stage_id\":" + n(stageId) + "}";
}

std::optional<GameReply> DemoBattle::answer(const std::string& route,
                                            const std::map<std::string, std::string>& form,
                                            const std::string& roleName) {
    (void)form;
    // A duel uses the non-computer defenders, led by general 3, and stage 0.
    if (route == "relation/doFriendPK")
        return GameReply::json(
            "{\"state\":\"1\",\"relation|dofriendpk\":" + report(roleName, "Friend", false, 0) + "}");
    return std::nullopt;
}

} // namespace devserver
