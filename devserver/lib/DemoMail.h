// The demo world's mailboxes: each role's player, union and system mail, seeded on first use with
// two pages of player mail, read flags and one system mail with attachments. Reading marks a mail
// read, taking its attachments puts them into the bag, deletes go by id or all of a type, a mail to
// a name lands in that role's box and a union mail in the box of every member of the union. The
// demo world calls it under its own mutex, so it keeps no lock of its own.
#pragma once

#include "DemoItems.h"
#include "GameServer.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DemoMail {
public:
    // A role's id and name; the resolver gives the id of a role by name, 0 when there is none.
    struct Role {
        int id = 0;
        std::string name;
        int gold = 0;
    };
    using RoleByName = std::function<int(const std::string&)>;

    // The answer to one of the mail routes (and the union's mail route); nothing for every other.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    const Role& role, const RoleByName& roleByName, DemoItems& items);
    // Unread mails of a type (1 player, 2 system, 3 union) in the role's box.
    int unread(int roleId, int type);
    // The members of the demo's one union.
    static bool inUnion(int roleId);

    struct Affix {
        int type = 0;
        int id = 0;
        int num = 0;
    };
    struct Mail {
        int id = 0;
        int type = 1;
        int sendUid = 0;
        std::string sendName;
        std::string subject;
        std::string content;
        bool read = false;
        int sendTime = 0;
        std::vector<Affix> affix;
    };
    // The role's box, newest first (tests).
    std::vector<Mail> box(int roleId);

private:
    std::vector<Mail>& boxOf(int roleId);
    void deliver(int roleId, Mail mail);
    static std::string header(const Mail& mail);

    std::map<int, std::vector<Mail>> m_boxes;
    int m_nextId = 5000;
    // Seeded mails go back in time from the demo's clock.
    int m_clock = 1700000000;
};

} // namespace devserver
