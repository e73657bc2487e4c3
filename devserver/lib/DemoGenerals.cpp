// The demo world's generals window answers. A refused command answers "is_ok" 0 and changes nothing.
#include "DemoGenerals.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace devserver {

namespace {

// Accepts an empty member list, and then adds no comma after the state, so the JSON stays valid.
GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"" + (members.empty() ? std::string() : "," + members) + "}");
}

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

// Keeps a cultivated value between 0 and four times the level: at level 3, 14 becomes 12 and -2
// becomes 0.
int clampBuy(int value, int lv) {
    return std::max(0, std::min(value, 4 * lv));
}

} // namespace

// Returns a reference into the stored map, so what recruiting and dismissal write to an offer
// lasts into later requests.
std::map<int, DemoRecruitOffer>& DemoGenerals::offers(int roleId) {
    auto it = m_offers.find(roleId);
    if (it != m_offers.end()) return it->second;
    std::map<int, DemoRecruitOffer>& o = m_offers[roleId];
    // The owned generals' offers are taken; the others stand in four prestige tiers (0, 5, 100, 2000).
    for (int id : {1, 2, 3}) {
        // Marked used so they can't be recruited while held. Dismissal clears the mark, but needs
        // of 500 and 1000 are above kPrestige, so these three still can't be taken back.
        o[id].used = true;
        o[id].needPrestige = id == 3 ? 1000 : 500;
    }
    // The values are level, talent, the three cultivated values, used and needed prestige. With
    // kPrestige at 10, offers 4 to 6 can be recruited, while 7 and 8 always fail on prestige.
    o[4] = {3, "0", {0, 0, 0}, false, 0};
    o[5] = {4, "1,4", {2, 1, 0}, false, 0};
    o[6] = {6, "5,6", {0, 3, 1}, false, 5};
    o[7] = {8, "2,7", {4, 0, 0}, false, 100};
    o[8] = {12, "1,2,8,9", {5, 5, 5}, false, 2000};
    return o;
}

std::string DemoGenerals::offersBlock(const std::map<int, DemoRecruitOffer>& o, bool whole, int only) const {
    std::string info;
    for (const auto& [id, offer] : o) {
        // An only of 0 lists every offer; any other value picks that single general. The whole
        // flag tells the client through is_new whether this is the full list.
        if (only && id != only) continue;
        info += (info.empty() ? "" : ",") + std::string("{\"g_id\":") + n(id) +
                ",\"is_use\":" + n(offer.used ? 1 : 0) + ",\"lv\":" + n(offer.lv) + ",\"talent\":\"" +
                offer.talent + "\",\"buy_c\":" + n(offer.buy[0]) + ",\"buy_t\":" + n(offer.buy[1]) +
                ",\"buy_s\":" + n(offer.buy[2]) + "}";
    }
    return "\"General|upRecruitList\":{\"is_new\":" + std::string(whole ? "1" : "0") + ",\"info\":[" + info +
           "]}";
}

int DemoGenerals::nextChange() {
    static const int kRun[] = {3, -1, 2, 1, -2, 4, 0, 2, -1, 3, 1, -3};
    // The counter belongs to the object, not to a role, so all roles draw from the same run of
    // twelve. Being unsigned, it wraps without undefined behaviour.
    return kRun[m_draw++ % (sizeof kRun / sizeof kRun[0])];
}

std::optional<GameReply> DemoGenerals::answer(const std::string& route,
                                              const std::map<std::string, std::string>& form, int roleId,
                                              DemoArmy& army) {
    // The role's army and offers are fetched before the route is compared, so even a route
    // answered with none here sets up the role's offers.
    DemoArmyState& a = army.army(roleId);
    std::map<int, DemoRecruitOffer>& o = offers(roleId);
    const int gId = number(form, "g_id");
    auto general = a.generals.find(gId);
    const bool owned = general != a.generals.end();

    if (route == "general/getCanHaveList")
        return ok(offersBlock(o, true, 0) + "," + army.generalsBlock(a, true));
    if (route == "general/doRecruit") {
        auto offer = o.find(gId);
        // Every condition must hold: the offer exists and is unused, the general is not already
        // owned, the prestige is enough and there is room for one more.
        const bool done = offer != o.end() && !offer->second.used && !owned &&
                          offer->second.needPrestige <= kPrestige &&
                          static_cast<int>(a.generals.size()) < kMaxGenerals;
        if (!done) return ok(isOk("general|dorecruit", false));
        offer->second.used = true;
        // The index operator creates the general, which is why owned had to be false. Only level,
        // talent and cultivated values come from the offer; the rest keeps its defaults.
        DemoArmyGeneral& g = a.generals[gId];
        g.lv = offer->second.lv;
        g.talent = offer->second.talent;
        std::copy(offer->second.buy, offer->second.buy + 3, g.buy);
        return ok(isOk("general|dorecruit", true) + "," + offersBlock(o, false, gId) + "," +
                  army.generalsBlock(a, {gId}, {}));
    }
    if (route == "general/doFire") {
        // A general in a legion stays: the legion must let go of it first.
        const bool done = owned && general->second.slot == 0 && a.generals.size() > 1;
        if (!done) return ok(isOk("general|dofire", false));
        // Erasing ends the iterator's life, so from here on only gId may be used. The size check
        // above keeps the last general from being dismissed.
        a.generals.erase(general);
        // The count check matters: indexing an id without an offer would create a default one that
        // anybody could recruit.
        if (o.count(gId)) o[gId].used = false;
        return ok(isOk("general|dofire", true) + "," + army.generalsBlock(a, {}, {gId}));
    }
    if (route == "general/getBuyAttribute") {
        const int type = number(form, "type");
        // A waiting result has to be accepted or cancelled before the next draw, so a poor one
        // can't simply be drawn over.
        const bool done = owned && !general->second.pending && (type == 1 || type == 2);
        if (!done) return ok(isOk("general|getbuyattribute", false));
        DemoArmyGeneral& g = general->second;
        g.pending = true;
        // Stores the change that really fits, not the raw draw. At level 3 the cap is 12, so a
        // value of 11 with a draw of 3 stores 1. The values themselves move only in useBuy.
        for (int i = 0; i < 3; ++i)
            g.change[i] = clampBuy(g.buy[i] + nextChange(), g.lv) - g.buy[i];
        return ok(isOk("general|getbuyattribute", true) + "," + army.generalsBlock(a, {gId}, {}));
    }
    if (route == "general/useBuy" || route == "general/cancelBuy") {
        const bool use = route == "general/useBuy";
        const char* member = use ? "general|usebuy" : "general|cancelbuy";
        if (!owned || !general->second.pending) return ok(isOk(member, false));
        DemoArmyGeneral& g = general->second;
        if (use) {
            // Clamped again because a batch may run while a result is waiting. At cap 12, a value
            // of 8 with a waiting 4 may have grown to 11 by then; 15 is cut to 12.
            for (int i = 0; i < 3; ++i)
                g.buy[i] = clampBuy(g.buy[i] + g.change[i], g.lv);
        }
        g.pending = false;
        return ok(isOk(member, true) + "," + army.generalsBlock(a, {gId}, {}));
    }
    if (route == "general/doBatchBuyAttribute") {
        // Nonzero ticks select which of the three values take part. An unticked value keeps its
        // place in the record with a change of 0 and uses no draw.
        const int ticks[3] = {number(form, "a_c"), number(form, "a_t"), number(form, "a_s")};
        if (!owned || (!ticks[0] && !ticks[1] && !ticks[2]))
            return ok("\"general|dobatchbuyattribute\":{\"info\":[]}");
        DemoArmyGeneral& g = general->second;
        std::string info;
        // Each round builds on those kept before it. At level 4, {2,1,0} with draws 3, -1, 2 sums
        // to 4, is kept as {5,0,2} and is recorded as [3,-1,2,1].
        for (int round = 0; round < 10; ++round) {
            int change[3] = {0, 0, 0};
            int sum = 0;
            for (int i = 0; i < 3; ++i) {
                if (!ticks[i]) continue;
                change[i] = clampBuy(g.buy[i] + nextChange(), g.lv) - g.buy[i];
                sum += change[i];
            }
            // Judged on the clamped sum, so one value may drop if the others gain more. A sum of 0
            // or less is recorded with a last field of 0 and leaves the general alone.
            const bool kept = sum > 0;
            if (kept) {
                for (int i = 0; i < 3; ++i)
                    g.buy[i] += change[i];
            }
            info += (info.empty() ? "[" : ",[") + n(change[0]) + "," + n(change[1]) + "," + n(change[2]) +
                    "," + n(kept ? 1 : 0) + "]";
        }
        return ok("\"general|dobatchbuyattribute\":{\"info\":[" + info + "]}," +
                  army.generalsBlock(a, {gId}, {}));
    }
    if (route == "general/getHeritageInfo" || route == "general/doHeritage") {
        const bool preview = route == "general/getHeritageInfo";
        auto giver = a.generals.find(number(form, "h_id"));
        auto receiver = a.generals.find(number(form, "i_id"));
        // A general gives once and receives once, never to itself, and only to one of its own
        // level or lower.
        const bool allowed = giver != a.generals.end() && receiver != a.generals.end() && giver != receiver &&
                             giver->second.heritage == 0 && receiver->second.inherit == 0 &&
                             giver->second.lv >= receiver->second.lv;
        if (!allowed)
            return ok(preview ? "\"general|getheritageinfo\":{}" : isOk("general|doheritage", false));
        const DemoArmyGeneral& h = giver->second;
        const DemoArmyGeneral& r = receiver->second;
        // Preview and command share this calculation, so the preview shows exactly what would be
        // written. A level 6 giver with {0,3,1} and a level 4 receiver with {2,1,0} make level 6
        // with {2,3,1}.
        const int lv = std::max(h.lv, r.lv);
        int buy[3];
        for (int i = 0; i < 3; ++i)
            buy[i] = clampBuy(std::max(h.buy[i], r.buy[i]), lv);
        if (preview) {
            return ok("\"general|getheritageinfo\":{\"heritage_info\":{\"lv\":" + n(lv) +
                      ",\"buy_c\":" + n(buy[0]) + ",\"buy_t\":" + n(buy[1]) + ",\"buy_s\":" + n(buy[2]) +
                      ",\"command\":" + n(DemoArmy::baseAttribute(0, lv)) +
                      ",\"takeo\":" + n(DemoArmy::baseAttribute(1, lv)) +
                      ",\"strategy\":" + n(DemoArmy::baseAttribute(2, lv)) + "}}");
        }
        // These name the same objects as h and r above. The results already sit in lv and buy, so
        // resetting the giver can't disturb them.
        DemoArmyGeneral& to = receiver->second;
        DemoArmyGeneral& from = giver->second;
        to.lv = lv;
        std::copy(buy, buy + 3, to.buy);
        to.inherit = 1;
        from.lv = 1;
        from.exp = 0;
        std::fill(from.buy, from.buy + 3, 0);
        // A waiting change was drawn against values that are now wiped, so it is dropped with
        // them.
        from.pending = false;
        from.heritage = 1;
        return ok(isOk("general|doheritage", true) + "," +
                  army.generalsBlock(a, {giver->first, receiver->first}, {}));
    }
    return std::nullopt;
}

} // namespace devserver
