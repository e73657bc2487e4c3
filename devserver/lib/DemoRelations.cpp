// The demo world's chat greeting and relations: "demo" (Liang) and "duo" (Wei) are friends from the start;
// adding a friend or black-listing a player by name or id changes the lists, and the card of any known role
// can be read.
#include "DemoWorld.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace devserver {

namespace {

// An empty members text gives {"state":"1"} with no trailing comma. Otherwise the text goes in as
// it is, so it must already be valid JSON members.
std::string okWith(const std::string& members) {
    return "{\"state\":\"1\"" + (members.empty() ? std::string() : "," + members) + "}";
}

// A missing field and an empty one look the same to the caller, which is what addTo relies on when
// it picks id or name.
std::string formValue(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

} // namespace

void DemoWorld::greetOnChatLogin() {
    m_chat.setNickname(201, "Wei");
    m_chat.setNickname(101, "Liang");
    m_chat.setLoginGreeting({{0, 999, "6|2|1|Wei:Liang"}, {201, 0, "Welcome to the demo world!"}});
}

std::optional<GameReply> DemoWorld::relationAnswer(const DemoRole& role, const std::string& route,
                                                   const std::map<std::string, std::string>& form) {
    if (route.rfind("relation/", 0) != 0) return std::nullopt;
    // The friendship is seeded on the first relation route. This must come before the add routes
    // below: seeding later would overwrite a list that 201 had already changed.
    if (!m_friends.count(101)) {
        m_friends[101] = {201};
        m_friends[201] = {101};
    }
    // A positive id decides alone and the name is then ignored; only with an id of 0 or less does
    // a non-empty name count. The pointer leads into m_accounts, so it is used within this call
    // and not kept.
    auto findRole = [this](int id, const std::string& name) -> const DemoRole* {
        for (const auto& account : m_accounts)
            for (const DemoRole& r : account.second.roles)
                if ((id > 0 && r.id == id) || (id <= 0 && !name.empty() && r.name == name)) return &r;
        return nullptr;
    };
    auto records = [&](const std::vector<int>& ids) {
        std::string out = "[";
        for (int id : ids) {
            const DemoRole* r = findRole(id, "");
            if (!r) continue;
            // The comma depends on what was written, not on the loop position, so an id without a
            // role leaves no stray comma.
            if (out.size() > 1) out += ",";
            out += "{\"name\":" + jsonText(r->name) + ",\"officer\":" + std::to_string(r->officer) +
                   ",\"uid\":" + std::to_string(r->id) + ",\"v_id\":" + std::to_string(r->id * 10) + "}";
        }
        return out + "]";
    };
    // Only the asking role's own list changes; the other role's list is left alone.
    auto addTo = [&](std::map<int, std::vector<int>>& lists, const char* member) {
        std::string id = formValue(form, "id");
        // No id becomes -1 and non-numeric text becomes 0, so both fall back to the name.
        const DemoRole* other = findRole(id.empty() ? -1 : std::atoi(id.c_str()), formValue(form, "name"));
        // Naming oneself or an unknown role answers is_ok 0. A role already on the list answers 1
        // but is not stored twice.
        bool added = other && other->id != role.id;
        if (added) {
            std::vector<int>& list = lists[role.id];
            if (std::find(list.begin(), list.end(), other->id) == list.end()) list.push_back(other->id);
        }
        return GameReply::json(
            okWith("\"" + std::string(member) + "\":{\"is_ok\":" + (added ? "1" : "0") + "}"));
    };
    if (route == "relation/addFriend") return addTo(m_friends, "relation|addfriend");
    if (route == "relation/addBlack") return addTo(m_blacks, "relation|addblack");
    // A role without a list gets an empty one here and reads [].
    if (route == "relation/getFriend")
        return GameReply::json(
            okWith("\"relation|getfriend\":{\"friend\":" + records(m_friends[role.id]) + "}"));
    if (route == "relation/getBlack")
        return GameReply::json(
            okWith("\"relation|getblack\":{\"black\":" + records(m_blacks[role.id]) + "}"));
    if (route == "relation/getFriendInfo") {
        // A missing o_id turns into 0, which with the empty name finds nobody and ends in the
        // error.
        const DemoRole* other = findRole(std::atoi(formValue(form, "o_id").c_str()), "");
        if (!other) return GameReply::stateError("report_msg_1");
        // Wei leads a union and stands third; Shu has no union, no rank and no stage yet.
        const bool wei = other->id == 201;
        const bool fresh = other->id == 202;
        // Rank and stage come out as 3 and 102 for id 201, 0 and 0 for id 202, and 7 and 101 for
        // the rest.
        return GameReply::json(okWith(
            "\"relation|getfriendinfo\":{\"union_name\":" + jsonText(wei ? "Tigers" : "") +
            ",\"country\":" + (fresh ? "0" : "1") + ",\"boom\":40,\"top_num\":3,\"prestige\":10,\"war_sorce\":0,"
            "\"ranking\":" + (wei ? "3" : fresh ? "0" : "7") + ",\"last_stage\":" + (wei ? "102" : fresh ? "0" : "101") +
            ",\"name\":" + jsonText(other->name) + ",\"officer\":" + std::to_string(other->officer) +
            ",\"v_id\":" + std::to_string(other->id * 10) + "}"));
    }
    return std::nullopt;
}

} // namespace devserver
