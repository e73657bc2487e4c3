// The demo mailboxes and their answers.
#include "DemoMail.h"

#include "DemoWorld.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {

namespace {

constexpr int kPageSize = 5;
// Matches the starting value of m_clock in the header. Seeded mails count back from it and
// delivered ones forward, so the two must change together, or a new mail could carry an older time
// than the seeds below it.
constexpr int kDemoNow = 1700000000;
// Red Cliff as the union answers have it: Liang (101) leads it, Wei (201) joined.
const int kUnionMembers[] = {101, 201};

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

// A missing key and text that is not a number both give 0. No mail has id 0, since ids start at
// 5001, so such a request finds nothing.
int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

std::string textOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

std::string n(long v) {
    return std::to_string(v);
}

} // namespace

bool DemoMail::inUnion(int roleId) {
    return std::find(std::begin(kUnionMembers), std::end(kUnionMembers), roleId) != std::end(kUnionMembers);
}

// Seeds on the first call for a role. Whether the key exists decides, not whether the box is
// empty, so a box emptied by deletes stays empty. The reference stays valid while other roles get
// boxes, because std::map does not move its nodes.
std::vector<DemoMail::Mail>& DemoMail::boxOf(int roleId) {
    auto it = m_boxes.find(roleId);
    if (it != m_boxes.end()) return it->second;
    std::vector<Mail>& box = m_boxes[roleId];
    // Oldest first here; the box keeps the newest at the front.
    const char* senders[] = {"Wei", "Shu", "Solo", "Wei", "Shu", "Solo", "Wei"};
    for (int i = 0; i < 7; ++i) {
        Mail mail;
        mail.type = 1;
        mail.sendUid = 201;
        mail.sendName = senders[i];
        mail.subject = "Letter " + n(i + 1);
        mail.content = "Greetings from " + std::string(senders[i]) + ", letter " + n(i + 1) + ".";
        // The two newest are unread.
        mail.read = i < 5;
        box.insert(box.begin(), mail);
    }
    Mail notice;
    notice.type = 2;
    notice.subject = "Welcome";
    notice.content = "Welcome to the demo zone. Take the gift attached to this mail.";
    notice.affix = {{3, 3001, 2}, {1, 5001, 500}};
    box.insert(box.begin(), notice);
    Mail rules;
    rules.type = 2;
    rules.subject = "Server rules";
    rules.content = "Be kind to each other.";
    rules.read = true;
    // Goes in second, under the welcome notice just inserted, so begin() + 1 is a valid position.
    box.insert(box.begin() + 1, rules);
    if (inUnion(roleId)) {
        Mail call;
        call.type = 3;
        call.sendUid = 201;
        call.sendName = "Wei";
        call.subject = "Union muster";
        call.content = "Every member to the capital by nightfall.";
        box.insert(box.begin(), call);
    }
    // Walks from newest to oldest, so ids rise while times fall: the first box gets 5001 at
    // 1699999400, then 5002 at 1699998800. The clock is shared by all boxes, so a box seeded later
    // is older throughout. Ids therefore do not give the order in time.
    for (Mail& mail : box) {
        mail.id = ++m_nextId;
        mail.sendTime = m_clock -= 600;
    }
    return box;
}

void DemoMail::deliver(int roleId, Mail mail) {
    // Comes first so that the box is seeded before the mail takes its id; otherwise the seeds
    // would draw later ids. After a first box of nine seeds the new mail is 5010, stamped 600
    // seconds past kDemoNow.
    std::vector<Mail>& box = boxOf(roleId);
    mail.id = ++m_nextId;
    mail.sendTime = kDemoNow + (m_nextId - 5000) * 60;
    box.insert(box.begin(), mail);
}

std::vector<DemoMail::Mail> DemoMail::box(int roleId) {
    return boxOf(roleId);
}

// Goes through boxOf, so asking may seed the box. A fresh one gives 2 for type 1, 1 for type 2,
// and for type 3 either 1 or, outside the union, 0.
int DemoMail::unread(int roleId, int type) {
    int count = 0;
    for (const Mail& mail : boxOf(roleId))
        if (mail.type == type && !mail.read) ++count;
    return count;
}

std::string DemoMail::header(const Mail& mail) {
    return "{\"id\":" + n(mail.id) + ",\"type\":" + n(mail.type) + ",\"send_uid\":" + n(mail.sendUid) +
           ",\"send_u_name\":" + DemoWorld::jsonText(mail.sendName) +
           ",\"subject\":" + DemoWorld::jsonText(mail.subject) + ",\"is_read\":" + (mail.read ? "1" : "0") +
           ",\"have_affix\":" + (mail.affix.empty() ? "0" : "1") + ",\"send_time\":" + n(mail.sendTime) +
           ",\"url\":\"\"}";
}

std::optional<GameReply> DemoMail::answer(const std::string& route,
                                          const std::map<std::string, std::string>& form, const Role& role,
                                          const RoleByName& roleByName, DemoItems& items) {
    if (route == "mail/getMailInfo") {
        const int type = intOf(form, "type");
        const int page = std::max(1, intOf(form, "c_page"));
        std::vector<const Mail*> ofType;
        for (const Mail& mail : boxOf(role.id))
            if (mail.type == type) ofType.push_back(&mail);
        // Rounds up: 7 mails give (7 + 4) / 5 = 2 pages. An empty list still reports one page.
        const int pages = std::max(1, static_cast<int>((ofType.size() + kPageSize - 1) / kPageSize));
        std::string info;
        for (std::size_t i = (page - 1) * kPageSize; i < ofType.size() && i < page * std::size_t(kPageSize);
             ++i) {
            if (!info.empty()) info += ",";
            info += header(*ofType[i]);
        }
        return ok("\"mail|getmailinfo\":{\"count_page\":" + n(pages) + ",\"info\":[" + info + "]}");
    }
    if (route == "mail/readMail") {
        const int id = intOf(form, "id");
        for (Mail& mail : boxOf(role.id)) {
            if (mail.id != id) continue;
            mail.read = true;
            std::string affix;
            for (const Affix& a : mail.affix) {
                if (!affix.empty()) affix += ",";
                affix += "[" + n(a.type) + "," + n(a.id) + "," + n(a.num) + "]";
            }
            return ok("\"mail|readmail\":{\"info\":{\"send_u_name\":" + DemoWorld::jsonText(mail.sendName) +
                      ",\"subject\":" + DemoWorld::jsonText(mail.subject) +
                      ",\"content\":" + DemoWorld::jsonText(mail.content) + ",\"affix\":[" + affix + "]}}");
        }
        return GameReply::stateError("report_msg_9");
    }
    if (route == "mail/getAffix") {
        const int id = intOf(form, "id");
        for (Mail& mail : boxOf(role.id)) {
            // A mail whose attachments are gone is passed over like a wrong id, so a second
            // request falls through to is_ok 0.
            if (mail.id != id || mail.affix.empty()) continue;
            std::string blocks;
            for (const Affix& a : mail.affix) {
                std::string block = items.grant(role.id, role.gold, a.type, a.id, a.num);
                if (!block.empty()) blocks += "," + block;
            }
            // Emptied after the grants so that nothing is handed out twice; header() then reports
            // have_affix 0. The mail itself stays, and its read flag is untouched.
            mail.affix.clear();
            return ok("\"mail|getaffix\":{\"is_ok\":1}" + blocks);
        }
        return ok("\"mail|getaffix\":{\"is_ok\":0}");
    }
    if (route == "mail/delMail") {
        std::vector<Mail>& box = boxOf(role.id);
        const int type = intOf(form, "type");
        const bool all = intOf(form, "all") == 1;
        const int id = intOf(form, "ids");
        const std::size_t before = box.size();
        // The type has to match in both modes: an id sent with another type deletes nothing.
        // Unread mails and untaken attachments go too.
        box.erase(std::remove_if(box.begin(), box.end(),
                                 [&](const Mail& m) { return m.type == type && (all || m.id == id); }),
                  box.end());
        // Deleting all reports success even if no mail of the type was there; deleting by id needs
        // the box to have shrunk.
        return ok("\"mail|delmail\":{\"is_ok\":" + std::string(box.size() < before || all ? "1" : "0") + "}");
    }
    if (route == "mail/sendMail") {
        const int to = roleByName(textOf(form, "name"));
        if (to == 0) return ok("\"mail|sendmail\":{\"is_ok\":0}");
        Mail mail;
        mail.type = 1;
        mail.sendUid = role.id;
        mail.sendName = role.name;
        mail.subject = textOf(form, "subject");
        mail.content = textOf(form, "content");
        deliver(to, mail);
        return ok("\"mail|sendmail\":{\"is_ok\":1}");
    }
    if (route == "union/sendMail") {
        if (!inUnion(role.id)) return ok("\"union|sendmail\":{\"is_ok\":0}");
        Mail mail;
        mail.type = 3;
        mail.sendUid = role.id;
        mail.sendName = role.name;
        mail.subject = textOf(form, "subject");
        mail.content = textOf(form, "content");
        // The sender is a member too and gets a copy. deliver takes the mail by value, so each
        // copy gets its own id and time while this one stays unchanged for the next member.
        for (int member : kUnionMembers)
            deliver(member, mail);
        return ok("\"union|sendmail\":{\"is_ok\":1}");
    }
    return std::nullopt;
}

} // namespace devserver
