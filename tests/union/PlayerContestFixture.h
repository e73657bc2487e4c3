// Shared set-up of the player contest tests: the union contest's fixture with the player contest's
// sheet, its stage key set by hand, and a bracket of 32 players built from the player contest's
// reply.
#pragma once

#include "ContestFixture.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "model/UserData.h"

#include <functional>
#include <string>

namespace KvUnionTest {

class PlayerContestFixture : public ContestFixture {
protected:
    void SetUp() override {
        ContestFixture::SetUp();
        Korvane::KvRCManager::cacheResource(&m_sheets, "bestUser.pvr.ccz", "bestUser.plist", nullptr);
        Korvane::UserData::instance()->reloadSheets();
        playerStage("knockout_end");
    }
    void TearDown() override {
        Korvane::KvRCManager::releaseResources(&m_sheets, false);
        ContestFixture::TearDown();
    }

    static void playerStage(const std::string& key) { Korvane::UserData::instance()->setBestUserStatus(key); }
    static const char* userText(const char* key) {
        const char* found = Korvane::KvTextManage::instance()->get("bestUser_CN.json", key);
        return found ? found : "";
    }
    // The bracket reply: player i (0 to 31) at slot i / 2 + 1, side i % 2, id 900 + i, named "P<i>",
    // ranked by rankOf(i).
    static std::string playerBracket(const std::function<int(int)>& rankOf, int bet = 0, int old = 0) {
        std::string match;
        for (int i = 0; i < 32; ++i)
            match += (i ? "," : "") + std::string("{\"pos\":") + std::to_string((i / 2 + 1) * 10 + i % 2) +
                     ",\"uid\":" + std::to_string(900 + i) + ",\"name\":\"P" + std::to_string(i) +
                     "\",\"rank\":" + std::to_string(rankOf(i)) +
                     ",\"officer\":2,\"bet_num\":" + std::to_string(i) + "}";
        return ok("\"best_user|matchshow\":{\"bet_uid\":" + std::to_string(bet) +
                  ",\"old\":" + std::to_string(old) + ",\"match\":[" + match + "]}");
    }

private:
    int m_sheets = 0; // the owner of the cached sheet
};

} // namespace KvUnionTest
