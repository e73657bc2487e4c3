// The demo world's quests: the sample main quest line (1 to 6) and two officer quests, one open
// and one complete until claimed. The current quest's targets complete with the role's second
// heartbeat, as if the player had done them; ending a completed quest (command 218) deletes its
// record and hands out the next quest, so the client's unlock panel and the next guide follow.
#include "DemoWorld.h"

#include <cstdlib>
#include <string>

namespace devserver {

namespace {

// The number of targets of each sample main quest.
int targetCount(int quest) {
    return quest == 4 ? 2 : 1;
}

// Writes one pair per target, so quest 4 while open gives [[0,0],[0,0]].
std::string completion(int targets, bool done) {
    std::string out = "[";
    for (int i = 0; i < targets; ++i) {
        if (i) out += ",";
        out += done ? "[1,1]" : "[0,0]";
    }
    return out + "]";
}

std::string okWith(const std::string& members) {
    return "{\"state\":\"1\"" + (members.empty() ? std::string() : "," + members) + "}";
}

} // namespace

DemoQuests DemoWorld::quests(const std::string& account) const {
    // The only method here that takes the lock itself. std::mutex is not recursive, so code
    // already holding m_mutex must not call it. The result is a copy, and an unknown account gets
    // the defaults without an entry being stored.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_quests.find(account);
    return it == m_quests.end() ? DemoQuests() : it->second;
}

// withOfficer adds the officer quests for the full list; after a change only the main quest is
// sent. A deletedRecord of 0 means none and leaves del empty.
std::string DemoWorld::questBlock(const DemoQuests& q, bool withOfficer, int deletedRecord) const {
    std::string info;
    // Quest 0 marks the end of the main line, so no main entry is sent.
    if (q.mainQuest != 0)
        info += "{\"id\":" + std::to_string(q.mainRecord) + ",\"e_id\":" + std::to_string(q.mainQuest) +
                ",\"e_type\":1,\"status\":" + (q.mainDone ? "1" : "0") +
                ",\"begin_time\":" + std::to_string(m_serverTime) +
                ",\"end_time\":0,\"completion_status\":" + completion(targetCount(q.mainQuest), q.mainDone) +
                "}";
    if (withOfficer) {
        if (!info.empty()) info += ",";
        info += "{\"id\":" + std::to_string(q.officerRecord) + ",\"e_id\":" + std::to_string(q.officerQuest) +
                ",\"e_type\":2,\"status\":0,\"begin_time\":" + std::to_string(m_serverTime) +
                ",\"end_time\":" + std::to_string(m_serverTime + 86400) + ",\"completion_status\":[[0,0]]}";
        // The leading comma is fixed because the open officer quest has just been written before
        // it.
        if (!q.doneOfficerClaimed)
            info += ",{\"id\":" + std::to_string(q.doneOfficerRecord) + ",\"e_id\":" +
                    std::to_string(q.doneOfficerQuest) + ",\"e_type\":2,\"status\":1,\"begin_time\":" +
                    std::to_string(m_serverTime) + ",\"end_time\":" + std::to_string(m_serverTime + 86400) +
                    ",\"completion_status\":[[1,1]]}";
    }
    std::string del = deletedRecord ? std::to_string(deletedRecord) : "";
    return "\"Errand|upCurErrandInfo\":{\"info\":[" + info + "],\"del\":[" + del + "]}";
}

std::optional<GameReply> DemoWorld::questAnswer(const std::string& account, const std::string& route,
                                                const std::map<std::string, std::string>& form) {
    DemoQuests& q = m_quests[account];
    if (route == "errand/getCurErrand") return GameReply::json(okWith(questBlock(q, true, 0)));
    if (route == "user/doHeartbeat") {
        // The order of the tests matters: a heartbeat counts only while a main quest is open. From
        // 0, the first makes the counter 1 and returns nothing; the second makes it 2 and
        // completes the quest.
        if (q.mainQuest == 0 || q.mainDone || ++q.heartbeats < 2) return std::nullopt;
        q.mainDone = true;
        return GameReply::json(
            okWith("\"user|doheartbeat\":{}," + heartbeatBlocks(account) + "," + questBlock(q, false, 0)));
    }
    if (route == "errand/endCurErrand") {
        auto id = form.find("id");
        const int record = id != form.end() ? std::atoi(id->second.c_str()) : 0;
        // Tested before the main quest, which a claim leaves as it was. Once claimed, the same id
        // falls through to the main quest check.
        if (record == q.doneOfficerRecord && !q.doneOfficerClaimed) {
            q.doneOfficerClaimed = true;
            return GameReply::json(okWith("\"errand|endcurerrand\":{\"is_ok\":1}," +
                                          questBlock(q, false, q.doneOfficerRecord)));
        }
        bool current = record == q.mainRecord;
        if (!current || !q.mainDone) return GameReply::json(okWith("\"errand|endcurerrand\":{\"is_ok\":0}"));
        // Saved before the record number moves on, because del must name the record that ended,
        // not the next one.
        int ended = q.mainRecord;
        if (q.mainQuest >= kLastMainQuest) {
            // mainRecord stays, but mainDone is cleared below, so ending the same record again
            // gives is_ok 0.
            q.mainQuest = 0;
        } else {
            ++q.mainQuest;
            ++q.mainRecord;
        }
        q.mainDone = false;
        // The next quest again needs two heartbeats.
        q.heartbeats = 0;
        return GameReply::json(okWith("\"errand|endcurerrand\":{\"is_ok\":1}," + questBlock(q, false, ended)));
    }
    if (route == "errand/getEverydayErrand")
        return GameReply::json(okWith("\"Errand|upEverydayErrandInfo\":{\"info\":[{\"e_id\":1,\"num\":2},"
                                      "{\"e_id\":3,\"num\":1}],\"num\":" +
                                      std::to_string(300 - q.usedActivity) +
                                      ",\"use_num\":" + std::to_string(q.usedActivity) + "}"));
    if (route == "errand/useActivity") {
        // Each use costs 100 of 300: from 0 used, three succeed and the fourth gives is_ok 0 and
        // changes nothing.
        bool spent = q.usedActivity + 100 <= 300;
        if (spent) q.usedActivity += 100;
        return GameReply::json(
            okWith("\"errand|useactivity\":{\"is_ok\":" + std::string(spent ? "1" : "0") + "}"));
    }
    return std::nullopt;
}

} // namespace devserver
