// Feeds an open window the hostile variants of its own commands' replies (KvTestKit::hostileReplies),
// for the feature folders' hostile-reply tests: the first variants of each command go through the
// real channel to a scripted stand-in on loopback, the rest straight to the reply handler as the
// channel hands them over. After each variant a few frames run and any failure box is closed; the
// window must still be in the tree (or, for a window that ends itself on a reply, have closed and
// open again) and no variant may hold a handler for a second. The well-formed reply is read once
// more at the end. Header-only, for test programs that link the model layer.
#pragma once

#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "frame/net/KvHttpRoute.h"
#include "frame/net/PostInfo.h"
#include "support/HostileReplies.h"
#include "support/ReplyTimeLimit.h"
#include "ui/KvDialog.h"

#include "engine/AutoreleasePool.h"
#include "engine/Node.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace KvTestKit {

struct HostileCommand {
    HostileCommand(int command, std::string sent = "", std::string wellFormed = "")
        : id(command), query(std::move(sent)), reply(std::move(wellFormed)) {}

    int id = 0;
    // The query the window sends with it (for the sample's source and the loopback request).
    std::string query;
    // The well-formed reply; empty: asked of the road's sample source.
    std::string reply;
};

struct HostileWindow {
    const char* name = "";
    // Opens the window in the running scene; null when it cannot be built.
    std::function<eng::Node*()> open;
    // Who reads the replies: the window, one of its nodes or the model it asks through.
    std::function<Korvane::KvHttpPost1Delegate*(eng::Node*)> handler;
    std::vector<HostileCommand> commands;
    // The window closes itself on some replies (a claim that ends it): it is opened again then.
    bool closes = false;
};

struct HostileRoad {
    // A well-formed reply of the command (a stand-in's answer).
    std::function<std::string(const HostileCommand&)> sample;
    // Scripts the stand-in's next answer on a route.
    std::function<void(const std::string& route, const std::string& body)> script;
    std::size_t variants = 400;
    std::size_t loopback = 8;
};

// "controller/action" of a command, as the stand-ins name their routes; "" without a route.
inline std::string hostileRouteOf(int command) {
    const char* path = Korvane::KvHttpRoute::path(command);
    const std::string text = path ? path : "";
    const std::size_t c = text.find("c=");
    const std::size_t a = text.find("&a=");
    if (c == std::string::npos || a == std::string::npos) return "";
    return text.substr(c + 2, a - c - 2) + "/" + text.substr(a + 3);
}

inline void closeFailureBoxes() {
    for (Korvane::KvDialog* dialog : std::vector<Korvane::KvDialog*>(Korvane::KvDialog::s_allDialogs))
        if (dialog->getParent()) dialog->removeFromParent();
}

// Runs frames, closing failure boxes as a player would, until the channel is idle and has nothing
// queued; false after five seconds.
inline bool settleChannel() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    Korvane::KvHttpPost1* channel = Korvane::KvHttpPost1::instance();
    while (std::chrono::steady_clock::now() < deadline) {
        eng::TestKit::step();
        closeFailureBoxes();
        if (channel->getChannelState() == Korvane::KvHttpPost1::Idle && channel->getQueueLength() == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

inline void deliverReply(Korvane::KvHttpPost1Delegate* to, int command, const std::string& body) {
    Korvane::PostInfo* info = Korvane::PostInfo::create();
    info->cmdId = command;
    info->status = Korvane::PostInfo::Success;
    info->reply = body;
    to->onHttpPostBack(info);
}

inline void feedHostileReplies(const HostileWindow& window, const HostileRoad& road) {
    SCOPED_TRACE(window.name);
    eng::Node* node = window.open();
    ASSERT_NE(node, nullptr);
    node->retain();
    for (const HostileCommand& command : window.commands) {
        const std::string route = hostileRouteOf(command.id);
        SCOPED_TRACE(route);
        const std::string good = command.reply.empty() ? road.sample(command) : command.reply;
        ASSERT_NE(good.find("\"state\":"), std::string::npos) << "no well-formed sample: " << good;
        const std::vector<HostileReply> variants = hostileReplies(good, road.variants);
        for (std::size_t i = 0; i < variants.size(); ++i) {
            const HostileReply& variant = variants[i];
            Korvane::KvHttpPost1Delegate* to = window.handler(node);
            ASSERT_NE(to, nullptr) << variant.what;
            const auto start = std::chrono::steady_clock::now();
            if (i < road.loopback) {
                road.script(route, variant.body);
                Korvane::KvHttpPost1::instance()->postToUrl(to, command.id, command.query.c_str(), nullptr,
                                                            nullptr);
                ASSERT_TRUE(settleChannel()) << variant.what;
            } else {
                deliverReply(to, command.id, variant.body);
                for (int frame = 0; frame < 3; ++frame)
                    eng::TestKit::step();
            }
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            EXPECT_LT(ms, 1000.0 * kReplyTimeLimitSeconds) << variant.what;
            closeFailureBoxes();
            if (!node->getParent() && window.closes) {
                node->release();
                node = window.open();
                ASSERT_NE(node, nullptr) << "not opened again after " << variant.what;
                node->retain();
            }
            ASSERT_NE(node->getParent(), nullptr) << "out of the tree after " << variant.what;
        }
        ASSERT_TRUE(settleChannel());
        deliverReply(window.handler(node), command.id, good);
        eng::TestKit::step();
        closeFailureBoxes();
        if (!node->getParent() && window.closes) {
            node->release();
            node = window.open();
            ASSERT_NE(node, nullptr);
            node->retain();
        }
        ASSERT_NE(node->getParent(), nullptr) << "out of the tree after the well-formed reply";
    }
    node->removeFromParent();
    node->release();
    settleChannel();
    eng::AutoreleasePool::instance().drain();
}

} // namespace KvTestKit
