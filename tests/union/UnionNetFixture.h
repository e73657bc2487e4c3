// The union tests that talk to the game stand-in on loopback: the union fixture's engine and sample
// assets, a scripted game server, the request channel pointed at it, and helpers that step frames
// until the channel is idle, read what was sent and answer the open dialogs.
#pragma once

#include "UnionTestFixture.h"

#include "GameServer.h"
#include "frame/net/HttpTestWait.h"
#include "frame/net/KvHttpPost1.h"
#include "model/FriendInfoList.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include <string>
#include <vector>

namespace KvUnionTest {

class UnionNetFixture : public UnionTestFixture {
protected:
    void SetUp() override {
        UnionTestFixture::SetUp();
        ASSERT_TRUE(game.start());
        Korvane::SetFile::instance()->domin = game.host();
        Korvane::UserData::instance()->setUid(kUid);
        Korvane::UserData::instance()->setName("Liang");
    }
    void TearDown() override {
        closeDialogs();
        Korvane::KvHttpPost1::instance()->clearPostList();
        settle();
        Korvane::FriendInfoList::instance()->listener = nullptr;
        Korvane::FriendInfoList::instance()->clearData();
        Korvane::closeKeptConnections();
        game.stop();
        Korvane::UserData::instance()->clearData();
        UnionTestFixture::TearDown();
    }

    // Frames until every queued request has been answered.
    void settle() {
        Korvane::pollUntil(
            [] { return Korvane::KvHttpPost1::instance()->getChannelState() == Korvane::KvHttpPost1::Idle; },
            [] { eng::TestKit::step(); });
        eng::TestKit::step();
    }
    void answer(const std::string& route, const std::string& body) {
        game.reply(route, devserver::GameReply::json(body));
    }
    // The routes sent since the last call, in order.
    std::vector<std::string> routes() {
        std::vector<std::string> out;
        for (const devserver::GameRequest& r : game.requests())
            out.push_back(r.route);
        game.clearRequests();
        return out;
    }
    // The body of the last request to the route, or "".
    std::string lastBody(const std::string& route) const {
        std::string body;
        for (const devserver::GameRequest& r : game.requests())
            if (r.route == route) body = r.body;
        return body;
    }
    // The newest shown dialog, or null.
    static Korvane::KvDialog* shownDialog() {
        for (auto it = Korvane::KvDialog::s_allDialogs.rbegin(); it != Korvane::KvDialog::s_allDialogs.rend();
             ++it)
            if ((*it)->isShown() && !(*it)->isClosing()) return *it;
        return nullptr;
    }
    static void pressDialog(int index) {
        if (Korvane::KvDialog* dialog = shownDialog()) dialog->onButtonIndex(index);
        eng::TestKit::step();
    }
    static void closeDialogs() {
        while (Korvane::KvDialog* dialog = shownDialog())
            pressDialog(dialog->getButtons().empty() ? -1
                                                     : static_cast<int>(dialog->getButtons().size()) - 1);
    }
    static std::string ok(const std::string& members) { return "{\"state\":\"1\"," + members + "}"; }

    static constexpr int kUid = 77;
    devserver::GameServer game;
};

} // namespace KvUnionTest
