// The demo world's unions. "Red Cliff" (31) is led by role 101 (Liang) with Wei (201) as its officer,
// three members who last logged in days apart and two applications waiting; "Green Hill" (32) is full.
// Every other role belongs to none and is shown the list. Answers the own-union request and every
// union window's command: applying and withdrawing, founding (a taken name is refused), members and
// ranks, expelling, leaving (an owner may not), handing over (an unknown heir is refused), the
// applications, the signet contributions, the announcement, the mark and the log. Called by
// DemoWorld under its mutex; not thread-safe on its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DemoUnion {
public:
    DemoUnion();

    // The answer for a union route of a role; nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId);

    static constexpr int kUnionRole = 101;
    static constexpr int kUnionId = 31;
    // The demo's clock for the members' last logins (the answers compare against it).
    static constexpr long long kNow = 1700000000;

    struct Member {
        int uid = 0;
        std::string name;
        int v_lv = 1;
        int vip_lv = 0;
        long long lastLogin = 0;
        int honor = 0;
        int rank = 1;
    };
    struct Apply {
        int id = 0;
        int uid = 0;
        std::string name;
        int v_lv = 1;
        int unionId = 0;
    };
    struct UnionState {
        int id = 0;
        std::string name;
        std::string mark;
        std::string desc;
        int lv = 1;
        int honor = 0;
        int vipLv = 0;
        int vipExp = 0;
        int memberMax = 20;
        int country = 0;
        int fakeMembers = 0; // members counted but not listed (the full union)
        std::vector<Member> members;
        std::vector<std::string> logs;
    };

    const UnionState* unionOf(int roleId) const;
    const std::vector<Apply>& applies() const { return m_applies; }
    int useNum(int roleId) const;

private:
    UnionState* own(int roleId);
    Member* memberOf(UnionState& one, int uid);
    std::string unionInfo(const UnionState& one) const;
    std::string unionList() const;
    std::string selfUnion(int roleId);
    void addLog(UnionState& one, const std::string& text);

    std::vector<UnionState> m_unions;
    std::vector<Apply> m_applies;
    std::map<int, int> m_useNum;
    int m_nextApply = 500;
    int m_nextUnion = 40;
};

} // namespace devserver
