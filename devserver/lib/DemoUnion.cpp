#include "DemoUnion.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {

namespace {

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

std::string text(const std::string& value) {
    std::string out = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string field(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

int number(const std::map<std::string, std::string>& form, const char* key) {
    return std::atoi(field(form, key).c_str());
}

std::string isOk(const char* member, bool done) {
    return "\"" + std::string(member) + "\":{\"is_ok\":" + (done ? "1" : "0") + "}";
}

std::string nameOf(int roleId) {
    switch (roleId) {
    case 101:
        return "Liang";
    case 201:
        return "Wei";
    case 202:
        return "Shu";
    default:
        return "Role " + std::to_string(roleId);
    }
}

constexpr long long kDay = 24 * 3600;

// The signet sheet's experience to reach each level and the contributions' experience.
int needExp(int level) {
    switch (level) {
    case 1:
        return 500;
    case 2:
        return 2000;
    case 3:
        return 5000;
    default:
        return 0;
    }
}

} // namespace

DemoUnion::DemoUnion() {
    UnionState red;
    red.id = kUnionId;
    red.name = "Red Cliff";
    red.mark = "R";
    red.desc = "Hold the river";
    red.lv = 3;
    red.honor = 120;
    red.vipLv = 1;
    red.vipExp = 100;
    red.memberMax = 30;
    red.country = 1;
    // The owner has been away ten days; the members last came one, three, six and twelve days ago.
    red.members = {{101, "Liang", 5, 1, kNow - 10 * kDay, 900, 10},
                   {201, "Wei", 5, 2, kNow - kDay, 500, 9},
                   {301, "Guan", 3, 0, kNow - 3 * kDay, 300, 1},
                   {302, "Zhang", 4, 0, kNow - 6 * kDay, 200, 1},
                   {303, "Zhao", 2, 0, kNow - 12 * kDay, 100, 1},
                   {304, "Ma", 2, 0, kNow - 2 * kDay, 50, 1},
                   {305, "Huang", 1, 0, kNow, 10, 1}};
    red.logs = {"1699990000|Liang founded the union", "1699995000|Wei joined"};
    UnionState green;
    green.id = 32;
    green.name = "Green Hill";
    green.mark = "G";
    green.lv = 1;
    green.memberMax = 20;
    green.country = 2;
    green.fakeMembers = 19;
    green.members = {{501, "Lu", 6, 3, kNow - kDay, 800, 10}};
    m_unions = {red, green};
    m_applies = {{401, 401, "Pang", 3, kUnionId}, {402, 402, "Xu", 2, kUnionId}};
}

const DemoUnion::UnionState* DemoUnion::unionOf(int roleId) const {
    for (const UnionState& one : m_unions)
        for (const Member& member : one.members)
            if (member.uid == roleId) return &one;
    return nullptr;
}

DemoUnion::UnionState* DemoUnion::own(int roleId) {
    return const_cast<UnionState*>(unionOf(roleId));
}

DemoUnion::Member* DemoUnion::memberOf(UnionState& one, int uid) {
    for (Member& member : one.members)
        if (member.uid == uid) return &member;
    return nullptr;
}

int DemoUnion::useNum(int roleId) const {
    auto it = m_useNum.find(roleId);
    return it == m_useNum.end() ? 0 : it->second;
}

void DemoUnion::addLog(UnionState& one, const std::string& line) {
    one.logs.push_back(std::to_string(kNow) + "|" + line);
}

std::string DemoUnion::unionInfo(const UnionState& one) const {
    const Member* owner = nullptr;
    for (const Member& member : one.members)
        if (member.rank == 10) owner = &member;
    const int count = one.fakeMembers + static_cast<int>(one.members.size());
    return "{\"id\":" + std::to_string(one.id) + ",\"name\":" + text(one.name) +
           ",\"simple_name\":" + text(one.mark) + ",\"desc\":" + text(one.desc) +
           ",\"lv\":" + std::to_string(one.lv) + ",\"honor\":" + std::to_string(one.honor) +
           ",\"vip_lv\":" + std::to_string(one.vipLv) + ",\"vip_exp\":" + std::to_string(one.vipExp) +
           ",\"member_num\":" + std::to_string(count) + ",\"member_max\":" + std::to_string(one.memberMax) +
           ",\"owner_uid\":" + std::to_string(owner ? owner->uid : 0) +
           ",\"owner_name\":" + text(owner ? owner->name : "") +
           ",\"create_uid\":101,\"create_name\":\"Liang\"," +
           "\"rank\":" + std::to_string(one.id == kUnionId ? 4 : 9) +
           ",\"wealth\":900,\"country\":" + std::to_string(one.country) + "}";
}

std::string DemoUnion::unionList() const {
    std::string list;
    for (const UnionState& one : m_unions)
        list += (list.empty() ? "" : ",") + unionInfo(one);
    return "[" + list + "]";
}

std::string DemoUnion::selfUnion(int roleId) {
    const UnionState* one = unionOf(roleId);
    if (!one)
        return "\"union|getselfunioninfo\":{\"union_info\":0,\"eft_info\":[],\"log_info\":[]},"
               "\"union|getunionlist\":{\"info\":" +
               unionList() + "}";
    std::string logs;
    for (const std::string& line : one->logs) {
        const std::size_t bar = line.find('|');
        logs += (logs.empty() ? "" : ",") + std::string("{\"content\":") + text(line.substr(bar + 1)) +
                ",\"log_time\":" + text(line.substr(0, bar)) + "}";
    }
    return "\"union|getselfunioninfo\":{\"union_info\":" + unionInfo(*one) +
           ",\"eft_info\":[{\"u_e_id\":1,\"value\":4},{\"u_e_id\":2,\"value\":2}],\"log_info\":[" + logs +
           "]}";
}

std::optional<GameReply> DemoUnion::answer(const std::string& route,
                                           const std::map<std::string, std::string>& form, int roleId) {
    if (route.rfind("union/", 0) != 0) return std::nullopt;
    const std::string action = route.substr(6);
    UnionState* mine = own(roleId);
    if (action == "getSelfUnionInfo") return ok(selfUnion(roleId));
    if (action == "getUnionList") return ok("\"union|getunionlist\":{\"info\":" + unionList() + "}");
    if (action == "findUnion") {
        const std::string wanted = field(form, "union_name");
        std::string list;
        for (const UnionState& one : m_unions)
            if (!wanted.empty() && one.name.find(wanted) != std::string::npos)
                list += (list.empty() ? "" : ",") + unionInfo(one);
        return ok("\"union|findunion\":{\"info\":[" + list + "]}");
    }
    if (action == "getUserApply") {
        std::string list;
        for (const Apply& apply : m_applies)
            if (apply.uid == roleId)
                list += (list.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(apply.id) +
                        ",\"union_id\":" + std::to_string(apply.unionId) + "}";
        return ok("\"union|getuserapply\":{\"info\":[" + list + "]}");
    }
    if (action == "applyAddUnion") {
        const int unionId = number(form, "union_id");
        bool open = !mine;
        for (const UnionState& one : m_unions)
            if (one.id == unionId && one.fakeMembers + static_cast<int>(one.members.size()) >= one.memberMax)
                open = false;
        if (open) m_applies.push_back({++m_nextApply, roleId, nameOf(roleId), 3, unionId});
        return ok(isOk("union|applyaddunion", open));
    }
    if (action == "cancelApply") {
        const int id = number(form, "id");
        auto it =
            std::find_if(m_applies.begin(), m_applies.end(), [&](const Apply& a) { return a.id == id; });
        const bool found = it != m_applies.end();
        if (found) m_applies.erase(it);
        return ok(isOk("union|cancelapply", found));
    }
    if (action == "addNewUnion") {
        const std::string name = field(form, "name");
        for (const UnionState& one : m_unions)
            if (one.name == name) return GameReply::stateError("report_msg_1");
        if (mine || name.empty()) return GameReply::stateError("report_msg_2");
        UnionState fresh;
        fresh.id = ++m_nextUnion;
        fresh.name = name;
        fresh.mark = field(form, "s_name");
        fresh.members = {{roleId, nameOf(roleId), 3, 0, kNow, 0, 10}};
        addLog(fresh, nameOf(roleId) + " founded the union");
        m_unions.push_back(fresh);
        return ok("\"union|addnewunion\":{\"id\":" + std::to_string(fresh.id) + "}");
    }
    if (!mine) return GameReply::stateError("report_msg_1");
    Member* self = memberOf(*mine, roleId);
    if (action == "getMembers") {
        const int perPage = std::max(1, number(form, "page_num"));
        const int count = static_cast<int>(mine->members.size());
        const int pages = std::max(1, (count + perPage - 1) / perPage);
        const int page = std::min(std::max(1, number(form, "c_page")), pages);
        std::string list;
        for (int i = (page - 1) * perPage; i < std::min(count, page * perPage); ++i) {
            const Member& m = mine->members[i];
            list += (list.empty() ? "" : ",") + std::string("{\"uid\":") + std::to_string(m.uid) +
                    ",\"u_name\":" + text(m.name) + ",\"v_lv\":" + std::to_string(m.v_lv) +
                    ",\"vip_lv\":" + std::to_string(m.vip_lv) +
                    ",\"last_login_time\":" + std::to_string(m.lastLogin) +
                    ",\"honor\":" + std::to_string(m.honor) + ",\"rank\":" + std::to_string(m.rank) + "}";
        }
        return ok("\"union|getmembers\":{\"count_page\":" + std::to_string(pages) +
                  ",\"c_page\":" + std::to_string(page) + ",\"info\":[" + list + "]}");
    }
    if (action == "fireMem") {
        const int uid = number(form, "f_uid");
        Member* target = memberOf(*mine, uid);
        // The owner cannot leave, and only the owner expels.
        const bool done =
            target && (uid == roleId ? target->rank != 10 : self && self->rank == 10 && target->rank != 10);
        if (done) {
            addLog(*mine, target->name + (uid == roleId ? " left" : " was expelled"));
            mine->members.erase(mine->members.begin() + (target - mine->members.data()));
        }
        return ok(isOk("union|firemem", done));
    }
    if (action == "changeMemRank") {
        const int uid = number(form, "m_uid");
        const int rank = number(form, "rank");
        if (!self || self->rank != 10) return ok(isOk("union|changememrank", false));
        if (uid == 0 && rank == 10) {
            const std::string heir = field(form, "m_uname");
            Member* next = nullptr;
            for (Member& m : mine->members)
                if (m.name == heir && m.uid != roleId) next = &m;
            if (!next) return GameReply::stateError("report_msg_2");
            next->rank = 10;
            self->rank = 1;
            addLog(*mine, heir + " took the union over");
            return ok(isOk("union|changememrank", true));
        }
        Member* target = memberOf(*mine, uid);
        const bool done = target && target != self && (rank == 1 || rank == 9);
        if (done) target->rank = rank;
        return ok(isOk("union|changememrank", done));
    }
    if (action == "getUnionApply") {
        const int perPage = std::max(1, number(form, "page_num"));
        std::vector<const Apply*> mineApplies;
        for (const Apply& apply : m_applies)
            if (apply.unionId == mine->id) mineApplies.push_back(&apply);
        const int count = static_cast<int>(mineApplies.size());
        const int pages = std::max(1, (count + perPage - 1) / perPage);
        const int page = std::min(std::max(1, number(form, "c_page")), pages);
        std::string list;
        for (int i = (page - 1) * perPage; i < std::min(count, page * perPage); ++i)
            list += (list.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(mineApplies[i]->id) +
                    ",\"uid\":" + std::to_string(mineApplies[i]->uid) +
                    ",\"u_name\":" + text(mineApplies[i]->name) +
                    ",\"v_lv\":" + std::to_string(mineApplies[i]->v_lv) +
                    ",\"apply_time\":" + std::to_string(kNow) + "}";
        return ok("\"union|getunionapply\":{\"count_num\":" + std::to_string(count) +
                  ",\"count_page\":" + std::to_string(pages) + ",\"c_page\":" + std::to_string(page) +
                  ",\"info\":[" + list + "]}");
    }
    if (action == "agreeApply") {
        const int id = number(form, "id");
        auto it = std::find_if(m_applies.begin(), m_applies.end(),
                               [&](const Apply& a) { return a.id == id && a.unionId == mine->id; });
        const bool found = it != m_applies.end() && self && self->rank >= 9;
        if (found) {
            mine->members.push_back({it->uid, it->name, it->v_lv, 0, kNow, 0, 1});
            addLog(*mine, it->name + " joined");
            m_applies.erase(it);
        }
        return ok(isOk("union|agreeapply", found));
    }
    if (action == "getUserUpVipNum")
        return ok("\"union|getuserupvipnum\":{\"use_num\":" + std::to_string(useNum(roleId)) + "}");
    if (action == "contributeGold") {
        const int id = number(form, "id");
        const int exp[4] = {0, 10, 60, 150};
        if (id < 1 || id > 3) return ok(isOk("union|contributegold", false));
        mine->vipExp += exp[id];
        while (needExp(mine->vipLv + 1) > 0 && mine->vipExp >= needExp(mine->vipLv + 1))
            ++mine->vipLv;
        ++m_useNum[roleId];
        return ok(isOk("union|contributegold", true));
    }
    if (action == "upUnionDesc") {
        mine->desc = field(form, "desc");
        return ok("\"union|upuniondesc\":{\"is_ok\":1}");
    }
    if (action == "upUnionSimpleName") {
        mine->mark = field(form, "s_name");
        return ok("\"union|upunionsimplename\":{\"is_ok\":1}");
    }
    if (action == "getUnionLog") {
        std::string logs;
        for (const std::string& line : mine->logs) {
            const std::size_t bar = line.find('|');
            logs += (logs.empty() ? "" : ",") + std::string("{\"content\":") + text(line.substr(bar + 1)) +
                    ",\"log_time\":" + text(line.substr(0, bar)) + "}";
        }
        return ok("\"union|getunionlog\":{\"log_info\":[" + logs + "]}");
    }
    return std::nullopt;
}

} // namespace devserver
